/*
 * Holds one replaceable callback that joins the asking screen to whoever answers; while it is
 * empty a request does nothing.
 */
#include "screen_kit/app_requests.h"

#include <utility>

namespace app_requests {
namespace {

std::function<void()>& startAnewAnswer() {
  static std::function<void()> answer;
  return answer;
}

}  // namespace

void startAnewAfterMove() {
  if (startAnewAnswer()) startAnewAnswer()();
}

void answerStartAnewAfterMove(std::function<void()> answer) {
  startAnewAnswer() = std::move(answer);
}

}  // namespace app_requests
