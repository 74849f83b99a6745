#include "engine/audio.h"

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace engine {
namespace {

TEST(RecordingAudio, KeepsEveryCallAndWhatAPlayerWouldHear) {
  RecordingAudio audio;
  audio.preloadMusic("title.wav");
  audio.playMusic("title.wav", true);
  const int a = audio.playEffect("click.wav");
  const int b = audio.playEffect("growth1.mp3", false, 1.0f, -0.5f, 0.25f);
  EXPECT_NE(a, b);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(audio.currentMusic(), "title.wav");
  audio.stopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());

  const auto& calls = audio.calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[1].kind, AudioCall::Kind::PlayMusic);
  EXPECT_TRUE(calls[1].loop);
  EXPECT_EQ(calls[3].file, "growth1.mp3");
  EXPECT_EQ(calls[3].pan, -0.5f);
  EXPECT_EQ(calls[3].gain, 0.25f);
  EXPECT_EQ(calls[3].id, b);
  EXPECT_EQ(calls[4].kind, AudioCall::Kind::StopMusic);
}

TEST(RecordingAudio, VolumesAreKeptWithinZeroToOne) {
  struct Case {
    float set;
    float kept;
  };
  const Case cases[] = {{0.4f, 0.4f},  {0.0f, 0.0f},
                        {1.0f, 1.0f},  {1.5f, 1.0f},
                        {-0.1f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  RecordingAudio audio;
  for (const auto& c : cases) {
    audio.setMusicVolume(c.set);
    audio.setEffectsVolume(c.set);
    EXPECT_EQ(audio.musicVolume(), c.kept) << c.set;
    EXPECT_EQ(audio.effectsVolume(), c.kept) << c.set;
    EXPECT_EQ(audio.calls().back().volume, c.kept);
  }
}

TEST(RecordingAudio, PassesCallsOnToAnInnerEngine) {
  auto inner = std::make_unique<RecordingAudio>();
  RecordingAudio* innerView = inner.get();
  RecordingAudio outer(std::move(inner));
  outer.playEffect("click2.wav");
  outer.setMusicVolume(0.3f);
  ASSERT_EQ(innerView->calls().size(), 2u);
  EXPECT_EQ(innerView->calls()[0].file, "click2.wav");
  EXPECT_EQ(innerView->musicVolume(), 0.3f);
}

// A program that installs no engine records nothing, however long it plays, yet answers what
// a player would hear.
TEST(InstalledAudio, DefaultsToSilenceAndNullReinstallsIt) {
  setAudio(std::make_unique<RecordingAudio>());
  setAudio(nullptr);
  ASSERT_NE(dynamic_cast<SilentAudio*>(&audio()), nullptr);
  audio().playMusic("title.wav", true);
  audio().setMusicVolume(1.5f);
  audio().setEffectsVolume(0.4f);
  EXPECT_NE(audio().playEffect("click.wav"), audio().playEffect("click.wav"));
  EXPECT_TRUE(audio().isMusicPlaying());
  EXPECT_EQ(audio().musicVolume(), 1.0f);
  EXPECT_EQ(audio().effectsVolume(), 0.4f);
  audio().stopMusic();
  EXPECT_FALSE(audio().isMusicPlaying());
  setAudio(nullptr);
  EXPECT_FALSE(audio().isMusicPlaying());
  EXPECT_EQ(audio().effectsVolume(), 1.0f);
}

/// A short mono 16-bit WAV of silence.
std::vector<char> silentWav() {
  const uint32_t samples = 4410;
  const uint32_t dataBytes = samples * 2;
  std::vector<char> wav;
  auto put = [&](const void* p, std::size_t n) {
    wav.insert(wav.end(), static_cast<const char*>(p), static_cast<const char*>(p) + n);
  };
  auto put32 = [&](uint32_t v) { put(&v, 4); };
  auto put16 = [&](uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  put32(36 + dataBytes);
  put("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(44100);
  put32(44100 * 2);
  put16(2);
  put16(16);
  put("data", 4);
  put32(dataBytes);
  wav.resize(wav.size() + dataBytes, 0);
  return wav;
}

class SdlMixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto wav = silentWav();
    // A WAV named as an MP3, as the placeholder sounds are: decoding goes by content.
    for (const char* name : {"click.wav", "growth1.mp3", "loop.wav"}) {
      std::ofstream(dir.file(name), std::ios::binary)
          .write(wav.data(), std::streamsize(wav.size()));
    }
    std::ofstream(dir.file("broken.wav"), std::ios::binary) << "not a sound at all";
    FileUtils::instance().setResourceRoot(dir.path().string());
    FileUtils::instance().setSearchPaths({});
    audio = makeSdlMixerAudio();
    ASSERT_NE(audio, nullptr) << "no dummy audio device";
  }
  void TearDown() override {
    audio.reset();
    FileUtils::instance().setResourceRoot("");
  }

  testing::TempDir dir;
  std::unique_ptr<AudioEngine> audio;
};

TEST_F(SdlMixerAudioTest, PlaysByContentWhateverTheExtension) {
  audio->preloadEffect("growth1.mp3");
  EXPECT_GE(audio->playEffect("growth1.mp3"), 0);
  EXPECT_GE(audio->playEffect("click.wav", false, 1.0f, 0.5f, 0.5f), 0);
  audio->playMusic("growth1.mp3", true);
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->stopMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->setEffectsVolume(0.25f);
  EXPECT_EQ(audio->effectsVolume(), 0.25f);
  audio->stopAllEffects();
}

TEST_F(SdlMixerAudioTest, MissingAndBrokenFilesPlayNothingAndLogOnce) {
  const uint64_t from = LogCapture::nextSequence();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(audio->playEffect("nowhere.wav"), -1);
    EXPECT_EQ(audio->playEffect("broken.wav"), -1);
    audio->playMusic("nowhere.mp3", true);
    audio->playMusic("broken.wav", false);
  }
  EXPECT_FALSE(audio->isMusicPlaying());
  const auto lines = LogCapture::linesSince(from);
  auto count = [&](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(count("not found: nowhere.wav"), 1);
  EXPECT_EQ(count("not found: nowhere.mp3"), 1);
  EXPECT_EQ(count("cannot decode broken.wav"), 1);
}

// Missing files show when a preload reached them: by the line each logs.
TEST_F(SdlMixerAudioTest, PreloadedEffectsAreLoadedOneAFrameAndAtOnceWhenPlayed) {
  MainThreadQueue& frames = MainThreadQueue::instance();
  frames.drain();
  const uint64_t from = LogCapture::nextSequence();
  auto reached = [&] {
    const auto lines = LogCapture::linesSince(from);
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("not found: later") != std::string::npos;
    });
  };
  for (const char* file : {"later1.wav", "later2.wav", "later3.wav"}) audio->preloadEffect(file);
  audio->preloadEffect("click.wav");
  EXPECT_EQ(reached(), 0);
  EXPECT_EQ(frames.pending(), 1u);

  frames.drain();
  EXPECT_EQ(reached(), 1);
  EXPECT_EQ(audio->playEffect("later3.wav"), -1);
  EXPECT_EQ(reached(), 2);
  frames.drain();
  EXPECT_EQ(reached(), 3);
  EXPECT_GE(audio->playEffect("click.wav"), 0);
  frames.drain();
  frames.drain();
  EXPECT_EQ(frames.pending(), 0u);
}

TEST_F(SdlMixerAudioTest, APreloadLeftWaitingWhenTheEngineGoesDoesNothing) {
  MainThreadQueue& frames = MainThreadQueue::instance();
  frames.drain();
  audio->preloadEffect("click.wav");
  audio.reset();
  EXPECT_EQ(frames.drain(), 1u);
}

}  // namespace
}  // namespace engine
