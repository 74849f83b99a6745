// Runs nginx from a copy of deploy/nginx.conf on a free loopback port and checks that it serves
// what the game expects of the maker's server.
#include "server/maker_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// posix_spawn takes the environment as an argument; nginx is given the test's own.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Takes the first candidate this user may execute. An empty answer means none was found, which
// SetUp turns into a skip instead of a failure.
std::string nginxBinary() {
  for (const char* candidate : {"/usr/sbin/nginx", "/usr/local/sbin/nginx", "/usr/bin/nginx"}) {
    if (access(candidate, X_OK) == 0) return candidate;
  }
  return "";
}

// Lets the kernel choose the port and reads back which one it chose. The socket is closed before
// returning because nginx has to bind the same port itself.
int freeLoopbackPort() {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed structure leaves sin_port at 0, which asks bind for any free port.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  // Overwrites the address with the bound one. The port in it is in network byte order, hence
  // ntohs below.
  getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
  close(sock);
  return ntohs(address.sin_port);
}

// A file that cannot be opened reads as empty text, not as an error. For the deploy file, the
// regex_search assertions in SetUp then fail.
std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whole seconds, rounded down, from the clock of the machine that nginx runs on too, so the two
// can be compared without a tolerance.
int64_t systemSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Gives each test its own folder, port, transfer server and nginx process. The parts are built in
// the order they depend on each other: content first, then the transfer server, whose port goes
// into the configuration, and nginx last.
class NginxDeployTest : public ::testing::Test {
 protected:
  void SetUp() override {
    binary = nginxBinary();
    // Skipping leaves SetUp at once, but TearDown still runs. It finds an empty prefix and a pid
    // of -1, so it removes and signals nothing.
    if (binary.empty()) GTEST_SKIP() << "nginx is not installed";

    // mkdtemp writes the chosen name over the X's, so this has to be a writable array. It makes
    // the folder accessible to its owner alone, which is why the permissions are widened below.
    char pattern[] = "/tmp/fryer_nginx_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    prefix = pattern;
    // nginx's workers may run as another user; they must reach the content.
    fs::permissions(prefix, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    // The logs folder has to exist before nginx starts, because its start-up log is opened there.
    for (const char* folder : {"logs", "run", "tmp"}) fs::create_directory(prefix / folder);
    // A copy, so that a test can plant links in the content without touching the source tree.
    fs::copy(FRYER_SERVER_CONTENT_DIR, prefix / "content", fs::copy_options::recursive);
    writeWebBuild();

    port = freeLoopbackPort();
    // The deployed text is used as it is except for three replacements: the listen address, the
    // public base and the transfer upstream. Each pattern is asserted first, because regex_replace
    // returns the text unchanged when nothing matches, and nginx would then run with the deployed
    // value.
    std::string deployed = readText(FRYER_DEPLOY_NGINX_CONF);
    const std::regex listen(R"(listen\s+[^;]+;)");
    const std::regex publicBase(R"(set \$public_base "[^"]*";)");
    ASSERT_TRUE(std::regex_search(deployed, listen)) << "the deploy file has no listen line";
    ASSERT_TRUE(std::regex_search(deployed, publicBase)) << "the deploy file has no base address";
    deployed =
        std::regex_replace(deployed, listen, "listen 127.0.0.1:" + std::to_string(port) + ";");
    deployed = std::regex_replace(deployed, publicBase,
                                  std::string("set $$public_base \"") + kPublicBase + "\";");
    // The transfer service's instance: a fryer-server of the test's own behind nginx.
    const std::regex upstream(R"(server 127\.0\.0\.1:8081;)");
    ASSERT_TRUE(std::regex_search(deployed, upstream))
        << "the deploy file has no transfer upstream";
    // The database lies inside the prefix and is removed with it.
    transfers.sqliteFile = prefix / "transfers.sqlite";
    transfers.cost = PasswordHasher::kTestCost;
    // Behind nginx every connection comes from loopback. With this set the service counts tries by
    // the address in the header nginx passes on.
    transfers.addressFromProxy = true;
    transfers.triesPerAddress = 3;
    std::string why;
    // The transfer storage is attached before the server starts, and the port is asked for only
    // after the start, when it can be written into the upstream line.
    ASSERT_TRUE(transferServer.serveTransfers(transfers, why)) << why;
    ASSERT_TRUE(transferServer.start());
    deployed = std::regex_replace(
        deployed, upstream, "server 127.0.0.1:" + std::to_string(transferServer.port()) + ";");
    // "daemon off;" keeps nginx in the spawned process. Otherwise that process would fork and
    // exit, and startNginx would take it for a failed start. The stream is a temporary, so the
    // file is flushed and closed before nginx reads it.
    std::ofstream(prefix / "nginx.conf") << "daemon off;\n" << deployed;

    startNginx();
  }

  // Also runs after a skipped or failed SetUp, so each step must cope with parts that were never
  // set up.
  void TearDown() override {
    transferServer.stop();
    if (pid > 0) {
      // SIGQUIT asks nginx for a graceful stop. Waiting for the process reaps it and makes sure it
      // has ended before its folder is deleted.
      kill(pid, SIGQUIT);
      int status = 0;
      waitpid(pid, &status, 0);
    }
    if (!prefix.empty()) fs::remove_all(prefix);
  }

  // The fatal assertions here return only from this function. It is the last call of SetUp, and
  // googletest does not run the test body after a fatal failure there.
  void startNginx() {
    // The -p prefix is the folder against which nginx resolves relative paths, which keeps them
    // inside the test's folder.
    const std::string prefixArg = prefix.string() + "/";
    const std::string conf = (prefix / "nginx.conf").string();
    const std::string startupLog = (prefix / "logs/startup.log").string();
    std::vector<std::string> args{binary, "-p", prefixArg, "-c", conf, "-e", startupLog};
    // posix_spawn wants writable pointers ended by a null. They point into the strings of args, so
    // args must not change from here on.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ), 0);

    // Wait for the port to answer; a start-up failure ends the process, which shows in the log.
    for (int attempt = 0; attempt < 200; ++attempt) {
      int status = 0;
      // WNOHANG returns 0 while nginx is running and its pid once it has ended. The process is
      // then already reaped, so pid goes back to -1 to keep TearDown from signalling or awaiting
      // it.
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        FAIL() << "nginx ended at start:\n" << readText(startupLog);
      }
      httplib::Client probe("127.0.0.1", port);
      probe.set_connection_timeout(1s);
      // Any HTTP answer counts as ready, whatever its status; checking the status is left to the
      // tests.
      if (probe.Get("/gettime")) return;
      std::this_thread::sleep_for(50ms);
    }
    FAIL() << "nginx never answered:\n" << readText(startupLog);
  }

  // A browser build as tools/web/build.sh writes it: the page and content-hashed files (script,
  // wasm, a pack of resources and the packs' index).
  void writeWebBuild() {
    fs::create_directory(prefix / "web");
    std::ofstream(prefix / "web/index.html") << "<!doctype html><title>page</title>\n";
    // The 4096 bytes of filler make the file worth compressing, unlike the short manifest below.
    std::ofstream(prefix / "web" / kScript) << std::string(4096, ';') << "\n";
    std::ofstream(prefix / "web" / kWasm) << std::string(4096, '\0');
    std::ofstream(prefix / "web" / kPack) << std::string(4096, '\0');
    std::ofstream(prefix / "web" / kPackIndex) << "{\"packs\": [" << std::string(4096, ' ') << "]}";
    std::ofstream(prefix / "web/sw.js") << "// the service worker\n";
    std::ofstream(prefix / "web" / kManifest) << "{\"name\": \"page\"}\n";
  }

  // Uses a new connection for each request and leaves the body as nginx sent it, still compressed
  // if it was. The result is false when no answer came, so tests assert it before reading it.
  httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10s);
    client.set_decompress(false);
    return client.Get(path, headers);
  }

  // Differs from the loopback address the requests go to, so a link that starts with it shows that
  // the configured base was used.
  static constexpr const char* kPublicBase = "https://fryer.example";
  // The hash parts of these names are fixed text; nothing here computes them from the contents.
  static constexpr const char* kScript = "fryer.0123456789abcdef.js";
  static constexpr const char* kWasm = "fryer.fedcba9876543210.wasm";
  static constexpr const char* kPack = "S-300_Main.00112233445566ff.pack";
  static constexpr const char* kPackIndex = "assets.ffeeddccbbaa9988.json";
  static constexpr const char* kManifest = "manifest.0011223344556677.webmanifest";

  std::string binary;
  fs::path prefix;
  int port = 0;
  // -1 while there is no process to stop.
  pid_t pid = -1;
  // Reads the original content folder, while nginx serves the copy under the prefix.
  MakerServer transferServer{FRYER_SERVER_CONTENT_DIR};
  MakerServer::TransferStorage transfers;
};

TEST_F(NginxDeployTest, GettimeAnswersWholeSecondsInTheBodyTheGameReads) {
  const int64_t before = systemSeconds();
  const auto result = get("/gettime");
  const int64_t after = systemSeconds();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_NE(result->get_header_value("Content-Type").find("application/json"), std::string::npos);
  std::smatch match;
  // regex_match has to cover the whole body, so a fraction, a second field or a trailing newline
  // would fail.
  ASSERT_TRUE(std::regex_match(result->body, match, std::regex(R"(\{"time": (\d+)\})")))
      << result->body;
  const int64_t time = std::stoll(match[1]);
  // The answer must lie between the two readings: with 100 before and 101 after, only 100 and 101
  // pass.
  EXPECT_GE(time, before);
  EXPECT_LE(time, after);
}

// The time is only ever asked for: other methods are refused, as fryer-server refuses them.
TEST_F(NginxDeployTest, GettimeAnswersOnlyGetAndHead) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(10s);
  struct Case {
    const char* method;
    httplib::Result result;
    int status;
  };
  // The requests are sent while this array is being filled, in the order listed; the loop below
  // only checks the stored results.
  Case cases[] = {
      {"GET", client.Get("/gettime"), 200},
      {"HEAD", client.Head("/gettime"), 200},
      {"POST", client.Post("/gettime", "x", "text/plain"), 405},
      {"PUT", client.Put("/gettime", "x", "text/plain"), 405},
      {"DELETE", client.Delete("/gettime"), 405},
      {"OPTIONS", client.Options("/gettime"), 405},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    ASSERT_TRUE(c.result);
    EXPECT_EQ(c.result->status, c.status);
    if (c.status == 405) {
      EXPECT_EQ(c.result->get_header_value("Allow"), "GET, HEAD");
      EXPECT_EQ(c.result->get_header_value("X-Content-Type-Options"), "nosniff");
    }
  }
}

TEST_F(NginxDeployTest, ServesThePagesAndTheTickerFile) {
  for (const char* page : {"/apps/frydle_news.html", "/apps/frydle_news_a.html",
                           "/apps/frydle_kiyaku.html", "/apps/frydle_tokutei_a.html"}) {
    SCOPED_TRACE(page);
    const auto result = get(page);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    // page + 1 drops the leading slash. With it the right side would be an absolute path, and the
    // / operator would discard the prefix.
    EXPECT_EQ(result->body, readText(prefix / "content" / (page + 1)));
    EXPECT_NE(result->get_header_value("Content-Type").find("text/html"), std::string::npos);
  }

  const auto stylesheet = get("/apps/frydle.css");
  ASSERT_TRUE(stylesheet);
  EXPECT_EQ(stylesheet->status, 200);
  EXPECT_NE(stylesheet->get_header_value("Content-Type").find("text/css"), std::string::npos);

  const auto ticker = get("/telop_android.txt");
  ASSERT_TRUE(ticker);
  EXPECT_EQ(ticker->status, 200);
  EXPECT_NE(ticker->body.find("<captions>"), std::string::npos);
  // The placeholder of the content file must have been replaced by the configured base.
  EXPECT_EQ(ticker->body.find("{{base}}"), std::string::npos);
  EXPECT_NE(ticker->body.find(std::string(kPublicBase) + "/apps/"), std::string::npos);
}

TEST_F(NginxDeployTest, TickerLinksComeFromTheConfigurationNotFromTheRequest) {
  // The Host value carries a name and markup found nowhere in the content, so either would show up
  // if links were built from the request.
  const auto ticker = get("/telop_android.txt", {{"Host", "a.example<b>"}});
  ASSERT_TRUE(ticker);
  EXPECT_EQ(ticker->status, 200);
  EXPECT_EQ(ticker->body.find("a.example"), std::string::npos) << ticker->body;
  EXPECT_NE(ticker->body.find(std::string(kPublicBase) + "/apps/"), std::string::npos);
}

TEST_F(NginxDeployTest, NeverFollowsALinkOutOfTheContentFolder) {
  // Three kinds of link are tried: to a file elsewhere under the prefix, to a system file, and to
  // a whole folder.
  const fs::path outside = prefix / "secret.txt";
  std::ofstream(outside) << "secret\n";
  fs::create_symlink(outside, prefix / "content/apps/linked.html");
  fs::create_symlink("/etc/passwd", prefix / "content/apps/passwd.html");
  fs::create_directory_symlink(prefix / "logs", prefix / "content/apps/logs");
  for (const char* path : {"/apps/linked.html", "/apps/passwd.html", "/apps/logs/error.log"}) {
    SCOPED_TRACE(path);
    const auto result = get(path);
    ASSERT_TRUE(result);
    // The exact status is left open; what matters is that it is not a success and that the body
    // holds nothing of the target.
    EXPECT_NE(result->status, 200);
    EXPECT_EQ(result->body.find("secret"), std::string::npos);
    EXPECT_EQ(result->body.find("root:"), std::string::npos);
  }
}

TEST_F(NginxDeployTest, SendsTheCachingAndSafetyHeadersOfEachKindOfAnswer) {
  struct Case {
    std::string path;
    const char* cacheControl;
    const char* policy;  // a part of the Content-Security-Policy, "" for none
  };
  const Case cases[] = {
      {"/gettime", "no-store", ""},
      {"/telop_android.txt", "public, max-age=60", ""},
      {"/apps/frydle_news.html", "public, max-age=60", "default-src 'none'"},
      {"/apps/frydle_kiyaku.html", "public, max-age=60", "default-src 'none'"},
      {"/", "no-cache", "script-src 'self' 'wasm-unsafe-eval';"},
      {std::string("/") + kWasm, "public, max-age=31536000, immutable", ""},
      {"/sw.js", "no-cache", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto result = get(c.path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Cache-Control"), c.cacheControl);
    EXPECT_EQ(result->get_header_value("X-Content-Type-Options"), "nosniff");
    const std::string policy = result->get_header_value("Content-Security-Policy");
    // A missing header reads as an empty string, so this checks that no policy is sent.
    if (*c.policy == '\0') {
      EXPECT_EQ(policy, "");
    } else {
      EXPECT_NE(policy.find(c.policy), std::string::npos) << policy;
      EXPECT_NE(policy.find("frame-ancestors 'none'"), std::string::npos) << policy;
      // The search includes the opening quote, so the permitted 'wasm-unsafe-eval' does not match
      // it.
      EXPECT_EQ(policy.find("'unsafe-eval'"), std::string::npos) << policy;
    }
  }
}

TEST_F(NginxDeployTest, ServesTheBrowserPageUncachedAndItsHashedFilesForGood) {
  const auto page = get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->body, readText(prefix / "web/index.html"));
  EXPECT_EQ(page->get_header_value("Cache-Control"), "no-cache");

  struct HashedFile {
    std::string name;
    std::string type;
  };
  for (const HashedFile& file :
       {HashedFile{kScript, "text/javascript"}, HashedFile{kWasm, "application/wasm"},
        HashedFile{kPack, "application/octet-stream"}, HashedFile{kPackIndex, "application/json"},
        HashedFile{kManifest, "application/manifest+json"}}) {
    SCOPED_TRACE(file.name);
    // nginx compresses only for a client that says it accepts it.
    const auto result = get("/" + file.name, {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    // rfind from position 0 tests for a prefix, which leaves room for a charset after the type.
    EXPECT_EQ(result->get_header_value("Content-Type").rfind(file.type, 0), 0u);
    // The manifest is too small to be worth it.
    EXPECT_EQ(result->get_header_value("Content-Encoding"), file.name == kManifest ? "" : "gzip");
    EXPECT_NE(result->get_header_value("Cache-Control").find("max-age=31536000"),
              std::string::npos);
  }
}

// A returning visit asks only for the page and the service worker again, and gets "not
// modified" for both.
TEST_F(NginxDeployTest, RevalidatesThePageAndTheServiceWorkerByTheirTags) {
  for (const char* path : {"/", "/sw.js"}) {
    SCOPED_TRACE(path);
    const auto first = get(path);
    ASSERT_TRUE(first);
    const std::string tag = first->get_header_value("ETag");
    ASSERT_FALSE(tag.empty());
    // One check for both paths: the type must start with text/javascript for the worker and must
    // not contain it for the page.
    EXPECT_EQ(first->get_header_value("Content-Type").find("text/javascript"),
              std::string(path) == "/sw.js" ? 0u : std::string::npos);
    const auto again = get(path, {{"If-None-Match", tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_EQ(again->body, "");
  }
}

// The transfer service behind nginx: its answers uncached, bodies over a snapshot's size
// refused by nginx itself, and the tries counted by the player's address, whatever X-Real-IP
// the player sends.
TEST_F(NginxDeployTest, PassesTransfersToTheServiceByThePlayersAddress) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(10s);
  const std::string snapshot =
      R"({"version":1,"values":{"UD_A_POINT":{"type":"integer","value":7}}})";
  const auto made =
      client.Post("/transfer/issue", R"({"password":"fry-2027","snapshot":)" + snapshot + "}",
                  "application/json");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->status, 201) << made->body;
  EXPECT_EQ(made->get_header_value("Cache-Control"), "no-store");

  // 66,560 bytes, which is 1 KiB more than 64 KiB.
  const auto oversized =
      client.Post("/transfer/issue", std::string(65 * 1024, ' '), "application/json");
  ASSERT_TRUE(oversized);
  EXPECT_EQ(oversized->status, 413);

  std::vector<int> statuses;
  // Each try claims another address. If nginx passed the claim on, each address would have one try
  // and the fourth would be 404 too; counted together, it passes the limit of three and gets 429.
  for (int i = 0; i < 4; ++i) {
    const auto answer =
        client.Post("/transfer/peek", {{"X-Real-IP", "203.0.113." + std::to_string(i)}},
                    R"({"code":"ABCDEFGHJK","password":"fry-2027"})", "application/json");
    statuses.push_back(answer ? answer->status : -1);
  }
  EXPECT_EQ(statuses, (std::vector<int>{404, 404, 404, 429}));
}

TEST_F(NginxDeployTest, AnswersNothingOutsideTheGamesPaths) {
  // Besides files outside the served folders, this covers a path that climbs out with "..", a page
  // that does not exist, and the browser page asked for by file name instead of by "/".
  for (const char* path :
       {"/nginx.conf", "/logs/error.log", "/content/telop_android.txt", "/apps/../nginx.conf",
        "/apps/missing.html", "/index.html", "/web/index.html"}) {
    SCOPED_TRACE(path);
    const auto result = get(path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 404);
  }
}

}  // namespace
