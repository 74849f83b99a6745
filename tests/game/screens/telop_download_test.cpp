/*
 * Runs the ticker's download from request to result: downloadXML asks a real local server, the
 * answer comes in from another thread, and the ticker then keeps and runs the text, drops it, or
 * leads to the connection error screen. The title-screen flag decides between these, both when the
 * ticker asks and when the answer arrives, so the tests set it by hand. A test first sets the
 * server's file or fault, then asks, then steps frames. It waits for isReady where the ticker
 * becomes ready again, and for the delivery of every answer where it may not.
 */
#include "app/app_delegate.h"
#include "engine/http_client.h"
#include "frames_until.h"
#include "screen_kit/screen_change.h"
#include "server/maker_server.h"
#include "state/install_settings.h"
#include "telop_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The ticker downloads from the embedded maker's server that the settings name.
class TelopDownloadTest : public TelopTest {
 protected:
  static constexpr const char* kPath = "/telop_android.txt";

  // The server starts before the settings are made, since they take its address, and the delegate
  // is built from those settings last. If the server does not start, the assert keeps the test
  // body from running.
  void SetUp() override {
    TelopTest::SetUp();
    ASSERT_TRUE(server.start());
    InstallSettings settings;
    settings.useEmbeddedServer(server.baseUrl());
    app = std::make_unique<AppDelegate>(settings);
  }

  // Requests are cancelled before the server stops, and the base fixture then empties the
  // main-thread queue, so that no answer to this test reaches the next one.
  void TearDown() override {
    engine::HttpClient::instance().cancelAll();
    server.stop();
    TelopTest::TearDown();
  }

  // Frames until `done` holds, for at most 10 s of real time.
  static bool runUntil(const std::function<bool()>& done) {
    return screen_test::framesUntil(kFrame, done);
  }
  // Frames until every answer asked for so far has been handed to the game.
  bool runUntilAnswered(int requests) {
    // `requests` is the total since the server started, not the number since the last call: a
    // test's second download waits for 2.
    return runUntil([&] { return screen_test::answered(server, kPath, requests); });
  }

  static void setTitleCurrent(bool current) {
    GameManager::getInstance()->setCurrentSceneIsTitleScene(current);
  }
  static std::string runningScreen() { return director().runningScene()->className(); }

  // Declared before `app`, so the delegate that was given its address is destroyed first.
  MakerServer server{FRYER_SERVER_CONTENT_DIR};
  std::unique_ptr<AppDelegate> app;
};

TEST_F(TelopDownloadTest, OnTheTitleScreenTheFileIsKeptAndItsCaptionsRun) {
  // The kept caption differs from the served ones, so the label shows at the end which text is
  // running.
  keepTickerText(tickerXml({captionXml("old")}));
  server.setTickerFile(tickerXml(
      {captionXml("new one", "#00FF00", "FAST"), captionXml("new two", "#00FF00", "FAST")}));
  setTitleCurrent(true);
  Telop& telop = showScreenWithTelop();
  telop.downloadXML();
  EXPECT_FALSE(telop.isReady());
  // A pending download holds the strip still.
  telop.showTelop();
  EXPECT_EQ(telop.label().string(), "");

  ASSERT_TRUE(runUntil([&] { return telop.isReady(); }));
  EXPECT_NE(keptTickerText().find("new two"), std::string::npos);
  // Logged for a file that is taken; the oversized file in the next test leaves no such line.
  EXPECT_EQ(logCount("=========<?xml"), 1);
  ASSERT_EQ(telop.captions().size(), 2u);
  // Either caption may run first, so only the beginning they share is compared.
  EXPECT_EQ(telop.label().string().substr(0, 4), "new ");
  EXPECT_EQ(telop.label().color(), (engine::Color3B{0, 255, 0}));
  EXPECT_EQ(runningScreen(), "Scene");
}

TEST_F(TelopDownloadTest, AnOversizedFileIsNotKeptAndTheOldCaptionsRun) {
  keepTickerText(tickerXml({captionXml("old")}));
  std::string huge = tickerXml({captionXml("new")});
  // The padding alone is kMaxFileBytes long, so the markup around it puts the file over the limit.
  // Its caption is still in place, which leaves the size as the reason for refusing it.
  huge += "<!--" + std::string(Telop::kMaxFileBytes, '-') + "-->";
  server.setTickerFile(huge);
  setTitleCurrent(true);
  Telop& telop = showScreenWithTelop();
  telop.downloadXML();
  ASSERT_TRUE(runUntil([&] { return telop.isReady(); }));
  EXPECT_EQ(keptTickerText(), tickerXml({captionXml("old")}));
  EXPECT_EQ(telop.label().string(), "old");
  EXPECT_EQ(logCount("bytes is too large; the kept text stays"), 1);
  EXPECT_EQ(logCount("=========<?xml"), 0);
  EXPECT_EQ(runningScreen(), "Scene");

  // A file of just the limit is a file like any other.
  huge.resize(Telop::kMaxFileBytes - 3);
  // The resize left out three bytes for this end mark: the file is now exactly kMaxFileBytes long
  // and its comment is closed again.
  huge += "-->";
  server.setTickerFile(huge);
  telop.downloadXML();
  ASSERT_TRUE(runUntil([&] { return telop.isReady(); }));
  EXPECT_EQ(keptTickerText(), huge);
  EXPECT_EQ(telop.label().string(), "new");
}

TEST_F(TelopDownloadTest, AnAnswerThatIsNoTickerFileIsNotKeptAndTheOldCaptionsRun) {
  const std::string old = tickerXml({captionXml("old")});
  for (const std::string& file : {std::string("<html><body>502 Bad Gateway</body></html>"),
                                  std::string("garbage"), std::string("")}) {
    SCOPED_TRACE(file);
    keepTickerText(old);
    server.setTickerFile(file);
    setTitleCurrent(true);
    Telop& telop = showScreenWithTelop();
    telop.downloadXML();
    ASSERT_TRUE(runUntil([&] { return telop.isReady(); }));
    EXPECT_EQ(keptTickerText(), old);
    EXPECT_EQ(telop.label().string(), "old");
    EXPECT_EQ(runningScreen(), "Scene");
  }
  // The log is not cleared between rounds, so this is one refusal for each of the three files.
  EXPECT_EQ(logCount("is no ticker file; the kept text stays"), 3);
}

// The maker empties the ticker with a file that has no caption, or only empty ones: the strip
// clears, here and on the screens that show the kept text.
TEST_F(TelopDownloadTest, ATickerFileWithoutACaptionClearsTheStrip) {
  for (const std::string& file :
       {tickerXml({}), tickerXml({captionXml(""), captionXml("", "#FF0000", "FAST")})}) {
    SCOPED_TRACE(file);
    keepTickerText(tickerXml({captionXml("old")}));
    server.setTickerFile(file);
    setTitleCurrent(true);
    Telop& telop = showScreenWithTelop();
    telop.downloadXML();
    ASSERT_TRUE(runUntil([&] { return telop.isReady(); }));
    EXPECT_EQ(keptTickerText(), file);
    EXPECT_EQ(telop.label().string(), "");
    // A second of frames gives a caption that starts late the time to show itself.
    run(1);
    EXPECT_EQ(telop.label().string(), "");

    setTitleCurrent(false);
    // This second ticker downloads nothing: it reads the text that the first one has just kept.
    Telop& elsewhere = showScreenWithTelop();
    elsewhere.showTelop();
    run(1);
    EXPECT_EQ(elsewhere.label().string(), "");
    EXPECT_TRUE(elsewhere.isReady()) << "the kept empty file counts as kept";
    EXPECT_EQ(runningScreen(), "Scene");
  }
}

TEST_F(TelopDownloadTest, FilesThatLeaveNothingKeptAreNotAskedForAgainAndAgain) {
  // One byte over the limit. The other file, the word "empty", is short enough but holds no
  // element, so neither leaves anything in the store.
  const std::string tooLarge(Telop::kMaxFileBytes + 1, ' ');
  for (const std::string& file : {std::string("empty"), tooLarge}) {
    store().remove(StoreKey::kXmlContent);
    server.setTickerFile(file);
    // The server counts across both rounds, so each round compares with the count it started from.
    const int asked = server.requestCount(kPath);
    setTitleCurrent(true);
    Telop& telop = showScreenWithTelop();
    telop.downloadXML();
    ASSERT_TRUE(runUntil([&] { return telop.isReady(); }));
    // Two more seconds, in which a ticker that asks again on finding nothing kept would raise the
    // count.
    run(2);
    EXPECT_EQ(server.requestCount(kPath), asked + 1);
    EXPECT_EQ(telop.label().string(), "");
    EXPECT_EQ(runningScreen(), "Scene");
  }
}

TEST_F(TelopDownloadTest, TheShippedFileScrollsWithLinksToTheServerThatSentIt) {
  setTitleCurrent(true);
  Telop& telop = showScreenWithTelop();
  telop.downloadXML();
  ASSERT_TRUE(runUntil([&] { return telop.isReady(); }));
  ASSERT_EQ(telop.captions().size(), 4u);
  // The shipped file writes this link as {{base}}/apps/...; by the time it is a caption, the
  // server's address and port stand in that place.
  EXPECT_EQ(telop.captions()[1].url,
            "http://127.0.0.1:" + std::to_string(server.port()) + "/apps/frydle_news_a.html");
  EXPECT_FALSE(telop.label().string().empty());
}

TEST_F(TelopDownloadTest, AFailedDownloadOnTheTitleScreenLeadsToTheConnectionErrorScreen) {
  keepTickerText("kept before");
  server.failPath(kPath);
  setTitleCurrent(true);
  Telop& telop = showScreenWithTelop();
  telop.downloadXML();
  ASSERT_TRUE(runUntilAnswered(1));
  // The fade runs on frame time; the extra tenth of a second takes the test past its end, when the
  // new scene is the running one.
  run(ScreenChange::kFadeSeconds + 0.1f);
  EXPECT_EQ(runningScreen(), "ConnectErrorScene");
  EXPECT_EQ(keptTickerText(), "kept before");
  EXPECT_FALSE(GameManager::getInstance()->getCurrentSceneIsTitleScene());
}

TEST_F(TelopDownloadTest, NoAnswerAtAllCountsAsAFailure) {
  server.hangPath(kPath);
  setTitleCurrent(true);
  Telop& telop = showScreenWithTelop();
  telop.downloadXML();
  // The path hangs, so no real answer comes and the null passed by hand is the one the ticker acts
  // on.
  telop.onHttpGetXMLContent(nullptr);
  run(ScreenChange::kFadeSeconds + 0.1f);
  EXPECT_EQ(runningScreen(), "ConnectErrorScene");
}

TEST_F(TelopDownloadTest, AnAnswerAfterTheTitleScreenWasLeftKeepsTheOldText) {
  keepTickerText("kept before");
  server.hangPath(kPath);
  setTitleCurrent(true);
  Telop& telop = showScreenWithTelop();
  telop.downloadXML();
  // Once the server has the request, it is certain that it was sent while the title flag was still
  // up. Only then may the flag go down and the answer be released.
  ASSERT_TRUE(runUntil([&] { return server.requestCount(kPath) == 1; }));
  setTitleCurrent(false);
  server.okPath(kPath);
  ASSERT_TRUE(runUntilAnswered(1));
  run(1);
  EXPECT_EQ(logCount("========receive respone, but this scene is replaced by other scene"), 1);
  EXPECT_EQ(keptTickerText(), "kept before");
  // A dropped answer leaves the ticker unready, so a wait for isReady here would run into the 10 s
  // limit.
  EXPECT_FALSE(telop.isReady());
  EXPECT_EQ(telop.label().string(), "");
  EXPECT_EQ(runningScreen(), "Scene");

  // A failure after leaving does not pull the player to the error screen either.
  setTitleCurrent(true);
  telop.downloadXML();
  setTitleCurrent(false);
  telop.onHttpGetXMLContent(nullptr);
  run(1);
  EXPECT_EQ(runningScreen(), "Scene");
}

TEST_F(TelopDownloadTest, AnAnswerForADestroyedLayerReachesNoOtherTicker) {
  keepTickerText("kept before");
  server.hangPath(kPath);
  setTitleCurrent(true);
  // The reference is not kept, because the next showScreenWithTelop replaces the scene that owns
  // this layer.
  showScreenWithTelop().downloadXML();
  ASSERT_TRUE(runUntil([&] { return server.requestCount(kPath) == 1; }));
  // A new title screen replaces the old one while the answer is on its way.
  Telop& newer = showScreenWithTelop();
  run(0.1f);
  server.okPath(kPath);
  ASSERT_TRUE(runUntilAnswered(1));
  run(0.5f);
  EXPECT_EQ(keptTickerText(), "kept before");
  EXPECT_TRUE(newer.isReady());
  EXPECT_EQ(newer.label().string(), "");
  // The line for a taken file starts like this, so no ticker took the answer.
  EXPECT_EQ(logCount("========="), 0);
}

TEST_F(TelopDownloadTest, AScreenWithNothingKeptAsksButItsAnswerIsDropped) {
  Telop& telop = showScreenWithTelop();
  // With nothing kept, showTelop starts a download by itself, which is why the ticker is unready
  // right after it.
  telop.showTelop();
  EXPECT_FALSE(telop.isReady());
  ASSERT_TRUE(runUntilAnswered(1));
  run(0.5f);
  EXPECT_EQ(keptTickerText(), "absent");
  EXPECT_EQ(telop.label().string(), "");
  EXPECT_EQ(logCount("========receive respone, but this scene is replaced by other scene"), 1);

  // Also when the title screen has come up meanwhile, as it does during a fade to it.
  server.hangPath(kPath);
  telop.showTelop();
  ASSERT_TRUE(runUntil([&] { return server.requestCount(kPath) == 2; }));
  // The flag is up when this answer arrives but was down when the ticker asked, and that is enough
  // to drop it.
  setTitleCurrent(true);
  server.okPath(kPath);
  ASSERT_TRUE(runUntilAnswered(2));
  run(0.5f);
  EXPECT_EQ(keptTickerText(), "absent");
  EXPECT_EQ(logCount("========receive respone, but this scene is replaced by other scene"), 2);
  EXPECT_EQ(runningScreen(), "Scene");
}

}  // namespace
