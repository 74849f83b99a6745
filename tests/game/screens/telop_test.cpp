/*
 * Tests the ticker on text that is already kept: how it picks captions, moves them across the
 * strip and answers taps. The test backend's 10 points a byte make each crossing computable: a
 * caption starts with its left edge at x = 640, travels 640 points plus its own width, logs
 * "===done, show next" and hands over to the next. The timing tests therefore stop shortly before
 * and after the computed end and count that line. The tap tests run a caption to a known place and
 * touch points on and around it.
 */
#include "engine/sprite.h"
#include "telop_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// 36 bytes: 360 points wide on the test backend.
const std::string kWideCaption(36, 'w');

TEST_F(TelopTest, BuildsAnEmptyStripAlongTheTopEdge) {
  Telop& telop = showScreenWithTelop();
  engine::Node* background = nullptr;
  for (engine::Node* child : telop.children()) {
    if (child->textureName() == Telop::kBackgroundPicture) background = child;
  }
  ASSERT_NE(background, nullptr);
  // Anchor (0, 1) is the top left corner, so at y = 1136 the picture hangs down from the top edge
  // of the screen.
  EXPECT_EQ(background->anchorPoint(), (engine::Vec2{0, 1}));
  EXPECT_EQ(background->position(), (engine::Vec2{0, 1136}));

  engine::Label& label = telop.label();
  EXPECT_EQ(label.name(), Telop::kLabelName);
  EXPECT_EQ(label.string(), "");
  EXPECT_EQ(label.fontFile(), "Gen Jyuu Gothic P.ttf");
  EXPECT_EQ(label.fontSize(), 35);
  EXPECT_EQ(label.alignment(), engine::TextAlign::Left);
  EXPECT_EQ(label.anchorPoint(), (engine::Vec2{0, 1}));
  // The text hangs 20 points below the top edge. The x of 100 is just where the empty label rests;
  // a crossing starts at 640.
  EXPECT_EQ(label.position(), (engine::Vec2{100, 1116}));
  // A new ticker is ready although it has nothing to show: unready means that a download is still
  // out.
  EXPECT_TRUE(telop.isReady());
  EXPECT_EQ(telop.lastIndex(), -1);
  EXPECT_TRUE(telop.captions().empty());
}

TEST_F(TelopTest, ACaptionCrossesFromTheRightEdgeUntilItsRightEdgeLeavesTheLeftOne) {
  keepTickerText(tickerXml({captionXml(kWideCaption, "#FF8000", "SLOW")}));
  Telop& telop = showScreenWithTelop();
  telop.showTelop();
  engine::Label& label = telop.label();
  EXPECT_EQ(label.string(), kWideCaption);
  EXPECT_EQ(label.position(), (engine::Vec2{640, 1116}));
  EXPECT_EQ(label.color(), (engine::Color3B{255, 128, 0}));
  EXPECT_EQ(label.boundingBox().size.width, 360);

  // (360 + 640) / 80 = 12.5 s, at 80 points a second.
  run(6.25f);
  // Halfway: 640 - 80 × 6.25 = 140.
  EXPECT_NEAR(label.position().x, 140, 2);
  EXPECT_EQ(label.position().y, 1116);
  run(6.15f);
  EXPECT_EQ(logCount("===done, show next"), 0);
  // 12.4 s in, the left edge is at 640 - 80 × 12.4 = -352, just short of the end at -360.
  EXPECT_LT(label.position().x, -340);
  run(0.2f);
  EXPECT_EQ(logCount("===done, show next"), 1);
  // The only caption comes again, from the right edge.
  EXPECT_EQ(label.string(), kWideCaption);
  // 12.6 s in, the second crossing is 0.1 s old and the label is near 640 - 8 = 632.
  EXPECT_GT(label.position().x, 620);
  // A lone caption has index 0 each time; the rule against repeats applies only when there are
  // several.
  EXPECT_EQ(telop.lastIndex(), 0);
  run(12.5f);
  EXPECT_EQ(logCount("===done, show next"), 2);
}

TEST_F(TelopTest, SpeedTextsSetTheCrossingTime) {
  struct Case {
    const char* speed;
    float seconds;  // (360 + 640) / speed
  };
  // SLOW is 80 points a second, MIDDLE 100 and FAST 120. Any other text here, "fast" in small
  // letters and the empty one included, gives the MIDDLE time of 1000 / 100 = 10 s.
  for (const Case& c : {Case{"SLOW", 12.5f}, Case{"MIDDLE", 10}, Case{"FAST", 1000.0f / 120},
                        Case{"MEDIUM", 10}, Case{"fast", 10}, Case{"", 10}}) {
    SCOPED_TRACE(c.speed);
    // Cleared for each speed, so that the counts of 0 and 1 below belong to this caption alone.
    engine::LogCapture::clear();
    keepTickerText(tickerXml({captionXml(kWideCaption, "", c.speed)}));
    showScreenWithTelop().showTelop();
    run(c.seconds - 0.1f);
    EXPECT_EQ(logCount("===done, show next"), 0);
    run(0.2f);
    EXPECT_EQ(logCount("===done, show next"), 1);
  }
}

TEST_F(TelopTest, NeverRunsTheSameCaptionTwiceInARowWhenThereAreSeveral) {
  for (int count : {2, 3, 5}) {
    SCOPED_TRACE(count);
    std::vector<std::string> captions;
    for (int i = 0; i < count; ++i) captions.push_back(captionXml("caption " + std::to_string(i)));
    keepTickerText(tickerXml(captions));
    Telop& telop = showScreenWithTelop();
    std::set<int> seen;
    int previous = -1;
    for (int shown = 0; shown < 300; ++shown) {
      // Called again without stepping a frame: each call picks a new caption at once, even while
      // one is still crossing.
      telop.showTelop();
      const int index = telop.lastIndex();
      ASSERT_NE(index, previous);
      ASSERT_GE(index, 0);
      ASSERT_LT(index, count);
      EXPECT_EQ(telop.label().string(), "caption " + std::to_string(index));
      seen.insert(index);
      previous = index;
    }
    // In 300 picks among at most 5 captions, one that never came up would be one the choice leaves
    // out.
    EXPECT_EQ(static_cast<int>(seen.size()), count);
  }
}

TEST_F(TelopTest, TheChainRunsCaptionAfterCaptionWithTheirOwnColours) {
  keepTickerText(tickerXml({captionXml("a", "#FF0000", "FAST"), captionXml("b", "#00FF00", "FAST"),
                            captionXml("c", "#0000FF", "FAST")}));
  Telop& telop = showScreenWithTelop();
  telop.showTelop();
  const engine::Color3B colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  std::vector<std::string> shown{telop.label().string()};
  // Each crossing takes (10 + 640) / 120 s.
  for (int i = 0; i < 12; ++i) {
    // 650 / 120 s is 325 frames, so each round ends one crossing and finds the next caption on the
    // label.
    run(650.0f / 120);
    const int index = telop.lastIndex();
    EXPECT_EQ(telop.label().color(), colours[index]);
    shown.push_back(telop.label().string());
  }
  EXPECT_EQ(logCount("===done, show next"), 12);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
}

TEST_F(TelopTest, AnOverlongCaptionIsShownCutAndStillCrossesWhole) {
  const std::string kana = "\xE3\x81\x82";
  std::string text;
  for (int i = 0; i < 5000; ++i) text += kana;
  keepTickerText(tickerXml({captionXml(text, "", "FAST")}));
  Telop& telop = showScreenWithTelop();
  telop.showTelop();
  // 200 kana of 3 bytes each make the 600 bytes of the log line, so the cut falls between two
  // characters. Only the label is shortened; the caption in the list keeps its 15000 bytes.
  EXPECT_EQ(telop.label().string().size(), 200u * kana.size());
  EXPECT_EQ(telop.captions().front().string, text);
  EXPECT_EQ(logCount("====caption of 15000 bytes cut to 600"), 1);
  // 600 bytes are 6000 points wide on the test backend.
  run((6000.0f + 640) / 120 - 0.1f);
  // The crossing lasts (6000 + 640) / 120 = 55.3 s: it is timed by the cut text, not by the 150000
  // points of the whole one.
  EXPECT_EQ(logCount("===done, show next"), 0);
  run(0.2f);
  EXPECT_EQ(logCount("===done, show next"), 1);
}

TEST_F(TelopTest, KeptTextWithoutCaptionsLeavesOnlyTheBackground) {
  // The last entry is an empty text that was stored. That differs from a missing key, for which
  // showTelop would start a download.
  for (const std::string& kept :
       {std::string("not xml at all"), std::string("<only/>"), tickerXml({}), std::string()}) {
    SCOPED_TRACE(kept);
    keepTickerText(kept);
    Telop& telop = showScreenWithTelop();
    telop.showTelop();
    run(1);
    EXPECT_EQ(telop.label().string(), "");
    // With no action left on the label, no empty caption is crossing unseen and no chain goes on.
    EXPECT_EQ(telop.label().numberOfRunningActions(), 0u);
    EXPECT_EQ(telop.lastIndex(), -1);
    // Something was kept, so nothing is downloaded.
    EXPECT_TRUE(telop.isReady());
    EXPECT_EQ(keptTickerText(), kept);
  }
}

class TelopTapTest : public TelopTest {
 protected:
  // A full-screen listener under the ticker that counts the touches reaching it.
  void putScreenBeneath() {
    // Needs a running scene, so it is called after showScreenWithTelop. The order of -1 puts the
    // node beneath the ticker, which gets each touch first.
    auto& under = director().runningScene()->add(engine::Node::create(), -1);
    under.setContentSize({640, 1136});
    engine::TouchListener listener;
    listener.onTouchBegan = [this](const engine::Touch&) {
      ++touchesBeneath;
      return true;
    };
    director().touchDispatcher().addWithSceneGraphPriority(listener, under);
  }

  // The caption "ticker caption" (140 points wide) two seconds in: its left edge at x = 440.
  Telop& runCaptionWithUrl(const std::string& url) {
    keepTickerText(tickerXml({captionXml("ticker caption", "", "MIDDLE", url)}));
    Telop& telop = showScreenWithTelop();
    putScreenBeneath();
    telop.showTelop();
    // MIDDLE moves 100 points a second, so the left edge goes from 640 to 440 and the right edge
    // from 780 to 580.
    run(2);
    return telop;
  }

  int touchesBeneath = 0;
};

TEST_F(TelopTapTest, ATapOnTheCaptionClicksAndOpensOnlyPlainWebLinks) {
  struct Case {
    const char* url;
    const char* opened;  // nullptr: refused
  };
  // An address is opened only if it starts with http or https in either case, has a plain host
  // and, if it names a port, one from 1 to 65535. Rows are refused for another scheme, no host, a
  // leading blank, a control character, a host outside ASCII, a user name before the host, or
  // bytes that are not valid UTF-8. One character that is wrong refuses the whole address; it is
  // not trimmed or repaired.
  const std::vector<Case> cases = {
      {"http://news.example/spring", "http://news.example/spring"},
      {"https://news.example/a?b=1&c=2#top", "https://news.example/a?b=1&c=2#top"},
      {"HTTPS://NEWS.EXAMPLE/", "HTTPS://NEWS.EXAMPLE/"},
      {"https://news.example?x=1", "https://news.example?x=1"},
      {"https://news.example#top", "https://news.example#top"},
      // What follows the host goes as a browser sends what a typed address holds.
      {"https://news.example/お知らせ?q=春",
       "https://news.example/%E3%81%8A%E7%9F%A5%E3%82%89%E3%81%9B?q=%E6%98%A5"},
      {"http://news.example/a b", "http://news.example/a%20b"},
      // The host is the one before the first "/", "?" or "#", as a browser reads it.
      {"http://news.example?@evil.example/", "http://news.example?@evil.example/"},
      {"javascript:alert(1)", nullptr},
      {"file:///etc/passwd", nullptr},
      {"intent://x#Intent;end", nullptr},
      {"ftp://news.example/", nullptr},
      {"http://", nullptr},
      {"//news.example/", nullptr},
      {"news.example/spring", nullptr},
      {" http://news.example/", nullptr},
      {"http://news.example/\n", nullptr},
      {"http://news.example/\x01", nullptr},
      {"http://ニュース.example/", nullptr},
      // The same rule as the addresses of the settings.
      {"http://news.example:8080/", "http://news.example:8080/"},
      {"http://user:pw@news.example/", nullptr},
      {"http://a@news.example/", nullptr},
      {"http://news.example:0/", nullptr},
      {"http://news.example:65536/", nullptr},
      {"http://news.example:80x/", nullptr},
      {"http://news.example/\xe2\x80\xae"
       "fdp.exe",
       nullptr},
      {"http://news.example/\xc2\x85", nullptr},
      {"http://news.example/\xff", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    engine::LogCapture::clear();
    sounds().clearCalls();
    // The recorded addresses are not cleared between rows, so each row looks at the growth of the
    // list.
    const std::size_t openedBefore = openedUrls().size();
    runCaptionWithUrl(c.url);
    // The point lies inside the caption, which spans x = 440 to 580 and hangs down from y = 1116.
    tap({450, 1100});
    // A refused link is answered like a good one up to here: it clicks, and the touch goes no
    // further.
    EXPECT_EQ(logCount("===touch label"), 1);
    EXPECT_EQ(effectsPlayed("click.wav"), 1);
    EXPECT_EQ(touchesBeneath, 0);
    if (c.opened != nullptr) {
      ASSERT_EQ(openedUrls().size(), openedBefore + 1);
      EXPECT_EQ(openedUrls().back(), c.opened);
    } else {
      EXPECT_EQ(openedUrls().size(), openedBefore);
      EXPECT_EQ(logCount("refused to open URL"), 1);
    }
  }
}

TEST_F(TelopTapTest, ACaptionWithoutALinkClicksAndOpensNothing) {
  runCaptionWithUrl("");
  tap({450, 1100});
  // A second point near the far end, 5 points short of the right edge at 580.
  tap({575, 1085});
  EXPECT_EQ(logCount("===touch label"), 2);
  EXPECT_EQ(effectsPlayed("click.wav"), 2);
  EXPECT_TRUE(openedUrls().empty());
  EXPECT_EQ(logCount("refused to open URL"), 0);
}

TEST_F(TelopTapTest, ATouchBesideTheCaptionPassesToTheScreenBeneath) {
  runCaptionWithUrl("http://news.example/");
  // In turn left of 440, right of 580, above the top at 1116, below the text, and far down the
  // screen.
  for (engine::Vec2 beside :
       {engine::Vec2{430, 1100}, engine::Vec2{600, 1100}, engine::Vec2{450, 1125},
        engine::Vec2{450, 1070}, engine::Vec2{320, 500}}) {
    tap(beside);
  }
  EXPECT_EQ(touchesBeneath, 5);
  EXPECT_EQ(logCount("===touch label"), 0);
  EXPECT_EQ(effectsPlayed("click.wav"), 0);
  EXPECT_TRUE(openedUrls().empty());
}

TEST_F(TelopTapTest, UnderTheNewsBadgeTheCaptionIsNeitherShownNorTapped) {
  keepTickerText(tickerXml({captionXml(kWideCaption, "", "MIDDLE", "http://news.example/")}));
  Telop& telop = showScreenWithTelop();
  putScreenBeneath();
  telop.showTelop();
  run(6.2f);  // 360 points wide, its left edge now near x = 20
  ASSERT_LT(telop.label().boundingBox().origin.x, 40);
  // Both points lie on the caption, which spans about x = 20 to 380. The first is left of the
  // strip's edge, so it belongs to the screen beneath; the second is inside the strip.
  tap({50, 1100});
  EXPECT_EQ(touchesBeneath, 1);
  EXPECT_EQ(logCount("===touch label"), 0);
  tap({200, 1100});
  EXPECT_EQ(logCount("===touch label"), 1);

  // Climbs from the label to the nearest node that clips, since clipping is what hides the caption
  // left of the strip. The result is null if no ancestor does.
  const engine::Node* strip = telop.label().parent();
  while (strip != nullptr && !strip->isClippingEnabled()) strip = strip->parent();
  ASSERT_NE(strip, nullptr);
  const engine::Vec2 from = strip->convertToWorldSpace({0, 0});
  EXPECT_EQ(from, (engine::Vec2{Telop::kStripLeft, Telop::kStripBottom}));
  EXPECT_EQ(strip->contentSize(),
            (engine::Size{640 - Telop::kStripLeft, 1136 - Telop::kStripBottom}));
}

TEST_F(TelopTapTest, TheLinkFollowsTheCaptionOnTheLabel) {
  keepTickerText(tickerXml({captionXml("aaaaaaaaaaaaaa", "", "MIDDLE", "http://a.example/"),
                            captionXml("bbbbbbbbbbbbbb", "", "MIDDLE", "http://b.example/")}));
  Telop& telop = showScreenWithTelop();
  // Two captions that never repeat must alternate, so four rounds tap each link twice. Both are 14
  // bytes wide, which puts the same point on either, and the letter they consist of is also the
  // name of their host.
  for (int i = 0; i < 4; ++i) {
    // From the second round on this cuts a crossing short; the new caption starts at the right
    // edge again.
    telop.showTelop();
    run(2);
    tap({450, 1100});
    const char expected = telop.label().string().front();
    EXPECT_EQ(openedUrls().back(), std::string("http://") + expected + ".example/");
  }
}

TEST_F(TelopTapTest, AnEmptyStripClaimsNoTouch) {
  Telop& telop = showScreenWithTelop();
  putScreenBeneath();
  run(1);
  // Both taps fall where the empty label rests, with its top left corner at (100, 1116).
  tap({100, 1100});
  tap({110, 1110});
  EXPECT_EQ(telop.label().string(), "");
  EXPECT_EQ(touchesBeneath, 2);
  EXPECT_EQ(effectsPlayed("click.wav"), 0);
}

TEST_F(TelopTest, RemovingTheLayerEndsItsChainAndItsTouchListener) {
  keepTickerText(tickerXml({captionXml("a", "", "FAST")}));
  // Counted before the ticker exists, so the difference is the ticker's own listener.
  const std::size_t listenersWithout = director().touchDispatcher().listenerCount();
  Telop& telop = showScreenWithTelop();
  EXPECT_EQ(director().touchDispatcher().listenerCount(), listenersWithout + 1);
  telop.showTelop();
  run(1);
  // The scene owned the layer, so `telop` is not used after this.
  telop.removeFromParent();
  // A crossing of this caption takes (10 + 640) / 120 = 5.4 s, so a chain still running would log
  // several ends in this time.
  run(20);
  EXPECT_EQ(logCount("===done, show next"), 0);
  EXPECT_EQ(director().touchDispatcher().listenerCount(), listenersWithout);
  tap({320, 1100});
  EXPECT_EQ(logCount("===touch label"), 0);
}

}  // namespace
