/*
 * Encodes a surface to PNG in memory by giving SDL_image a stream whose callbacks write into a
 * growing vector. The Sink lives on pngBytes's stack and the stream only points at it, so the
 * stream must be closed before pngBytes returns.
 */
#include "png_bytes.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace {

struct Sink {
  std::vector<uint8_t> bytes;
  std::size_t position = 0;
};

Sink& sinkOf(SDL_RWops* context) { return *static_cast<Sink*>(context->hidden.unknown.data1); }

Sint64 sinkSize(SDL_RWops* context) { return static_cast<Sint64>(sinkOf(context).bytes.size()); }

Sint64 sinkSeek(SDL_RWops* context, Sint64 offset, int whence) {
  Sink& sink = sinkOf(context);
  const Sint64 origin = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                                : static_cast<Sint64>(sink.bytes.size());
  const Sint64 target = origin + offset;
  // Only a target before the start is refused. A position past the end is accepted, and the next
  // write fills the gap with zeros.
  if (target < 0) return -1;
  sink.position = static_cast<std::size_t>(target);
  return target;
}

size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t sinkWrite(SDL_RWops* context, const void* data, size_t size, size_t count) {
  Sink& sink = sinkOf(context);
  const std::size_t length = size * count;
  // Grows only when the write passes the end, so writing after a seek back replaces bytes in
  // place.
  if (sink.bytes.size() < sink.position + length) sink.bytes.resize(sink.position + length);
  std::memcpy(sink.bytes.data() + sink.position, data, length);
  sink.position += length;
  return count;
}

// Frees the stream object alone; the bytes belong to the Sink and are still needed after closing.
int sinkClose(SDL_RWops* context) {
  SDL_FreeRW(context);
  return 0;
}

}  // namespace

std::optional<std::vector<uint8_t>> pngBytes(SDL_Surface* surface) {
  Sink sink;
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return std::nullopt;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &sink;
  stream->size = sinkSize;
  stream->seek = sinkSeek;
  stream->read = sinkRead;
  stream->write = sinkWrite;
  stream->close = sinkClose;
  // The 1 hands the stream over to be closed by the call, so it must not be closed again here.
  if (IMG_SavePNG_RW(surface, stream, 1) != 0) return std::nullopt;
  return std::move(sink.bytes);
}
