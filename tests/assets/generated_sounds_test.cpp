// The sounds and tunes the synthesiser makes for the shipped manifest, as the audio player
// will decode them.
#include "asset_manifest.h"
#include "sound/sound_bank.h"
#include "sound/tunes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vorbis/vorbisfile.h>

namespace {

struct Decoded {
  int rate = 0;
  std::vector<double> samples;  ///< -1 to 1
};

// A read position over bytes owned by the caller, which must outlive the decoding because only a
// reference is kept.
struct MemoryFile {
  const std::vector<uint8_t>& bytes;
  std::size_t at = 0;
};

// Works like fread for the Vorbis library: it copies what is left, up to the size asked for, and
// returns the number of items. At the end of the bytes it returns 0, which the library takes as
// the end of the file.
std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source) {
  auto& file = *static_cast<MemoryFile*>(source);
  const std::size_t n = std::min(size * count, file.bytes.size() - file.at);
  std::memcpy(into, file.bytes.data() + file.at, n);
  file.at += n;
  return size == 0 ? 0 : n / size;
}

// Decoded as the audio player decodes it: a mono Ogg Vorbis stream, every sample.
std::optional<Decoded> decode(const std::vector<uint8_t>& ogg) {
  MemoryFile file{ogg};
  OggVorbis_File vorbis;
  // Without a seek function the library treats the data as a stream and reads it forwards only;
  // without a close function it leaves the source alone.
  if (ov_open_callbacks(&file, &vorbis, nullptr, 0, {readMemory, nullptr, nullptr, nullptr}) != 0) {
    return std::nullopt;
  }
  Decoded decoded;
  const vorbis_info* info = ov_info(&vorbis, -1);
  decoded.rate = static_cast<int>(info->rate);
  // A stream with more than one channel keeps its samples empty, which the first test reports as
  // "mono expected".
  if (info->channels == 1) {
    float** pcm = nullptr;
    int section = 0;
    // Each call returns the number of samples decoded, 0 at the end or a negative error, and
    // either of those stops the loop. The buffer belongs to the library, so its samples are copied
    // out before the next call.
    for (long n; (n = ov_read_float(&vorbis, &pcm, 4096, &section)) > 0;) {
      decoded.samples.insert(decoded.samples.end(), pcm[0], pcm[0] + n);
    }
  }
  ov_clear(&vorbis);
  return decoded;
}

double peakOf(const std::vector<double>& samples) {
  double peak = 0;
  for (const double s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// Makes every sound and tune once for the suite. All their names go into kinds_, but only those
// the bank could make go into files_, so a name found in just the first map is a missing sound.
class GeneratedSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(FRYER_ASSET_MANIFEST);
    std::ostringstream text;
    text << in.rdbuf();
    const synth::SoundBank bank;
    for (const auto& entry : AssetManifest::parse(text.str(), "manifest.tsv").entries) {
      if (entry.kind != AssetEntry::Kind::Sound && entry.kind != AssetEntry::Kind::Music) continue;
      kinds_[entry.file] = entry.kind;
      if (auto wav = bank.make(entry)) files_[entry.file] = std::move(*wav);
    }
  }

  static inline std::map<std::string, AssetEntry::Kind> kinds_;
  static inline std::map<std::string, std::vector<uint8_t>> files_;
};

TEST_F(GeneratedSounds, EveryListedSoundIsShortAudibleOggVorbisAndOfItsOwn) {
  ASSERT_FALSE(kinds_.empty());
  std::set<std::vector<uint8_t>> seen;
  for (const auto& [file, kind] : kinds_) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(files_.contains(file)) << "the synthesiser has no sound for it";
    // The set holds whole files, so an insertion fails when two names give identical bytes.
    EXPECT_TRUE(seen.insert(files_.at(file)).second) << "the same as another sound";
    const auto decoded = decode(files_.at(file));
    ASSERT_TRUE(decoded) << "not Ogg Vorbis";
    EXPECT_EQ(decoded->rate, 44100);
    ASSERT_FALSE(decoded->samples.empty()) << "mono expected";
    const double seconds = double(decoded->samples.size()) / decoded->rate;
    if (kind == AssetEntry::Kind::Sound) {
      EXPECT_GT(seconds, 0.03);
      EXPECT_LT(seconds, 3.5);
    } else {
      EXPECT_GE(seconds, 60) << "the tune comes round within a minute";
      // Allows a difference of about one sample, 1/44100 of a second.
      EXPECT_NEAR(seconds, synth::musicSeconds(file), 1.0 / decoded->rate);
    }
    const double peak = peakOf(decoded->samples);
    EXPECT_GT(peak, 0.4) << "too quiet";
    EXPECT_LT(peak, 0.99) << "clipped";
  }
}

// The music player loops the tunes: the step from the last sample to the first must be no
// bigger than the steps inside the tune, and the level must not dip there.
TEST_F(GeneratedSounds, TunesJoinTheirEndToTheirStartWithoutASeam) {
  for (const char* file : {"title.wav", "loop.wav", "minigame.wav"}) {
    SCOPED_TRACE(file);
    const auto decoded = decode(files_.at(file));
    ASSERT_TRUE(decoded);
    const auto& s = decoded->samples;
    double largestStep = 0;
    // Finds the largest jump between neighbouring samples, the yardstick for the jump from the end
    // back to the start.
    for (std::size_t i = 1; i < s.size(); ++i) {
      largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    }
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    const auto rms = [&](std::size_t from, std::size_t count) {
      double sum = 0;
      for (std::size_t i = from; i < from + count; ++i) sum += s[i] * s[i];
      return std::sqrt(sum / double(count));
    };
    // A tenth of a second, 4410 samples at 44100 a second. The tune must be at least this long, or
    // the start of the last window would wrap below zero.
    const std::size_t window = static_cast<std::size_t>(decoded->rate / 10);
    const double whole = rms(0, s.size());
    // A quarter of the whole tune's level leaves room for a soft opening or ending but not for a
    // fade to silence.
    EXPECT_GT(rms(0, window), whole * 0.25) << "the start is near silence";
    EXPECT_GT(rms(s.size() - window, window), whole * 0.25) << "the end is near silence";
  }
}

TEST(SoundBank, KnowsNothingOfNamesTheGameDoesNotUse) {
  const synth::SoundBank bank;
  EXPECT_FALSE(bank.make({"no_such_sound.wav", "sound", 0, 0, AssetEntry::Kind::Sound, 1}));
  // A known name is not enough: the kind has to fit as well.
  EXPECT_FALSE(bank.make({"click.wav", "sound", 0, 0, AssetEntry::Kind::Music, 1}))
      << "an effect's name asked for as music";
}

}  // namespace
