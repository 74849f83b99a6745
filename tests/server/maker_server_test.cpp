/*
 * Runs a MakerServer on a loopback port and checks its answers over HTTP: stored pages, the time,
 * the ticker file, paths made to fail or hang, and a browser build served beside them. The fixture
 * starts the server before the test body, which then sets controls by direct calls on the server
 * object and sees their effect through HTTP requests. Two helpers cut values out of a body as the
 * game does, so the form of an answer is tested along with its value. Tests that add a browser
 * build stop the server, hand it the folder and start it again.
 */
#include "server/maker_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <tinyxml2.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The time source starts here and moves only when a test stores a new value, so expected times can
// be written as exact numbers.
constexpr int64_t kServerNow = 1700000000;

// The time the game reads from a "/gettime" body: the number after the first ": ", up to the
// first "}".
long timeTheGameReads(const std::string& body) {
  // In `{"time": 1700000000}` the ": " is at 7 and the brace at 19, so the piece is the 11
  // characters from 8 on. It begins with a space, which strtol skips.
  const auto colon = body.find(": ");
  const auto brace = body.find('}');
  // Without a ": " the number is read from the start of the body, and without a brace up to its
  // end. Text that holds no number there gives 0.
  const auto start = colon == std::string::npos ? 0 : colon + 1;
  const auto length = brace == std::string::npos ? std::string::npos : brace - start;
  return std::strtol(body.substr(start, length).c_str(), nullptr, 10);
}

// The marker the title screen keeps: from `meta name="changed"` up to the next "/>".
std::string markerTheGameReads(const std::string& page) {
  const auto start = page.find("meta name=\"changed\"");
  if (start == std::string::npos) return "";
  // The search starts at the marker, so a "/>" that closes an earlier tag does not count. The
  // slice ends just before the "/>", which is why the markers expected below end in a space.
  const auto end = page.find("/>", start);
  if (end == std::string::npos) return "";
  return page.substr(start, end - start);
}

class MakerServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.start()); }

  httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) {
    httplib::Client client(server.baseUrl());
    // Longer than the 15 s the hang tests allow, so a request that is not released shows as a
    // failed wait there before the client gives up.
    client.set_read_timeout(20s);
    // Keeps a compressed body as it was sent. The ".gz" file in the caching test holds plain text,
    // which a client could not decompress.
    client.set_decompress(false);
    return client.Get(path, headers);
  }

  /// -1 when no answer came.
  int statusOf(const std::string& path) {
    const auto result = get(path);
    return result ? result->status : -1;
  }
  std::string bodyOf(const std::string& path) {
    const auto result = get(path);
    return result ? result->body : "(no answer)";
  }

  // Declared before the server and so destroyed after it, because the server's time source reads
  // it. Atomic, since a test stores to it while the server answers from other threads.
  std::atomic<int64_t> clock{kServerNow};
  MakerServer server{FRYER_SERVER_CONTENT_DIR, [this] { return clock.load(); }};
};

TEST_F(MakerServerTest, ServesEveryPageAndFileOfTheContentFolder) {
  struct Case {
    const char* path;
    const char* type;
    const char* text;
  };
  const Case cases[] = {
      {"/apps/frydle_news.html", "text/html", "meta name=\"changed\""},
      {"/apps/frydle_news_a.html", "text/html", "お知らせ"},
      {"/apps/frydle_kiyaku.html", "text/html", "利用規約"},
      {"/apps/frydle_tokutei_a.html", "text/html", "特定商取引法"},
      {"/apps/frydle.css", "text/css", "font-family"},
      {"/telop_android.txt", "text/plain", "<captions>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto result = get(c.path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    // Searched for as a part of the header, so that a charset may follow the type.
    EXPECT_NE(result->get_header_value("Content-Type").find(c.type), std::string::npos);
    EXPECT_NE(result->body.find(c.text), std::string::npos);
  }
}

// The pages wear the game's stylesheet from the same origin (no inline style or script, so a
// strict content policy keeps them whole), and no shipped text is tied to a past year.
TEST(ShippedContent, PagesUseTheGameStylesheetAndNameNoYear) {
  // Matches 1900 to 2099 anywhere, even within a longer run of digits: 12050 is caught for its
  // 2050. Numbers in the stylesheet or the ticker file can trip it too.
  const std::regex year(R"((19|20)[0-9]{2})");
  int pages = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(FRYER_SERVER_CONTENT_DIR)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(std::regex_search(text, year));
    // The year rule holds for every file of the folder, the rules below only for pages.
    if (entry.path().extension() != ".html") continue;
    ++pages;
    EXPECT_NE(text.find("<html lang=\"ja\">"), std::string::npos);
    EXPECT_NE(text.find("<link rel=\"stylesheet\" href=\"frydle.css\" />"), std::string::npos);
    EXPECT_EQ(text.find(" style="), std::string::npos);
    EXPECT_EQ(text.find("<script"), std::string::npos);
  }
  // Without a count the test would pass on a folder with no pages at all. Adding or removing a
  // page means changing this number.
  EXPECT_EQ(pages, 5);
}

TEST_F(MakerServerTest, AnswersGettimeWithTheTimeSourcePlusTheOffset) {
  auto result = get("/gettime");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->body, "{\"time\": 1700000000}");
  EXPECT_EQ(timeTheGameReads(result->body), kServerNow);

  // The source and the offset add up: 1700000000 + 42 + 3600 = 1700003642.
  clock = kServerNow + 42;
  server.setOffset(3600);
  result = get("/gettime");
  ASSERT_TRUE(result);
  EXPECT_EQ(timeTheGameReads(result->body), kServerNow + 42 + 3600);

  // A new offset replaces the last one: the answer is 1700000042 - 100 = 1699999942, with nothing
  // left of the 3600.
  server.setOffset(-100);
  EXPECT_EQ(timeTheGameReads(bodyOf("/gettime")), kServerNow + 42 - 100);
}

TEST_F(MakerServerTest, GettimeBodyCanBeReplacedAndRestored) {
  server.setGettimeBody("{\"time\": 1193060347}");
  EXPECT_EQ(bodyOf("/gettime"), "{\"time\": 1193060347}");
  // An empty string is a replacement like any other and is sent as an empty body with status 200.
  // Only nullopt brings the real time back.
  server.setGettimeBody("");
  const auto empty = get("/gettime");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->status, 200);
  EXPECT_EQ(empty->body, "");
  server.setGettimeBody(std::nullopt);
  EXPECT_EQ(bodyOf("/gettime"), "{\"time\": 1700000000}");
}

TEST_F(MakerServerTest, MarkerPageCarriesTheMarkerInTheFormTheTitleReads) {
  EXPECT_EQ(markerTheGameReads(bodyOf("/apps/frydle_news.html")),
            "meta name=\"changed\" content=\"news-3\" ");

  server.setMarker("2024-05-05 09:30");
  EXPECT_EQ(markerTheGameReads(bodyOf("/apps/frydle_news.html")),
            "meta name=\"changed\" content=\"2024-05-05 09:30\" ");

  // A marker that looks like the end of the tag must not cut the marker short.
  server.setMarker("a\"/>b");
  // The quote and the ">" arrive as entities, so the first "/>" after the marker is still the one
  // that closes the tag.
  EXPECT_EQ(markerTheGameReads(bodyOf("/apps/frydle_news.html")),
            "meta name=\"changed\" content=\"a&quot;/&gt;b\" ");

  // Clearing the marker brings back the one written in the stored page, "news-3".
  server.setMarker(std::nullopt);
  EXPECT_EQ(markerTheGameReads(bodyOf("/apps/frydle_news.html")),
            "meta name=\"changed\" content=\"news-3\" ");
}

TEST_F(MakerServerTest, TickerFileHasCaptionsInTheSecondTopLevelElement) {
  const auto body = bodyOf("/telop_android.txt");
  // The file has several top-level elements side by side. tinyxml2 parses that, although
  // well-formed XML allows only one root.
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  ASSERT_EQ(document.Parse(body.c_str(), body.size()), tinyxml2::XML_SUCCESS);
  const auto* first = document.FirstChildElement();
  ASSERT_NE(first, nullptr);
  // The captions are found by position, not by name: whatever comes second at the top level is
  // taken as the list, so an element put before it would break the reading.
  const auto* list = first->NextSiblingElement();
  ASSERT_NE(list, nullptr);
  int captions = 0;
  for (const auto* caption = list->FirstChildElement(); caption;
       caption = caption->NextSiblingElement()) {
    ++captions;
    const auto* text = caption->FirstChildElement("string");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetText(), nullptr);
    const auto* color = caption->FirstChildElement("color");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(std::string(color->GetText()).size(), 7u);
    // A caption may lack a url or leave it empty; only a filled one is checked. rfind with
    // position 0 matches nowhere but at the start, so it tests for a prefix.
    if (const auto* url = caption->FirstChildElement("url"); url && url->GetText()) {
      EXPECT_EQ(std::string(url->GetText()).rfind(server.baseUrl() + "/", 0), 0u)
          << "a link must point at this server";
    }
  }
  EXPECT_GE(captions, 3);
  // The stored file writes its links with the placeholder, and a leftover one would reach the
  // player as a broken link.
  EXPECT_EQ(body.find(MakerServer::kBaseUrlPlaceholder), std::string::npos);
}

TEST_F(MakerServerTest, TickerFileCanBeReplacedAndRestored) {
  // A replacement goes through the same placeholder step as the stored file, so it can use
  // {{base}} too.
  server.setTickerFile("<a/><b><c><string>{{base}}/x</string></c></b>");
  EXPECT_EQ(bodyOf("/telop_android.txt"),
            "<a/><b><c><string>" + server.baseUrl() + "/x</string></c></b>");
  server.setTickerFile(std::nullopt);
  EXPECT_NE(bodyOf("/telop_android.txt").find("<captions>"), std::string::npos);
}

TEST_F(MakerServerTest, TickerLinksNameTheHostThePlayerUsedUnlessItIsNotAPlainHost) {
  struct Case {
    const char* host;
    std::string linkBase;
  };
  // A port and a bracketed IPv6 address count as plain hosts and go into the link. A Host with
  // "/", "<" or a quote is dropped for the server's own address, since it would end up inside the
  // XML.
  const Case cases[] = {
      {"game.example.test:8080", "http://game.example.test:8080"},
      {"[::1]:9000", "http://[::1]:9000"},
      {"evil.test/<script>", server.baseUrl()},
      {"a\"b", server.baseUrl()},
  };
  server.setTickerFile("<a/><b><c><url>{{base}}/x</url></c></b>");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    httplib::Client client(server.baseUrl());
    const auto result = client.Get("/telop_android.txt", {{"Host", c.host}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "<a/><b><c><url>" + c.linkBase + "/x</url></c></b>");
  }
}

TEST_F(MakerServerTest, FailedPathAnswers500UntilOk) {
  for (const char* path : {"/gettime", "/apps/frydle_news.html", "/telop_android.txt"}) {
    SCOPED_TRACE(path);
    server.failPath(path);
    EXPECT_EQ(statusOf(path), 500);
    EXPECT_EQ(statusOf("/apps/frydle_kiyaku.html"), 200) << "other paths are unaffected";
    // Put back before the next round, so that one path at a time is failing and the next check
    // starts from a server that answers normally.
    server.okPath(path);
    EXPECT_EQ(statusOf(path), 200);
  }
}

TEST_F(MakerServerTest, HungPathAnswersOnceOkIsCalled) {
  server.hangPath("/gettime");
  // get() blocks until the path is released, so the request needs a thread of its own while this
  // one goes on to release it.
  auto pending = std::async(std::launch::async, [this] { return get("/gettime"); });
  while (server.requestCount("/gettime") == 0) std::this_thread::sleep_for(1ms);
  // The count rises when a request arrives, not when it is answered. Having waited for it, the 50
  // ms measure a request the server really holds, not one still on its way.
  EXPECT_EQ(pending.wait_for(50ms), std::future_status::timeout);
  EXPECT_EQ(statusOf("/apps/frydle_news.html"), 200) << "a hang holds only its own path";

  server.okPath("/gettime");
  ASSERT_EQ(pending.wait_for(15s), std::future_status::ready);
  const auto result = pending.get();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->body, "{\"time\": 1700000000}");
}

TEST_F(MakerServerTest, ManyHungRequestsDoNotStarveOtherPaths) {
  constexpr int kHung = 40;
  server.hangPath("/gettime");
  std::vector<std::future<httplib::Result>> pending;
  for (int i = 0; i < kHung; ++i) {
    pending.push_back(std::async(std::launch::async, [this] { return get("/gettime"); }));
  }
  while (server.requestCount("/gettime") < kHung) std::this_thread::sleep_for(1ms);
  // Asked only after the count has reached 40, so all the hung requests are being held at this
  // moment.
  EXPECT_EQ(statusOf("/apps/frydle_kiyaku.html"), 200);

  // One call releases every request waiting on the path, not just the first.
  server.okPath("/gettime");
  for (auto& request : pending) {
    ASSERT_EQ(request.wait_for(15s), std::future_status::ready);
    const auto result = request.get();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
  }
}

TEST_F(MakerServerTest, HangTurnedIntoFailureAnswers500) {
  server.hangPath("/telop_android.txt");
  auto pending = std::async(std::launch::async, [this] { return get("/telop_android.txt"); });
  while (server.requestCount("/telop_android.txt") == 0) std::this_thread::sleep_for(1ms);
  // A held request is answered by the state its path changes to, not by the one it arrived under,
  // so it gets the 500 without being sent again.
  server.failPath("/telop_android.txt");
  ASSERT_EQ(pending.wait_for(15s), std::future_status::ready);
  const auto result = pending.get();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 500);
}

TEST_F(MakerServerTest, StopReleasesHungRequestsInsteadOfWaitingForThem) {
  server.hangPath("/gettime");
  auto first = std::async(std::launch::async, [this] { return get("/gettime"); });
  auto second = std::async(std::launch::async, [this] { return get("/gettime"); });
  while (server.requestCount("/gettime") < 2) std::this_thread::sleep_for(1ms);

  auto stopping = std::async(std::launch::async, [this] { server.stop(); });
  ASSERT_EQ(stopping.wait_for(15s), std::future_status::ready) << "stop() waited on a hang";
  for (auto* pending : {&first, &second}) {
    ASSERT_EQ(pending->wait_for(15s), std::future_status::ready);
    const auto result = pending->get();
    // Either outcome is accepted: the connection may close with no answer, or an error may still
    // get through. Only a 200 would mean the hang was answered as if released.
    EXPECT_TRUE(!result || result->status != 200) << "a hung request never gets the answer";
  }
  // The port and the address hold only while the server runs; a stopped one reports 0 and an empty
  // string.
  EXPECT_FALSE(server.isRunning());
  EXPECT_EQ(server.port(), 0);
  EXPECT_EQ(server.baseUrl(), "");
}

TEST_F(MakerServerTest, RestartsAfterStopWithControlsKept) {
  server.setOffset(5);
  server.hangPath("/apps/frydle_news_a.html");
  server.stop();
  ASSERT_TRUE(server.start());
  // get() asks for the address on each call, so the restarted server may listen on another port.
  // The clock has not moved, so the extra 5 can only come from the offset set before the stop.
  EXPECT_EQ(timeTheGameReads(bodyOf("/gettime")), kServerNow + 5);
  // Released before it is asked for, because the hang outlives the restart and would block this
  // thread.
  server.okPath("/apps/frydle_news_a.html");
  EXPECT_EQ(statusOf("/apps/frydle_news_a.html"), 200);
  EXPECT_FALSE(server.start()) << "a running server cannot be started twice";
}

TEST_F(MakerServerTest, ListensOnLoopbackWithAFreePort) {
  EXPECT_GT(server.port(), 0);
  EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:" + std::to_string(server.port()));
  MakerServer other(FRYER_SERVER_CONTENT_DIR);
  // A failed start leaves the object usable: the next call, without a port, finds a free one.
  EXPECT_FALSE(other.start("127.0.0.1", server.port())) << "that port is taken";
  ASSERT_TRUE(other.start());
  EXPECT_NE(other.port(), server.port());
}

TEST_F(MakerServerTest, UnknownAndEscapingPathsAreNotFound) {
  // "%2e" is an encoded dot, so the last two paths hold the same ".." steps in a form that shows
  // only after decoding. Each path must get a 404, not a dropped connection.
  for (const char* path :
       {"/nothing.html", "/apps/", "/apps", "/../CMakeLists.txt", "/apps/../../CMakeLists.txt",
        "/%2e%2e/CMakeLists.txt", "/apps/%2e%2e/%2e%2e/maker_server.h"}) {
    SCOPED_TRACE(path);
    const auto result = get(path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 404);
  }
}

TEST_F(MakerServerTest, ServesABrowserBuildBelowTheMakersOwnPaths) {
  const std::filesystem::path site =
      std::filesystem::path(::testing::TempDir()) / "maker_server_web_build";
  std::filesystem::remove_all(site);
  std::filesystem::create_directories(site);
  std::ofstream(site / "index.html") << "<title>page</title>";
  std::ofstream(site / "fryer.0123456789abcdef.wasm") << "wasm";
  std::ofstream(site / "fryer.0123456789abcdef.js") << "script";
  // A file of the build that shares a name with the maker's content does not hide it.
  std::filesystem::create_directories(site / "apps");
  std::ofstream(site / "apps/frydle_news.html") << "not the news";
  // The fixture has already started the server, so it is stopped first and the build is handed
  // over between two runs.
  server.stop();
  server.serveWebBuild(site);
  ASSERT_TRUE(server.start());

  const struct {
    const char* path;
    const char* body;
    const char* type;
  } kFiles[] = {{"/", "<title>page</title>", "text/html"},
                {"/fryer.0123456789abcdef.wasm", "wasm", "application/wasm"},
                {"/fryer.0123456789abcdef.js", "script", "text/javascript"}};
  for (const auto& file : kFiles) {
    SCOPED_TRACE(file.path);
    const auto result = get(file.path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, file.body);
    EXPECT_EQ(result->get_header_value("Content-Type").rfind(file.type, 0), 0u);
  }
  EXPECT_NE(bodyOf("/apps/frydle_news.html"), "not the news");
  // This path leaves the build and comes back to a file that exists in it, so it is refused for
  // its ".." and not for where it ends.
  EXPECT_EQ(statusOf("/../maker_server_web_build/index.html"), 404);
  EXPECT_EQ(statusOf("/missing.js"), 404);
  std::filesystem::remove_all(site);
}

// As nginx serves the build: a returning visit revalidates the page and the service worker
// and finds every hashed file kept; the build's gzip copies go to clients that take them.
TEST_F(MakerServerTest, AnswersTheBrowserBuildAsTheDeploymentCachesIt) {
  const std::filesystem::path site =
      std::filesystem::path(::testing::TempDir()) / "maker_server_cached_build";
  std::filesystem::remove_all(site);
  std::filesystem::create_directories(site);
  std::ofstream(site / "index.html") << "<title>page</title>";
  std::ofstream(site / "sw.js") << "// worker";
  std::ofstream(site / "fryer.0123456789abcdef.js") << "script";
  // The text differs from the script's, so the body alone tells which of the two files was sent.
  std::ofstream(site / "fryer.0123456789abcdef.js.gz") << "gzipped script";
  std::ofstream(site / "manifest.0123456789abcdef.webmanifest") << "{}";
  server.stop();
  server.serveWebBuild(site);
  ASSERT_TRUE(server.start());

  // The hash in a name changes with the content, so such files may be kept for a year (31536000 s)
  // without asking. The page and "sw.js" keep their names and must be checked again on each visit.
  const struct {
    const char* path;
    const char* type;
    const char* cacheControl;
    bool compressed;
  } kFiles[] = {
      {"/", "text/html", "no-cache", false},
      {"/sw.js", "text/javascript", "no-cache", false},
      {"/fryer.0123456789abcdef.js", "text/javascript", "public, max-age=31536000, immutable",
       true},
      {"/manifest.0123456789abcdef.webmanifest", "application/manifest+json",
       "public, max-age=31536000, immutable", false},
  };
  for (const auto& file : kFiles) {
    SCOPED_TRACE(file.path);
    const auto plain = get(file.path);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 200);
    EXPECT_EQ(plain->get_header_value("Content-Type").rfind(file.type, 0), 0u);
    EXPECT_EQ(plain->get_header_value("Cache-Control"), file.cacheControl);
    EXPECT_FALSE(plain->has_header("Content-Encoding"));
    const std::string tag = plain->get_header_value("ETag");
    // An empty tag would make the conditional request below meaningless.
    ASSERT_FALSE(tag.empty());

    const auto again = get(file.path, {{"If-None-Match", tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_EQ(again->body, "");
    // With a tag that is not the file's current one, the client's copy counts as outdated and the
    // whole file is sent.
    const auto changed = get(file.path, {{"If-None-Match", "\"0-0\""}});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->status, 200);

    const auto gzip = get(file.path, {{"Accept-Encoding", "gzip, deflate, br"}});
    ASSERT_TRUE(gzip);
    // Only the script has a ".gz" beside it. The other files are sent plain even to a client that
    // takes gzip.
    EXPECT_EQ(gzip->get_header_value("Content-Encoding"), file.compressed ? "gzip" : "");
    EXPECT_EQ(gzip->body, file.compressed ? "gzipped script" : plain->body);
    if (file.compressed) {
      // Tells caches in between that the answer depends on what the client accepts, so a gzip copy
      // is not handed to one that cannot read it.
      EXPECT_EQ(gzip->get_header_value("Vary"), "Accept-Encoding");
    }
  }

  // A script changed after its copy was made: the copy is stale and never sent.
  const auto script = site / "fryer.0123456789abcdef.js";
  std::ofstream(script) << "changed script";
  // The files are written within moments of each other and could carry equal times on a coarse
  // file system. Two seconds ahead, the script is clearly newer than its copy.
  std::filesystem::last_write_time(
      script, std::filesystem::last_write_time(script) + std::chrono::seconds(2));
  const auto changed = get("/fryer.0123456789abcdef.js", {{"Accept-Encoding", "gzip"}});
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->body, "changed script");
  EXPECT_EQ(changed->get_header_value("Content-Encoding"), "");
  std::filesystem::remove_all(site);
}

// Many ranges of one file would make the server read and send it as often as asked: such a
// request gets the whole file once. One range is answered as asked.
TEST_F(MakerServerTest, AStreamedFileAskedInManyRangesIsSentWholeOnce) {
  const std::filesystem::path site =
      std::filesystem::path(::testing::TempDir()) / "maker_server_ranges";
  std::filesystem::remove_all(site);
  std::filesystem::create_directories(site);
  std::ofstream(site / "index.html") << "<title>page</title>";
  std::string data;
  // The letters repeat every 26 bytes, so a slice taken a few bytes off differs: bytes 10 to 19
  // are "klmnopqrst".
  for (int i = 0; i < 200000; ++i) data += char('a' + i % 26);
  std::ofstream(site / "fryer.0123456789abcdef.data", std::ios::binary) << data;
  server.stop();
  server.serveWebBuild(site);
  ASSERT_TRUE(server.start());

  struct Case {
    const char* range;
    int status;
    std::string body;
  };
  // 201 ranges, each covering the whole file. Answered as asked they would come to 201 × 200000
  // bytes, about 40 MB.
  std::string manyRanges = "bytes=0-";
  for (int i = 0; i < 200; ++i) manyRanges += ",0-";
  // Both ends of a range are included, so 10-19 is ten bytes. Two ranges are already enough for
  // the whole file with status 200. The last case points into manyRanges, which must stay
  // unchanged while the cases are used.
  const Case cases[] = {
      {"bytes=10-19", 206, data.substr(10, 10)},
      {"bytes=0-0,1-1", 200, data},
      {manyRanges.c_str(), 200, data},
  };
  httplib::Client client(server.baseUrl());
  for (const Case& c : cases) {
    // The long header has 608 characters, so the label in a failure message is cut to 40.
    SCOPED_TRACE(std::string(c.range).substr(0, 40));
    const auto result = client.Get("/fryer.0123456789abcdef.data", {{"Range", c.range}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status);
    EXPECT_EQ(result->body.size(), c.body.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print 200000 bytes; the sizes
    // checked above give the readable hint.
    EXPECT_TRUE(result->body == c.body);
  }
  std::filesystem::remove_all(site);
}

TEST_F(MakerServerTest, CountsRequestsPerPath) {
  get("/gettime");
  get("/gettime");
  // A request answered with 500 counts like a successful one.
  server.failPath("/telop_android.txt");
  get("/telop_android.txt");
  EXPECT_EQ(server.requestCount("/gettime"), 2);
  EXPECT_EQ(server.requestCount("/telop_android.txt"), 1);
  // Asking for the count of a path that was not requested gives 0.
  EXPECT_EQ(server.requestCount("/apps/frydle_news.html"), 0);
}

}  // namespace
