/*
 * Encodes mono samples to Ogg Vorbis in memory. Samples pass through the Vorbis analysis in
 * blocks, the resulting packets are gathered into Ogg pages, and each finished page is appended to
 * bytes_. The headers must go in before any audio, and the end must be signalled after the last
 * sample. An encoder serves for one file only, as its stream is then finished and its bytes are
 * moved out.
 */
#include "sound/ogg_file.h"

#include <algorithm>
#include <vorbis/vorbisenc.h>

namespace synth {
namespace {

// About 48 kbit/s for our mono tones: a tenth of the WAV's size and no audible loss.
constexpr float kQuality = 0.1f;
constexpr int kSerialNumber = 0x46525952;
constexpr int kBlock = 1024;

class VorbisEncoder {
 public:
  // The order is fixed: the analysis state is built on the filled info, and the block on the
  // analysis state. The destructor clears them in reverse, with info last because the others refer
  // to it.
  VorbisEncoder() {
    vorbis_info_init(&info_);
    vorbis_encode_init_vbr(&info_, 1, kRate, kQuality);
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerialNumber);
  }
  ~VorbisEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  std::vector<uint8_t> encode(const Samples& samples) {
    writeHeaders();
    // 2500 samples go in as 1024, 1024 and 452. With no samples the loop is skipped and the file
    // holds the headers and the end of the stream.
    for (std::size_t at = 0; at < samples.size(); at += kBlock) {
      const std::size_t count = std::min<std::size_t>(kBlock, samples.size() - at);
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
      std::transform(samples.begin() + static_cast<std::ptrdiff_t>(at),
                     samples.begin() + static_cast<std::ptrdiff_t>(at + count), buffer[0],
                     [](float s) { return std::clamp(s, -1.0f, 1.0f); });
      vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
      writeBlocks();
    }
    // A count of zero tells Vorbis that the input has ended. Without it the last samples would
    // stay in the analysis and no packet would be marked as the final one.
    vorbis_analysis_wrote(&dsp_, 0);
    writeBlocks();
    return std::move(bytes_);
  }

 private:
  void writeHeaders() {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The first audio page must start on a page of its own.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) append(page);
  }

  void writeBlocks() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // No packet is asked for here because the bitrate manager receives the block and hands out
      // the packets below.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) append(page);
      }
    }
    ogg_page page;
    // Pageout gives a page only when enough data has gathered, so once the final packet is in, the
    // partly filled last page has to be flushed out.
    if (ogg_stream_eos(&stream_) != 0) {
      while (ogg_stream_flush(&stream_, &page) != 0) append(page);
    }
  }

  // The page points into memory owned by the stream, so it is copied before the next call on the
  // stream can reuse it.
  void append(const ogg_page& page) {
    bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
    bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::vector<uint8_t> bytes_;
};

}  // namespace

std::vector<uint8_t> oggVorbisFile(const Samples& samples) {
  return VorbisEncoder().encode(samples);
}

}  // namespace synth
