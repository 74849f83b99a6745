/*
 * Drives a scenario session frame by frame and checks when HTTP answers reach the game, how the
 * device clock moves and when a launch is granted. Requests go through the main thread queue, so
 * they are sent while a frame runs, and their callback fills answer_, which the tests look at
 * between frames. The hang, answer and fail calls on the session decide what becomes of a request.
 * The last test steps the frame clock alone, without a session.
 */
#include "session.h"

#include "engine/device_clock.h"
#include "engine/http_client.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "server/maker_server.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace harness {
namespace {

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    session_ = Session::open({}, why);
    ASSERT_NE(session_, nullptr) << why;
  }

  /// Sends a GET of `path` from inside the next frame, as the game would.
  void requestDuringNextFrame(const std::string& path) {
    const std::string url = session_->server().baseUrl() + path;
    // The URL is captured by value because the task runs later, inside runFrames(), when the local
    // string is gone.
    engine::MainThreadQueue::instance().post([this, url] {
      engine::HttpClient::instance().send({url, {}, "test"},
                                          [this](const engine::HttpResponse& r) { answer_ = r; });
    });
  }

  std::unique_ptr<Session> session_;
  std::optional<engine::HttpResponse> answer_;
};

TEST_F(SessionTest, AnAnswerArrivesExactlyOnTheFrameAfterItsRequest) {
  requestDuringNextFrame(MakerServer::kGettimePath);
  session_->runFrames(1);
  EXPECT_FALSE(answer_.has_value());
  session_->runFrames(1);
  ASSERT_TRUE(answer_.has_value());
  ASSERT_TRUE(answer_->succeeded) << answer_->error;
  // The server's clock is the device clock of the scenario, not the machine's.
  EXPECT_NE(std::string(answer_->body.begin(), answer_->body.end()).find("1700000000"),
            std::string::npos);
}

TEST_F(SessionTest, AHungRequestHoldsNoFrameAndIsAnsweredOnceReleased) {
  session_->hangPath(MakerServer::kGettimePath);
  const uint64_t logStart = engine::LogCapture::nextSequence();
  requestDuringNextFrame(MakerServer::kGettimePath);
  session_->runFrames(3);
  EXPECT_FALSE(answer_.has_value());
  // The count shows that the request did reach the server, so the missing answer is a held one and
  // not one that was never sent.
  EXPECT_EQ(session_->server().requestCount(MakerServer::kGettimePath), 1);

  session_->answerPath(MakerServer::kGettimePath);
  session_->runFrames(1);
  session_->runFrames(1);
  ASSERT_TRUE(answer_.has_value());
  EXPECT_TRUE(answer_->succeeded) << answer_->error;
  for (const std::string& line : engine::LogCapture::linesSince(logStart)) {
    EXPECT_EQ(line.find("took more than"), std::string::npos) << line;
  }
}

TEST_F(SessionTest, AFailedPathReleasesItsHungRequestWithAnError) {
  session_->hangPath(MakerServer::kGettimePath);
  requestDuringNextFrame(MakerServer::kGettimePath);
  session_->runFrames(2);
  session_->failPath(MakerServer::kGettimePath);
  session_->runFrames(2);
  ASSERT_TRUE(answer_.has_value());
  EXPECT_FALSE(answer_->succeeded);
  EXPECT_EQ(answer_->statusCode, 500);
}

TEST_F(SessionTest, FramesMoveTheDeviceClockAndTheProcessCanRestart) {
  EXPECT_EQ(engine::DeviceClock::now(), 1700000000);
  session_->runFor(1.0);
  EXPECT_EQ(engine::DeviceClock::now(), 1700000001);
  // The first launch must be held before the second can prove anything; endProcess() is what makes
  // the third one possible.
  ASSERT_TRUE(session_->launch().isHeld());
  EXPECT_FALSE(session_->launch().isHeld()) << "a second launch while running is refused";
  session_->endProcess(true);
  EXPECT_FALSE(session_->isRunning());
  EXPECT_TRUE(session_->launch().isHeld());
}

TEST(VirtualClock, CountsFramesWithoutDrift) {
  VirtualClock clock(100);
  for (int i = 0; i < 60; ++i) clock.stepFrame();
  EXPECT_EQ(clock.now(), 101.0);
  // 6,000,000 frames at 60 a second are 100,000 seconds, so 101 becomes exactly 100101. Adding
  // 1/60 each time would gather rounding errors and miss this exact comparison.
  for (int i = 0; i < 6'000'000; ++i) clock.stepFrame();
  EXPECT_EQ(clock.now(), 100101.0);
  clock.advance(-1.5);
  EXPECT_EQ(clock.now(), 100099.5);
  // Setting the time gives a new base: the next frame counts from 5, not from the frames stepped
  // before.
  clock.set(5);
  clock.stepFrame();
  EXPECT_DOUBLE_EQ(clock.now(), 5 + 1.0 / 60);
}

}  // namespace
}  // namespace harness
