/*
 * Checks how the title screen fetches the news page, takes the marker out of it and shows a badge
 * when it differs from the one stored under kNewsMeta. Some tests let the embedded server answer
 * and step frames until the answer has arrived. Others hang that path and hand a made-up response
 * to onHttpGetNewsMeta() themselves, so no real answer can interfere. Tapping the news button
 * stores the marker, which ends the badge until the page changes.
 */
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "title_fixture.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The marker as the game reads it from the page the embedded server makes of `changed`.
std::string markerOf(const std::string& changed) {
  // Runs from the word meta to the blank before the closing slash, without the brackets. That
  // trailing blank belongs to the marker; without it no comparison would match.
  return "meta name=\"changed\" content=\"" + changed + "\" ";
}

// Copies the body by its length, so zero bytes inside it survive.
engine::HttpResponse answer(const std::string& body) {
  engine::HttpResponse response;
  response.succeeded = true;
  response.statusCode = 200;
  response.body.assign(body.begin(), body.end());
  return response;
}

class TitleNewsTest : public TitleTest {};

struct BadgeCase {
  const char* name;
  std::optional<std::string> stored;  ///< "UD_NEWS_META"; nothing: never stored
  bool badge;
};

void PrintTo(const BadgeCase& badgeCase, std::ostream* out) { *out << badgeCase.name; }

class TitleNewsBadgeTest : public TitleNewsTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(TitleNewsBadgeTest, ShowsWhenThePagesMarkerDiffersFromTheSeenOne) {
  server().setMarker("2024-06-01 09:00");
  // An empty optional leaves the key absent, which is a different case from storing an empty
  // string; both are in the table.
  if (GetParam().stored) store().setString(StoreKey::kNewsMeta, *GetParam().stored);
  launchToTitle();
  ASSERT_TRUE(runUntilNewsAnswered(1));
  EXPECT_EQ(title().currentNewsMarker(), markerOf("2024-06-01 09:00"));
  EXPECT_EQ(badgeShown(), GetParam().badge);
  EXPECT_TRUE(logged("===" + markerOf("2024-06-01 09:00")));
}

// The badge stays away only for an identical text: with nothing stored or an empty string it shows
// just as for a changed marker.
INSTANTIATE_TEST_SUITE_P(
    Markers, TitleNewsBadgeTest,
    ::testing::Values(BadgeCase{"never_visited", std::nullopt, true},
                      BadgeCase{"same_marker", markerOf("2024-06-01 09:00"), false},
                      BadgeCase{"changed_marker", markerOf("2024-05-20 18:00"), true},
                      BadgeCase{"left_before_a_check_completed", "", true}),
    [](const ::testing::TestParamInfo<BadgeCase>& info) { return std::string(info.param.name); });

TEST_F(TitleNewsTest, TheNewsButtonKeepsTheMarkerSoTheNextVisitShowsNoBadge) {
  standIn(ScreenName::kWhatsNews);
  server().setMarker("first news");
  launchToTitleButtons();
  ASSERT_TRUE(runUntilNewsAnswered(1));
  ASSERT_TRUE(badgeShown());
  tap("news_button");
  EXPECT_EQ(screen(), ScreenName::kWhatsNews);
  EXPECT_EQ(store().getString(StoreKey::kNewsMeta, ""), markerOf("first news"));

  ScreenChange::toScene(TitleScene::createScene());
  EXPECT_EQ(screen(), "TitleScene");
  // Requests add up over the whole test, so 2 waits for this second title screen's answer and 3
  // further down for the third one's.
  ASSERT_TRUE(runUntilNewsAnswered(2));
  EXPECT_FALSE(badgeShown());

  // The store still holds "first news", so the new text differs and the badge has to return.
  server().setMarker("second news");
  ScreenChange::toScene(TitleScene::createScene());
  EXPECT_EQ(screen(), "TitleScene");
  ASSERT_TRUE(runUntilNewsAnswered(3));
  EXPECT_TRUE(badgeShown());
}

struct UnusableAnswer {
  const char* name;
  std::optional<engine::HttpResponse> response;  ///< nothing: no answer at all
  // Each line listed must be in the log; an empty list checks nothing about logging.
  std::vector<std::string> logLines;
};

void PrintTo(const UnusableAnswer& unusable, std::ostream* out) { *out << unusable.name; }

class TitleNewsUnusableTest : public TitleNewsTest,
                              public ::testing::WithParamInterface<UnusableAnswer> {};

TEST_P(TitleNewsUnusableTest, ChangesNothing) {
  // An older marker is stored so that an overwrite, or a badge shown by mistake, would be noticed.
  store().setString(StoreKey::kNewsMeta, "meta name=\"changed\" content=\"old\" ");
  server().hangPath(MakerServer::kNewsMarkerPath);
  TitleScene& shown = launchToTitle();
  // Null stands for no answer at all. Otherwise it points into the test parameter, which outlives
  // the call.
  const engine::HttpResponse* response = GetParam().response ? &*GetParam().response : nullptr;
  shown.onHttpGetNewsMeta(response);
  EXPECT_FALSE(badgeShown());
  EXPECT_EQ(shown.currentNewsMarker(), "");
  EXPECT_EQ(store().getString(StoreKey::kNewsMeta, ""), "meta name=\"changed\" content=\"old\" ");
  for (const std::string& line : GetParam().logLines) EXPECT_TRUE(logged(line)) << line;
}

engine::HttpResponse failed(const char* error) {
  engine::HttpResponse response;
  response.error = error;
  return response;
}

// The binary body passes its length, 3 + 16 + 1 = 20 bytes, because it starts with a zero byte and
// would otherwise become an empty string. In "never_closed" the tag ends without the slash, so no
// marker is accepted.
INSTANTIATE_TEST_SUITE_P(
    Answers, TitleNewsUnusableTest,
    ::testing::Values(
        UnusableAnswer{"no_answer", std::nullopt, {}},
        UnusableAnswer{"failed",
                       failed("Couldn't connect to server"),
                       {"response failed", "error buffer: Couldn't connect to server"}},
        UnusableAnswer{"without_marker", answer("<meta name=\"author\" content=\"x\" />"), {}},
        UnusableAnswer{"never_closed", answer("<meta name=\"changed\" content=\"new\">"), {}},
        UnusableAnswer{"marker_at_the_end", answer("<html>meta name=\"changed\""), {}},
        UnusableAnswer{"binary", answer(std::string("\0\xff\xfe<meta name=\"chan\0", 20)), {}}),
    [](const ::testing::TestParamInfo<UnusableAnswer>& info) {
      return std::string(info.param.name);
    });

TEST_F(TitleNewsTest, AnAnswerAfterTheTitleWasLeftIsDropped) {
  server().hangPath(MakerServer::kNewsMarkerPath);
  TitleScene& shown = launchToTitle();
  // Every way out clears the title-is-current flag first.
  GameManager::getInstance()->setCurrentSceneIsTitleScene(false);
  const engine::HttpResponse changed = answer("<meta name=\"changed\" content=\"new\" />");
  shown.onHttpGetNewsMeta(&changed);
  EXPECT_FALSE(badgeShown());
  EXPECT_EQ(shown.currentNewsMarker(), "");
  EXPECT_TRUE(logged("========1receive respone, but this scene is replaced by other scene"));
}

TEST_F(TitleNewsTest, AnAnswerForATitleScreenThatIsGoneReachesNoOne) {
  standIn(ScreenName::kMain);
  server().hangPath(MakerServer::kNewsMarkerPath);
  server().setMarker("late news");
  launchToTitleButtons();
  // The request must have reached the server before the title is left, so that an answer is still
  // outstanding when the screen goes.
  ASSERT_TRUE(runUntil([&] { return server().requestCount(MakerServer::kNewsMarkerPath) >= 1; }));
  tap(TitleScene::kStartButtonName);
  ASSERT_EQ(screen(), ScreenName::kMain);
  // The answer arrives now, for the screen that was destroyed.
  server().okPath(MakerServer::kNewsMarkerPath);
  ASSERT_TRUE(runUntil(screen_test::everyAnswerDelivered));
  run(0.1f);
  EXPECT_EQ(screen(), ScreenName::kMain);
  // A processed answer would have logged its marker, as the badge test expects, so the absent line
  // shows that the late one was not handled.
  EXPECT_FALSE(logged("===" + markerOf("late news")));
  EXPECT_FALSE(store().has(StoreKey::kNewsMeta));
}

}  // namespace
