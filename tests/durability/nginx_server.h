#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

/// nginx running the deployment's own configuration (deploy/nginx.conf) on a free loopback
/// port, from a scratch prefix holding a copy of the server's content.
class NginxServer {
 public:
  NginxServer() = default;
  /// Stops nginx and removes the prefix.
  ~NginxServer();
  NginxServer(const NginxServer&) = delete;
  NginxServer& operator=(const NginxServer&) = delete;

  static bool isInstalled();
  /// Starts nginx and waits until it answers; false with `why` set when it does not.
  bool start(const std::filesystem::path& config, const std::filesystem::path& content,
             std::string& why);
  int port() const { return port_; }

 private:
  std::filesystem::path prefix_;
  int port_ = 0;
  pid_t pid_ = -1;
};
