#include "network_probe.h"

#include <curl/curl.h>

#include <memory>
#include <thread>

namespace desktop_host {

bool serverReachable(const std::string& url, long timeoutMs) {
  if (url.empty()) return false;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return false;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  return curl_easy_perform(curl.get()) == CURLE_OK;
}

// Detached: a check still connecting when the program ends must not hold up its exit.
void checkInBackground(std::function<void()> check) { std::thread(std::move(check)).detach(); }

}  // namespace desktop_host
