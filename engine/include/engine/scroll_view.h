#pragma once

#include "engine/node.h"
#include "engine/touch_dispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class ScrollAxis;
class ScrollBar;
class VelocityTracker;

enum class ScrollDirection { Vertical, Horizontal };

/// What a scroll view tells its event callback.
enum class ScrollEvent {
  DragBegan,  ///< a touch moved far enough to scroll; presses below it were cancelled
  Scrolled,   ///< the inner container moved
  DragEnded,  ///< the dragging finger lifted or its touch was cancelled
  Settled,    ///< the inner container came to rest: a fling, return or eased scroll ended,
              ///< or a jump put it somewhere
};

/// A view rectangle (its content size; anchor at the bottom left) onto a larger inner container
/// that a finger drags along one axis. Children go into `innerContainer()`, in its space.
///
/// Touch: the view hears a touch that begins inside its rectangle before the nodes inside it,
/// and after anything drawn over it (a dialog over the view keeps its touches). A press that
/// stays within kDragThreshold points is left to the buttons below it; once the finger moves
/// farther it becomes a drag, and the buttons' presses are cancelled, so a drag never ends in a
/// tap. A touch that lands while the content moves faster than kGrabSpeed (or eases back
/// from an edge, or into place) only stops it; on slower content it stops it and presses too.
///
/// Wheel: a mouse wheel over the view scrolls it (a vertical wheel also scrolls a horizontal
/// view), unless something drawn over the view swallows touches there.
///
/// Motion: the content follows the finger; released, it flings on and slows down (inertia).
/// At an edge it stretches with resistance and springs back (bounce), or stops (no bounce).
/// The subtree is drawn and hit only inside the view rectangle.
///
/// Positions are the inner container's bottom-left corner in the view's space (design points):
/// a vertical view starts with the top of the content in view (y = view height - inner
/// height), a horizontal one with its left edge (x = 0).
class ScrollView : public Node {
 public:
  using EventCallback = std::function<void(ScrollView&, ScrollEvent)>;

  /// Points a finger travels from where it landed before a press becomes a drag.
  static constexpr float kDragThreshold = 10;
  /// Points per second above which a touch on moving content only catches it.
  static constexpr float kGrabSpeed = 100;
  /// Points one notch of a mouse wheel scrolls.
  static constexpr float kWheelStep = 60;

  explicit ScrollView(Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);
  ~ScrollView() override;
  static std::unique_ptr<ScrollView> create(Size viewSize,
                                            ScrollDirection direction = ScrollDirection::Vertical) {
    return std::make_unique<ScrollView>(viewSize, direction);
  }
  std::string className() const override { return "ScrollView"; }

  // --- View and content. ------------------------------------------------------------------
  /// The view rectangle; what is in view from the start stays in view where it can.
  void setContentSize(Size viewSize) override;
  ScrollDirection direction() const { return direction_; }
  Node& innerContainer() { return *container_; }
  const Node& innerContainer() const { return *container_; }
  /// Never smaller than the view; what is in view from the start stays in view where it can.
  void setInnerContainerSize(Size size);
  Size innerContainerSize() const;

  // --- Behaviour. -------------------------------------------------------------------------
  /// On (default): an edge stretches and springs back. Off: the content stops at the edges.
  void setBounceEnabled(bool on);
  bool isBounceEnabled() const;
  /// On (default): released content flings on. Off: it stops where the finger left it.
  void setInertiaEnabled(bool on);
  bool isInertiaEnabled() const;
  /// On (default): a thin bar shows the part in view while the content moves.
  void setScrollBarEnabled(bool on);
  bool isScrollBarEnabled() const;
  /// Off: the view ignores touches (its children still hear theirs).
  void setTouchEnabled(bool on);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }

  // --- Position. --------------------------------------------------------------------------
  Vec2 innerContainerPosition() const;
  /// Puts the inner container at `position` (clamped to the edges; only the scrolling axis
  /// counts) at once, stopping any motion.
  void setInnerContainerPosition(Vec2 position);
  /// Eases the inner container to `position` (clamped) over `seconds`; 0 jumps.
  void scrollTo(Vec2 position, float seconds = 0);
  /// Vertical views only (others ignore them): the top or the bottom of the content in view.
  void scrollToTop(float seconds = 0);
  void scrollToBottom(float seconds = 0);
  /// Horizontal views only (others ignore them): the left or the right end in view.
  void scrollToLeft(float seconds = 0);
  void scrollToRight(float seconds = 0);
  /// 0: the start (top or left) in view, 100: the end (bottom or right).
  void scrollToPercent(float percent, float seconds = 0);
  /// Where the view stands from the start (0) to the end (100); 0 when nothing scrolls.
  float scrolledPercent() const;
  /// Stops a fling or an eased scroll where it is (back inside the edges).
  void stopScrolling();
  /// A mouse wheel turned over the view, `notchesTowardEnd` toward the bottom or the right
  /// end (negative: back): the content moves kWheelStep a notch, at once, within the edges.
  /// False when there is nothing to scroll, so the turn goes on to what lies below.
  virtual bool scrollByWheel(float notchesTowardEnd);
  bool isDragging() const { return dragging_; }
  /// True while a fling, a return from an edge or an eased scroll runs.
  bool isMoving() const;

  void update(float dt) override;
  void onExit() override;

 protected:
  /// The view's rectangle size along the scrolling axis, in points.
  float viewLength() const;
  /// The inner container's position along the scrolling axis.
  float offset() const;
  /// Eases the offset to `offset` over `seconds` (0 jumps); tells `onSettled` when it lands.
  void moveTo(float offset, float seconds);
  /// A drag ended with the finger moving at `velocity` points per second along the axis
  /// (0 for a cancelled touch). The scroll view flings; page views snap.
  virtual void onDragReleased(float velocity);
  /// The inner container came to rest. Overrides call this to send the Settled event.
  virtual void onSettled();

 private:
  TouchListener makeListener(bool grabsMovingContent);
  bool touchBegan(const Touch& touch, bool grabsMovingContent);
  bool wheelAt(Vec2 point, Vec2 notches);
  /// True while a touch would only catch the content.
  bool contentRuns() const;
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch, bool cancelled);
  void startDrag(const Touch& touch);
  /// Forgets the touch held, as if it had been cancelled.
  void letGo();
  float along(Vec2 v) const;
  /// Where a finger at design point `world` is along the axis, in the view's own space.
  float fingerAlong(Vec2 world) const;
  void resize(Size viewSize, Size innerSize);
  /// Sends Settled whenever the content has just come to rest.
  void noteRest();
  void settleNow();
  /// Moves the inner container to the axis' offset; sends Scrolled when it moved.
  void showOffset();
  void placeScrollBar();
  void emit(ScrollEvent event);

  ScrollDirection direction_;
  Node* container_ = nullptr;  ///< owned as a child
  ScrollBar* bar_ = nullptr;   ///< owned as a child
  Node* catcher_ = nullptr;    ///< owned as a child: drawn over the content, hears touches first
  std::unique_ptr<ScrollAxis> axis_;
  std::unique_ptr<VelocityTracker> tracker_;
  EventCallback callback_;
  ListenerId grabListener_ = 0;
  ListenerId pressListener_ = 0;
  ListenerId claimedBy_ = 0;
  std::optional<int> trackedTouch_;
  double clock_ = 0;  ///< seconds of updates, the time base of finger speeds
  bool dragging_ = false;
  bool holding_ = false;  ///< a finger stopped moving content and has not dragged yet
  bool resting_ = true;   ///< Settled was sent for the content's current rest
  bool touchEnabled_ = true;
  bool scrollBarEnabled_ = true;
};

}  // namespace engine
