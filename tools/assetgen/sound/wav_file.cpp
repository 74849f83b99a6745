/*
 * Packs float samples into the bytes of a WAV file in memory: a 44-byte header of text tags and
 * little-endian numbers, then two bytes for each sample.
 */
#include "sound/wav_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace synth {

namespace {

void appendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void appendText(std::vector<uint8_t>& bytes, std::string_view fourLetters) {
  for (const char c : fourLetters) bytes.push_back(static_cast<uint8_t>(c));
}

}  // namespace

std::vector<uint8_t> wavFile(const Samples& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  appendText(bytes, "RIFF");
  // This size leaves out the tag and itself, 8 bytes, so 36 of the 44 header bytes count.
  appendLittleEndian(bytes, 36 + dataBytes, 4);
  appendText(bytes, "WAVE");
  appendText(bytes, "fmt ");
  appendLittleEndian(bytes, 16, 4);         // format chunk size
  appendLittleEndian(bytes, 1, 2);          // PCM
  appendLittleEndian(bytes, 1, 2);          // mono
  appendLittleEndian(bytes, kRate, 4);      // samples per second
  appendLittleEndian(bytes, kRate * 2, 4);  // bytes per second
  appendLittleEndian(bytes, 2, 2);          // bytes per frame
  appendLittleEndian(bytes, 16, 2);         // bits per sample
  appendText(bytes, "data");
  appendLittleEndian(bytes, dataBytes, 4);
  for (const float sample : samples) {
    // Clamps first, as a louder sample would not fit in 16 bits. 1 becomes 32767, -1 becomes
    // -32767 and 0.5 rounds to 16384.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    appendLittleEndian(bytes, static_cast<uint16_t>(static_cast<int16_t>(value)), 2);
  }
  return bytes;
}

}  // namespace synth
