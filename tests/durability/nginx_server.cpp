/*
 * Runs a real nginx as a child process on a loopback port, so that tests can send requests through
 * the configuration they pass in. start() builds a scratch prefix, writes the configuration there
 * with its own address, spawns the server and polls until it answers. The prefix and the process
 * id tie start() to the destructor, which stops the process before it deletes the folder.
 */
#include "nginx_server.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <netinet/in.h>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kBinary = "/usr/sbin/nginx";

// Binding to port 0 lets the kernel pick a free port; getsockname then reads back which one it
// chose.
int freeLoopbackPort() {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(sock, reinterpret_cast<sockaddr*>(&address), length);
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(sock);
  return ntohs(address.sin_port);
}

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

NginxServer::~NginxServer() {
  // SIGQUIT asks nginx for a graceful stop. The wait comes before the removal because the folder
  // holds the logs and content nginx is using.
  if (pid_ > 0) {
    ::kill(pid_, SIGQUIT);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (!prefix_.empty()) fs::remove_all(prefix_);
}

bool NginxServer::isInstalled() { return ::access(kBinary, X_OK) == 0; }

bool NginxServer::start(const fs::path& config, const fs::path& content, std::string& why) {
  char pattern[] = "/tmp/fryer_faults_nginx_XXXXXX";
  if (::mkdtemp(pattern) == nullptr) {
    why = "no scratch folder";
    return false;
  }
  prefix_ = pattern;
  // nginx's workers may run as another user; they must reach the content.
  fs::permissions(prefix_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  for (const char* folder : {"logs", "run", "tmp"}) fs::create_directory(prefix_ / folder);
  fs::copy(content, prefix_ / "content", fs::copy_options::recursive);
  port_ = freeLoopbackPort();
  const std::string address = "127.0.0.1:" + std::to_string(port_);
  const std::string listening = std::regex_replace(
      readText(config), std::regex(R"(listen\s+[^;]+;)"), "listen " + address + ";");
  // With the daemon off, the spawned process stays the master, so pid_ is the one to watch and
  // stop. In the replacement text, $$ yields one literal dollar sign.
  std::ofstream(prefix_ / "nginx.conf")
      << "daemon off;\n"
      << std::regex_replace(listening, std::regex(R"(set \$public_base "[^"]*";)"),
                            "set $$public_base \"http://" + address + "\";");

  const std::string log = (prefix_ / "logs/startup.log").string();
  std::vector<std::string> args{
      kBinary, "-p", prefix_.string() + "/", "-c", (prefix_ / "nginx.conf").string(), "-e", log};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, kBinary, nullptr, nullptr, argv.data(), environ) != 0) {
    why = "nginx does not start";
    return false;
  }
  for (int attempt = 0; attempt < 200; ++attempt) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // The process is reaped by now; clearing pid_ keeps the destructor from signalling an id the
      // system may have reused.
      pid_ = -1;
      why = "nginx ended at start: " + readText(log);
      return false;
    }
    httplib::Client probe("127.0.0.1", port_);
    probe.set_connection_timeout(std::chrono::seconds(1));
    // An HTTP error status counts as an answer too. The 200 tries with 50 ms pauses allow at least
    // 10 seconds.
    if (probe.Get("/gettime")) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  why = "nginx never answered: " + readText(log);
  return false;
}
