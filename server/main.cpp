// fryer-server: the maker's server on its own, for players on other machines or a local test.
#include "server/maker_server.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

struct Options {
  std::string host = "127.0.0.1";
  int port = 8080;
  std::string content = FRYER_SERVER_CONTENT_DIR;
  std::string web;
};

void printUsage() {
  std::cerr << "usage: fryer-server [--port N] [--content DIR] [--host ADDRESS] [--web DIR]\n"
               "  --port N         port to listen on (default 8080; 0 picks a free one)\n"
               "  --content DIR    folder with the pages and the ticker file\n"
               "  --host ADDRESS   address to listen on (default 127.0.0.1)\n"
               "  --web DIR        also serve the game's browser build from DIR at /\n";
}

// The view is copied because strtol needs a terminated string. The whole text must be digits:
// "80x" stops at the x and is refused, and an empty value would otherwise read as port 0. A number
// too large for long comes back as the largest long, so the range check refuses it too. `port` is
// written only on success.
bool parsePort(std::string_view text, int& port) {
  char* end = nullptr;
  const std::string value(text);
  const long parsed = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || *end != '\0' || parsed < 0 || parsed > 65535) return false;
  port = static_cast<int>(parsed);
  return true;
}

// Flags and values come in pairs, and a repeated flag keeps its last value. False means usage and
// exit code 2, for --help as well as for a mistake.
bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") return false;
    // Tested before the flag's name, so an unknown flag at the end is reported as lacking a value.
    if (i + 1 >= argc) {
      std::cerr << "fryer-server: " << flag << " needs a value\n";
      return false;
    }
    // Steps onto the value; the loop's own step then reaches the next flag. In "--port 0 --web
    // out", i goes 1, 2, 3, 4.
    const std::string_view value = argv[++i];
    if (flag == "--port") {
      if (!parsePort(value, options.port)) {
        std::cerr << "fryer-server: --port takes a number from 0 to 65535, not '" << value << "'\n";
        return false;
      }
    } else if (flag == "--content") {
      options.content = value;
    } else if (flag == "--host") {
      options.host = value;
    } else if (flag == "--web") {
      options.web = value;
    } else {
      std::cerr << "fryer-server: unknown option " << flag << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    printUsage();
    return 2;
  }
  // Block the stop signals before any server thread exists, so only sigwait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit this mask, so the listener and its workers never take a stop signal.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  if (!std::filesystem::is_directory(options.content)) {
    std::cerr << "fryer-server: content folder " << options.content << " not found\n";
    return 1;
  }
  if (!options.web.empty() && !std::filesystem::is_regular_file(options.web + "/index.html")) {
    std::cerr << "fryer-server: no index.html in the web build folder " << options.web << "\n";
    return 1;
  }
  MakerServer server(options.content);
  // Must precede `start`: request threads read the web folder without a lock.
  if (!options.web.empty()) server.serveWebBuild(options.web);
  if (!server.start(options.host, options.port)) {
    std::cerr << "fryer-server: cannot listen on " << options.host << ":" << options.port << "\n";
    return 1;
  }
  // `baseUrl` gives the bound port, so with --port 0 this line tells which one was picked; endl
  // flushes it at once, even into a pipe.
  std::cout << "fryer-server: serving " << options.content << " at " << server.baseUrl()
            << std::endl;
  if (!options.web.empty()) {
    std::cout << "fryer-server: the game is at " << server.baseUrl() << "/" << std::endl;
  }
  int received = 0;
  // The main thread sleeps here while the server's threads answer. A signal that came during
  // startup is still pending and ends the wait at once.
  sigwait(&stopSignals, &received);
  server.stop();
  std::cout << "fryer-server: stopped" << std::endl;
  return 0;
}
