#include "network_probe.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace desktop_host {
namespace {

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

/// Drives the connection until it is made, fails or times out, or `cancel` calls it off; the
/// multi interface, because its wakeup ends a wait on a silent server at once (a progress
/// callback is only asked about once a second).
bool connects(CURLM* multi, CheckCancel& cancel) {
  int running = 1;
  while (!cancel.cancelled()) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) return false;
    if (running == 0) break;
    if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) return false;
  }
  if (running != 0) return false;
  int left = 0;
  const CURLMsg* message = curl_multi_info_read(multi, &left);
  return message != nullptr && message->msg == CURLMSG_DONE && message->data.result == CURLE_OK;
}

}  // namespace

void prepareServerChecks() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool serverReachable(const std::string& url, long timeoutMs, CheckCancel& cancel) {
  if (url.empty()) return false;
  EasyHandle easy(curl_easy_init(), curl_easy_cleanup);
  MultiHandle multi(curl_multi_init(), curl_multi_cleanup);
  if (!easy || !multi) return false;
  curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  if (curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) return false;
  cancel.setWake([handle = multi.get()] { curl_multi_wakeup(handle); });
  const bool reachable = connects(multi.get(), cancel);
  cancel.setWake(nullptr);
  curl_multi_remove_handle(multi.get(), easy.get());
  return reachable;
}

std::future<void> checkInBackground(std::function<void()> check) {
  return std::async(std::launch::async, std::move(check));
}

}  // namespace desktop_host
