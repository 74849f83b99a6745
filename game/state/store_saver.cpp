/*
 * Commits the shared store when a frame ends and keeps the player informed while that fails.
 * `attach` has the director call `frameEnded`, which spaces out the retries and leaves the work to
 * `save`; `saveBeforeQuitting` is the separate path for a quit. Both paths share `told_` and
 * `toldAtQuit_`, which decide whether a notice is due, and a successful commit on either path
 * clears them.
 */
#include "state/store_saver.h"

#include "engine/action_composite.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kv_store.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/log.h"
#include "state/store_problem_texts.h"

#include <string>

namespace {

constexpr const char* kTag = "StoreSaver";
constexpr engine::Size kNoticeSize{640, 190};
constexpr float kTextWidth = 600;
constexpr float kTextSize = 22;
constexpr engine::Color4B kNoticeColour{0, 0, 0, 210};
/// Over the placeholders of the host's panels, which share the overlay.
constexpr int kNoticeZOrder = 1000;

}  // namespace

StoreSaver::~StoreSaver() { detach(); }

void StoreSaver::attach() {
  // Attaching twice must not leave two observers, of which only the newer could be removed.
  detach();
  observer_ = engine::Director::instance().addFrameEndObserver([this] { frameEnded(); });
}

void StoreSaver::detach() {
  if (observer_) engine::Director::instance().removeFrameEndObserver(*observer_);
  observer_.reset();
}

void StoreSaver::frameEnded() {
  const uint64_t frame = engine::Director::instance().frameCount();
  // After a failure at frame 100 the next try is at 115, and frames 101 to 114 return here.
  // Without a failure `nextTry_` is ignored and each frame saves. A direct call of `save` does not
  // wait.
  if (failedTries_ > 0 && frame < nextTry_) return;
  save();
  nextTry_ = frame + kRetryFrames;
}

engine::StoreProblem StoreSaver::lastProblem() const {
  const engine::KvStore& store = engine::KvStore::shared();
  // A commit can fail with no problem recorded by the store; the callers still need something to
  // show.
  return store.problem().value_or(
      engine::StoreProblem{engine::StoreProblem::Kind::Failed, store.path(), "not open"});
}

bool StoreSaver::save() {
  engine::KvStore& store = engine::KvStore::shared();
  if (store.commit()) {
    if (told_) tellSaved();
    failedTries_ = 0;
    told_ = false;
    toldAtQuit_ = false;
    return true;
  }
  ++failedTries_;
  const engine::StoreProblem problem = lastProblem();
  // Any problem but a busy file is told at its first failure. A file busy from frame 0 is tried at
  // 0, 15, 30 and so on, and the twelfth try, at 165, is the one told.
  const bool lasting =
      problem.kind != engine::StoreProblem::Kind::Busy || failedTries_ >= kBusyPatience;
  if (!told_ && lasting) tellNotSaved(problem, StoreProblemText::kTryingAgain);
  return false;
}

bool StoreSaver::saveBeforeQuitting() {
  engine::KvStore& store = engine::KvStore::shared();
  if (store.commitWaiting()) {
    if (told_) engine::log(kTag, "the game's changes are saved again");
    told_ = toldAtQuit_ = false;
    return true;
  }
  // This is the second quit since the warning, with no successful save between them, so the
  // changes are given up. A save that succeeds clears the flag, and a later failure is then warned
  // about afresh.
  if (toldAtQuit_) {
    engine::log(kTag, "ending with changes that were not saved: " + lastProblem().describe());
    return true;
  }
  toldAtQuit_ = true;
  tellNotSaved(lastProblem(), StoreProblemText::kNotSavedAtQuit);
  return false;
}

void StoreSaver::tellNotSaved(const engine::StoreProblem& problem, const char* whatNow) {
  told_ = true;
  engine::log(kTag, "the game's changes are not saved, trying again: " + problem.describe());
  // The warning at a quit may follow an ordinary notice; the old one goes so that they do not lie
  // on top of each other.
  if (engine::Node* old = notice_.get()) old->removeFromParent();
  engine::Director& director = engine::Director::instance();
  auto& notice = director.overlay().add(engine::LayerColor::create(kNoticeColour, kNoticeSize),
                                        kNoticeZOrder, kNoticeName);
  notice.setPosition(0, director.designSize().height - kNoticeSize.height);
  const std::string text = std::string(StoreProblemText::kNotSaved) + "\n" +
                           StoreProblemText::reason(problem.kind) + "\n" + whatNow + "\n" +
                           problem.path;
  auto& label = notice.add(engine::Label::createWithTTF(
      text, StoreProblemText::kFont, kTextSize, {kTextWidth, 0}, engine::TextAlign::Center));
  label.setPosition(kNoticeSize.width / 2, kNoticeSize.height / 2);
  notice_ = notice.handle();
  text_ = label.handle();
}

void StoreSaver::tellSaved() {
  engine::log(kTag, "the game's changes are saved again");
  engine::Node* notice = notice_.get();
  // The handle yields null once the notice's node is gone, and then there is nothing to update.
  if (notice == nullptr) return;
  if (auto* text = text_.as<engine::Label>()) text->setString(StoreProblemText::kSavedAgain);
  notice->runAction(engine::Sequence::create(engine::DelayTime::create(kSavedNoticeSeconds),
                                             engine::RemoveSelf::create()));
}
