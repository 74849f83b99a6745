/*
 * Feeds touches, wheel notches and programmed scrolls into one `ScrollAxis` and moves the inner
 * container to the offset it yields. Touch handlers follow a single tracked finger, which either
 * holds stopped content, presses, or drags once it has moved far enough. `update` advances the
 * axis each frame, `showOffset` carries the result to the container, the bar and the Scrolled
 * event, and `noteRest` turns the change from motion to rest into one Settled event.
 */
#include "engine/scroll_view.h"

#include "engine/director.h"
#include "scroll_axis.h"
#include "scroll_bar.h"
#include "velocity_tracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Over the content: the bar, and above it the node whose listeners hear touches first.
constexpr int kScrollBarZ = std::numeric_limits<int>::max() - 1;
constexpr int kCatcherZ = std::numeric_limits<int>::max();

// An edge stretches at most this share of the view's length.
constexpr float kStretchShare = 0.5f;

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction)
    : direction_(direction),
      axis_(std::make_unique<ScrollAxis>()),
      tracker_(std::make_unique<VelocityTracker>()) {
  setClippingEnabled(true);
  container_ = &add(Node::create());
  bar_ = &add(std::make_unique<ScrollBar>(), kScrollBarZ);
  catcher_ = &add(Node::create(), kCatcherZ);
  // Two listeners on the catcher, asked in this order: the first swallows a touch that lands
  // on running content (it only stops it), the second shares a touch with the buttons below.
  TouchDispatcher& touches = Director::instance().touchDispatcher();
  grabListener_ = touches.addWithSceneGraphPriority(makeListener(true), *catcher_);
  pressListener_ = touches.addWithSceneGraphPriority(makeListener(false), *catcher_);
  // Has to follow the three `add` calls, since `resize` works on the container, the catcher and,
  // when the content moves, the bar.
  resize(viewSize, viewSize);  // the start in view: the top, or the left end
  scheduleUpdate();
}

// The listeners' callbacks capture a bare `this`, so they must be gone from the dispatcher before
// the view is.
ScrollView::~ScrollView() {
  TouchDispatcher& touches = Director::instance().touchDispatcher();
  touches.remove(grabListener_);
  touches.remove(pressListener_);
}

TouchListener ScrollView::makeListener(bool grabsMovingContent) {
  TouchListener listener;
  listener.swallowTouches = grabsMovingContent;
  listener.onTouchBegan = [this, grabsMovingContent](const Touch& t) {
    return touchBegan(t, grabsMovingContent);
  };
  listener.onTouchMoved = [this](const Touch& t) { touchMoved(t); };
  listener.onTouchEnded = [this](const Touch& t) { touchEnded(t, false); };
  listener.onTouchCancelled = [this](const Touch& t) { touchEnded(t, true); };
  // Only one of the two listeners takes the wheel, so a notch is not handled twice.
  if (grabsMovingContent) {
    listener.onWheel = [this](Vec2 point, Vec2 notches) { return wheelAt(point, notches); };
  }
  return listener;
}

// --- View and content -----------------------------------------------------------------------

void ScrollView::setContentSize(Size viewSize) { resize(viewSize, innerContainerSize()); }

void ScrollView::setInnerContainerSize(Size size) { resize(contentSize(), size); }

Size ScrollView::innerContainerSize() const { return container_->contentSize(); }

// The offset is the container's position, from view length minus inner length up to 0. A vertical
// view of 300 over content of 1000 has bounds -700 to 0; scrolled 200 from the top it sits at
// -500. If the content grows to 1200, the lower bound becomes -900 and the offset -700, still 200
// from the top. The distance must be read before the bounds change.
void ScrollView::resize(Size viewSize, Size innerSize) {
  const bool vertical = direction_ == ScrollDirection::Vertical;
  // Distance scrolled from the start (the top, or the left end), kept across the change.
  const float fromStart = vertical ? axis_->offset() - axis_->lower() : -axis_->offset();

  Node::setContentSize(viewSize);
  catcher_->setContentSize(viewSize);
  // Content is never smaller than the view, which keeps the lower bound at or below 0.
  innerSize = {std::max(innerSize.width, viewSize.width),
               std::max(innerSize.height, viewSize.height)};
  container_->setContentSize(innerSize);
  const float lower =
      vertical ? viewSize.height - innerSize.height : viewSize.width - innerSize.width;
  axis_->setBounds(lower, 0);
  // `viewLength` reads the size set on the node above, so this cannot move ahead of it.
  axis_->setStretchLimit(viewLength() * kStretchShare);
  // `setBounds` leaves the offset alone; this jump brings it inside and also ends a running fling
  // or ease. The next `noteRest` then reports the stop.
  axis_->jumpTo(vertical ? lower + fromStart : -fromStart);
  if (dragging_) axis_->beginDrag();
  showOffset();
}

float ScrollView::viewLength() const {
  return direction_ == ScrollDirection::Vertical ? contentSize().height : contentSize().width;
}

float ScrollView::along(Vec2 v) const {
  return direction_ == ScrollDirection::Vertical ? v.y : v.x;
}

// Measured in the view's space and not the container's, because the container itself moves under
// the finger.
float ScrollView::fingerAlong(Vec2 world) const { return along(convertToNodeSpace(world)); }

// --- Behaviour ------------------------------------------------------------------------------

void ScrollView::setBounceEnabled(bool on) { axis_->setBounceEnabled(on); }
bool ScrollView::isBounceEnabled() const { return axis_->isBounceEnabled(); }
void ScrollView::setInertiaEnabled(bool on) { axis_->setInertiaEnabled(on); }
bool ScrollView::isInertiaEnabled() const { return axis_->isInertiaEnabled(); }

void ScrollView::setScrollBarEnabled(bool on) {
  scrollBarEnabled_ = on;
  bar_->setVisible(on);
}

bool ScrollView::isScrollBarEnabled() const { return scrollBarEnabled_; }

void ScrollView::setTouchEnabled(bool on) {
  touchEnabled_ = on;
  // A finger that is down is dropped at once, and its later events no longer match the tracked
  // touch.
  if (!on) letGo();
}

// --- Position -------------------------------------------------------------------------------

Vec2 ScrollView::innerContainerPosition() const { return container_->position(); }

float ScrollView::offset() const { return axis_->offset(); }

bool ScrollView::isMoving() const { return axis_->isMoving(); }

void ScrollView::setInnerContainerPosition(Vec2 position) { moveTo(along(position), 0); }

void ScrollView::scrollTo(Vec2 position, float seconds) { moveTo(along(position), seconds); }

// In a vertical view the lower bound shows the start and the upper one the end; in a horizontal
// view it is the other way round. Calls meant for the other direction do nothing.
void ScrollView::scrollToTop(float seconds) {
  if (direction_ == ScrollDirection::Vertical) moveTo(axis_->lower(), seconds);
}

void ScrollView::scrollToBottom(float seconds) {
  if (direction_ == ScrollDirection::Vertical) moveTo(axis_->upper(), seconds);
}

void ScrollView::scrollToLeft(float seconds) {
  if (direction_ == ScrollDirection::Horizontal) moveTo(axis_->upper(), seconds);
}

void ScrollView::scrollToRight(float seconds) {
  if (direction_ == ScrollDirection::Horizontal) moveTo(axis_->lower(), seconds);
}

// With bounds -700 to 0, 25 percent is -525 in a vertical view and -175 in a horizontal one.
void ScrollView::scrollToPercent(float percent, float seconds) {
  const float share = std::clamp(percent, 0.0f, 100.0f) / 100;
  const float span = axis_->upper() - axis_->lower();
  moveTo(direction_ == ScrollDirection::Vertical ? axis_->lower() + span * share
                                                 : axis_->upper() - span * share,
         seconds);
}

float ScrollView::scrolledPercent() const {
  const float span = axis_->upper() - axis_->lower();
  // Content that fits the view has no span to divide by and counts as unscrolled. Beyond that, the
  // clamp below keeps a stretched edge at 0 or 100.
  if (span <= 0) return 0;
  const float scrolled = direction_ == ScrollDirection::Vertical ? axis_->offset() - axis_->lower()
                                                                 : axis_->upper() - axis_->offset();
  return std::clamp(scrolled / span, 0.0f, 1.0f) * 100;
}

void ScrollView::stopScrolling() {
  if (!axis_->isMoving()) return;
  // Unlike `ScrollAxis::stop`, the jump clamps, so content caught past an edge snaps back to it.
  axis_->jumpTo(axis_->offset());
  showOffset();
  settleNow();
}

bool ScrollView::scrollByWheel(float notchesTowardEnd) {
  // False means there is nothing to scroll. At the end of longer content the result is still true,
  // though the offset stays.
  if (axis_->upper() <= axis_->lower() || notchesTowardEnd == 0) return false;
  const float step = notchesTowardEnd * kWheelStep;
  moveTo(axis_->clamp(direction_ == ScrollDirection::Vertical ? offset() + step : offset() - step),
         0);
  return true;
}

void ScrollView::moveTo(float offset, float seconds) {
  if (dragging_ || holding_) seconds = 0;  // the finger keeps hold: only a jump makes sense
  axis_->animateTo(offset, seconds);
  // Rebases the drag on the new offset, so the finger's next delta continues from there.
  if (dragging_) axis_->beginDrag();
  showOffset();
  // A jump reports Settled right away, even if the offset was already at the target; an eased move
  // leaves that to `noteRest` when it ends.
  if (!axis_->isMoving()) {
    settleNow();
  } else {
    resting_ = false;
  }
}

void ScrollView::onDragReleased(float velocity) { axis_->release(velocity); }

void ScrollView::onSettled() { emit(ScrollEvent::Settled); }

void ScrollView::settleNow() {
  // Set before the event goes out: a callback that starts a new scroll clears the flag in
  // `moveTo`, and that must not be overwritten.
  resting_ = true;
  onSettled();
}

// `resting_` remembers that the rest was already reported, so idle frames do not repeat Settled.
void ScrollView::noteRest() {
  const bool resting = !dragging_ && !holding_ && !axis_->isMoving();
  if (resting && !resting_) {
    settleNow();
  } else if (!resting) {
    resting_ = false;
  }
}

// --- Frames ---------------------------------------------------------------------------------

void ScrollView::update(float dt) {
  // This clock stamps the finger samples, so touches handled between two updates share one time.
  clock_ += dt;
  axis_->step(dt);
  showOffset();
  // Comes after the new offset is shown, so a Settled callback sees the container in its final
  // place.
  noteRest();
  bar_->advance(dt, dragging_ || holding_ || axis_->isMoving());
}

void ScrollView::onExit() {
  // Touches of a view out of the scene are no longer delivered: let go of the one held.
  letGo();
  Node::onExit();
}

void ScrollView::letGo() {
  if (!trackedTouch_) return;
  trackedTouch_.reset();
  const bool held = dragging_ || holding_;
  dragging_ = holding_ = false;
  // Zero speed means no fling, only the return if the content is past an edge. A finger that was
  // merely pressing leaves the axis alone.
  if (held) onDragReleased(0);
  noteRest();
}

void ScrollView::showOffset() {
  // A horizontal view lines up the tops: content 50 points taller than the view sits at y = -50.
  const Vec2 at = direction_ == ScrollDirection::Vertical
                      ? Vec2{0, axis_->offset()}
                      : Vec2{axis_->offset(), contentSize().height - innerContainerSize().height};
  // Keeps Scrolled to real changes of position, although this runs every frame.
  if (at == container_->position()) return;
  container_->setPosition(at);
  placeScrollBar();
  emit(ScrollEvent::Scrolled);
}

void ScrollView::placeScrollBar() {
  const float inner = along({innerContainerSize().width, innerContainerSize().height});
  // The guard avoids dividing by zero for an empty view; 300 points of 1000 give a share of 0.3.
  bar_->place(contentSize(), direction_ == ScrollDirection::Vertical,
              inner > 0 ? viewLength() / inner : 1, scrolledPercent() / 100);
}

void ScrollView::emit(ScrollEvent event) {
  if (!callback_) return;
  // Copied: the callback may replace itself.
  EventCallback callback = callback_;
  callback(*this, event);
}

// --- Touches --------------------------------------------------------------------------------

bool ScrollView::wheelAt(Vec2 point, Vec2 notches) {
  if (!touchEnabled_ || trackedTouch_ || !catcher_->hitTest(point)) return false;
  // A wheel turned toward the user brings in what lies below, or to the right.
  const float towardEnd =
      direction_ == ScrollDirection::Vertical ? -notches.y : notches.x - notches.y;
  // A horizontal view heeds both wheel axes: notches of {0, -1} give 1 toward the end, so a plain
  // wheel scrolls it too.
  return scrollByWheel(towardEnd);
}

bool ScrollView::touchBegan(const Touch& touch, bool grabsMovingContent) {
  // The comparison lets the grabbing listener answer only for running content and the pressing one
  // only otherwise. Once one has claimed a finger, `trackedTouch_` turns the other away, even
  // though the content has stopped by then.
  if (!touchEnabled_ || trackedTouch_ || grabsMovingContent != contentRuns()) return false;
  if (!catcher_->hitTest(touch.location)) return false;
  trackedTouch_ = touch.id;
  // Remembered because `startDrag` must name the claiming listener when it takes the touch over.
  claimedBy_ = grabsMovingContent ? grabListener_ : pressListener_;
  dragging_ = false;
  // A grab counts as holding, which delays Settled and keeps the bar shown until the finger lifts
  // or drags.
  holding_ = grabsMovingContent;
  axis_->stop();  // moving content stops under the finger
  tracker_->reset();
  tracker_->add(clock_, fingerAlong(touch.location));
  return true;
}

// The slow tail of a fling does not count as running, so a tap then still reaches the buttons.
bool ScrollView::contentRuns() const {
  return axis_->isEasing() || axis_->flingSpeed() > kGrabSpeed;
}

void ScrollView::touchMoved(const Touch& touch) {
  if (touch.id != trackedTouch_) return;
  tracker_->add(clock_, fingerAlong(touch.location));
  if (dragging_) {
    axis_->dragBy(fingerAlong(touch.location) - fingerAlong(touch.previousLocation));
  } else {
    // The distance covers both axes, so moving across the scroll direction starts a drag as well.
    if (distance(touch.location, touch.startLocation) <= kDragThreshold) return;
    startDrag(touch);
    // Counted from where the finger landed, so the distance covered below the threshold is not
    // lost; later moves add only their own delta.
    axis_->dragBy(fingerAlong(touch.location) - fingerAlong(touch.startLocation));
  }
  showOffset();
}

void ScrollView::startDrag(const Touch& touch) {
  // Set before the event, so a scroll requested by the callback becomes a jump that keeps the drag
  // going.
  dragging_ = true;
  holding_ = false;
  resting_ = false;
  axis_->beginDrag();
  // The presses of the buttons below are cancelled: this touch is a scroll now.
  Director::instance().touchDispatcher().takeOver(touch.id, claimedBy_);
  emit(ScrollEvent::DragBegan);
}

void ScrollView::touchEnded(const Touch& touch, bool cancelled) {
  if (touch.id != trackedTouch_) return;
  trackedTouch_.reset();
  const bool wasDragging = dragging_;
  const bool wasHolding = holding_;
  // Cleared before any event, so a DragEnded callback can start an eased scroll, which `moveTo`
  // would otherwise turn into a jump.
  dragging_ = holding_ = false;
  if (wasDragging) {
    axis_->dragBy(fingerAlong(touch.location) - fingerAlong(touch.previousLocation));
    // The last move and sample go in before the speed is read. A cancelled touch gets no fling.
    tracker_->add(clock_, fingerAlong(touch.location));
    showOffset();
    onDragReleased(cancelled ? 0 : tracker_->velocity(clock_));
    // Follows the release, so the callback can tell from `isMoving` whether the content runs on.
    // Settled can only come after it, from `noteRest`.
    emit(ScrollEvent::DragEnded);
  } else if (wasHolding) {
    // Content grabbed past an edge and let go without a drag still has to ease back.
    onDragReleased(0);
  }
  noteRest();
}

}  // namespace engine
