// fryer-server: the maker's server on its own, for players on other machines or a local test.
#include "server/maker_server.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Runs the maker's server as a process of its own until it is told to stop. The command line is
// read into one Options value, which the later steps check and, for the transfer storage,
// complete. The web build and the transfer service are attached before the server starts, as
// MakerServer requires. From then on the server's own threads answer requests while the main
// thread sleeps waiting for SIGINT or SIGTERM. The process exits with 2 when the usage text was
// shown, 1 when startup failed and 0 after a requested stop.
struct Options {
  std::string host = "127.0.0.1";
  int port = 8080;
  std::string content = FRYER_SERVER_CONTENT_DIR;
  std::string web;
  // Empty means the folder from defaultDataFolder, chosen later in serveTransfers; not used when a
  // PostgreSQL string is given.
  std::string data;
  MakerServer::TransferStorage transfers;
};

// $XDG_DATA_HOME/fryer-server, else ~/.local/share/fryer-server, else the working folder's.
std::string defaultDataFolder() {
  // A variable that is set but empty counts as unset; otherwise the result would be
  // "/fryer-server" at the file system's root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/fryer-server";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.local/share/fryer-server";
  }
  return "fryer-server-data";
}

void printUsage() {
  std::cerr << "usage: fryer-server [--port N] [--content DIR] [--host ADDRESS] [--web DIR]\n"
               "  --port N         port to listen on (default 8080; 0 picks a free one)\n"
               "  --content DIR    folder with the pages and the ticker file\n"
               "  --host ADDRESS   address to listen on (default 127.0.0.1)\n"
               "  --web DIR        also serve the game's browser build from DIR at /\n"
               "  --data DIR       the server's data folder: the transfer codes' SQLite file\n"
               "                   (default $XDG_DATA_HOME/fryer-server)\n"
               "  --transfer-postgres CONNINFO\n"
               "                   keep the transfer codes in PostgreSQL (a libpq connection\n"
               "                   string) instead of the data folder\n"
               "  --behind-proxy yes|no\n"
               "                   take the player's address from nginx's X-Real-IP header\n"
               "  --transfer-cost test|normal\n"
               "                   Argon2id cost of the transfer passwords (test: the least,\n"
               "                   for test runs only)\n"
               "  --transfer-tries N\n"
               "                   password tries an address may make in 15 minutes (30)\n";
}

// Writes `port` only on success, so a refused value leaves the default in place. The text is
// copied because strtol needs a terminated string, which a string_view does not promise.
bool parsePort(std::string_view text, int& port) {
  char* end = nullptr;
  const std::string value(text);
  const long parsed = std::strtol(value.c_str(), &end, 10);
  // Empty text needs its own test, since strtol reads it as 0 and stops at the terminator. "80a"
  // fails because `end` stops at the "a", and a number too big for long is clamped to the largest
  // one, which the upper bound refuses.
  if (value.empty() || *end != '\0' || parsed < 0 || parsed > 65535) return false;
  port = static_cast<int>(parsed);
  return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") return false;
    // Every flag except help takes a value, so this is tested before the flag's name is and keeps
    // `++i` below inside argv.
    if (i + 1 >= argc) {
      std::cerr << "fryer-server: " << flag << " needs a value\n";
      return false;
    }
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
    } else if (flag == "--data") {
      options.data = value;
    } else if (flag == "--transfer-postgres") {
      options.transfers.postgres = value;
    } else if (flag == "--behind-proxy" && (value == "yes" || value == "no")) {
      options.transfers.addressFromProxy = value == "yes";
    } else if (flag == "--transfer-cost" && (value == "test" || value == "normal")) {
      if (value == "test") options.transfers.cost = PasswordHasher::kTestCost;
    } else if (flag == "--transfer-tries") {
      int tries = 0;
      // The port parser doubles as the number reader here, so the accepted range is 1 to 65535.
      if (!parsePort(value, tries) || tries == 0) {
        std::cerr << "fryer-server: --transfer-tries takes a positive number\n";
        return false;
      }
      options.transfers.triesPerAddress = tries;
    } else {
      std::cerr << "fryer-server: unknown option " << flag << "\n";
      return false;
    }
  }
  return true;
}

// Must run before the server starts. A PostgreSQL string takes precedence over the data folder,
// and then no folder is created.
bool serveTransfers(MakerServer& server, Options& options) {
  if (options.transfers.postgres.empty()) {
    const std::string folder = options.data.empty() ? defaultDataFolder() : options.data;
    std::error_code error;
    // With an error_code a failure does not throw; an existing folder is no error.
    std::filesystem::create_directories(folder, error);
    options.transfers.sqliteFile = std::filesystem::path(folder) / "transfers.sqlite";
  }
  std::string why;
  if (!server.serveTransfers(options.transfers, why)) {
    std::cerr << "fryer-server: the transfer service cannot start: " << why << "\n";
    return false;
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
  if (!options.web.empty()) server.serveWebBuild(options.web);
  if (!serveTransfers(server, options)) return 1;
  if (!server.start(options.host, options.port)) {
    std::cerr << "fryer-server: cannot listen on " << options.host << ":" << options.port << "\n";
    return 1;
  }
  // The address comes from the server, not the options, so that with port 0 it shows the port
  // really bound. The endl flushes it at once, before the long wait below.
  std::cout << "fryer-server: serving " << options.content << " at " << server.baseUrl()
            << std::endl;
  if (!options.web.empty()) {
    std::cout << "fryer-server: the game is at " << server.baseUrl() << "/" << std::endl;
  }
  int received = 0;
  // A stop signal that arrived during startup stays pending while blocked, so this returns at once
  // for it.
  sigwait(&stopSignals, &received);
  server.stop();
  std::cout << "fryer-server: stopped" << std::endl;
  return 0;
}
