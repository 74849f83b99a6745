// The game's network question while the time server hangs: a loopback port that takes the
// connection but never says a word, so the https handshake waits out a 10 s time-out. The
// question must be answered in microseconds all the same, as it comes inside a frame.
#include "desktop_host.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

/// Listens on a free loopback port and never accepts: the kernel completes the connection,
/// nobody answers it.
class SilentServer {
 public:
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
    listen(fd_, 16);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(fd_); }
  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/gettime"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

void BM_NetworkQuestionWhileTheServerHangs(benchmark::State& state) {
  static SilentServer server;
  auto& host = desktop_host::DesktopHost::instance();
  desktop_host::DesktopHostSettings settings;
  settings.timeServerUrl = server.url();
  settings.networkTimeoutMs = 10000;
  host.configure(settings);
  for (auto _ : state) benchmark::DoNotOptimize(host.isNetworkAvailable());
  // The check still connecting must end before the program does: libcurl's TLS state is torn
  // down at exit under a thread still inside its handshake.
  std::this_thread::sleep_for(std::chrono::milliseconds(settings.networkTimeoutMs + 500));
}
BENCHMARK(BM_NetworkQuestionWhileTheServerHangs)->Unit(benchmark::kMicrosecond);

}  // namespace
