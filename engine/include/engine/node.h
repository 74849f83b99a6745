#pragma once

#include "engine/geometry.h"
#include "engine/node_handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Scene;

/// A node of the scene tree. Parents own their children (unique ownership); anything that may
/// outlive a node holds a NodeHandle instead of a pointer.
///
/// Geometry: `position` is where the node's anchor point sits in its parent's node space;
/// `anchorPoint` is a fraction of `contentSize` (0.5, 0.5 = centre); scale and rotation
/// (degrees, clockwise as seen on screen) turn around the anchor point.
///
/// Update order each frame (fixed): every running action (ActionManager order), then per-frame
/// updates and timed callbacks (Scheduler order). The tree may change inside any callback;
/// a node removed there stays alive, detached, until the frame step ends.
class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

  // --- Children: z-order, then order of arrival, decides drawing and touch order. ---------
  /// Adds `child` and returns it; children with equal z keep their order of arrival.
  Node& addChild(std::unique_ptr<Node> child, int zOrder = 0);
  Node& addChild(std::unique_ptr<Node> child, int zOrder, const std::string& name);
  Node& addChild(std::unique_ptr<Node> child, int zOrder, int tag);
  /// Typed convenience: `auto& s = node.add(Sprite::create("a.png"));`.
  template <class T>
  T& add(std::unique_ptr<T> child, int zOrder = 0) {
    T& ref = *child;
    addChild(std::move(child), zOrder);
    return ref;
  }
  template <class T>
  T& add(std::unique_ptr<T> child, int zOrder, const std::string& name) {
    T& ref = *child;
    addChild(std::move(child), zOrder, name);
    return ref;
  }
  /// Detaches and destroys. Safe from inside the node's own callbacks: destruction is
  /// deferred to the end of the current frame step when the tree is being walked.
  void removeFromParent();
  void removeChild(Node& child);
  void removeChildByName(const std::string& name);
  void removeChildByTag(int tag);
  void removeAllChildren();
  /// Detaches without destroying; the caller takes ownership.
  std::unique_ptr<Node> detachFromParent();

  Node* parent() const { return parent_; }
  /// Children in z-order (then arrival). Pointers stay valid until the child is removed.
  std::vector<Node*> children() const;
  std::size_t childCount() const { return children_.size(); }
  Node* getChildByName(const std::string& name) const;
  Node* getChildByTag(int tag) const;
  /// First node in tree order (depth first, z-order) with this name, this node included.
  Node* findByName(const std::string& name);
  /// The scene this node is in, or null when detached.
  Scene* scene();
  bool isRunning() const;  ///< attached to the running scene

  /// A changed z moves the node after its new equals, as if it had just arrived.
  void setLocalZOrder(int z);
  int localZOrder() const { return zOrder_; }

  // --- Identity. --------------------------------------------------------------------------
  void setName(const std::string& name) { name_ = name; }
  const std::string& name() const { return name_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  NodeHandle handle() const { return handle_; }
  /// Class name shown in scene dumps and `expect scene` ("Node", "Sprite", "TitleScene").
  virtual std::string className() const { return "Node"; }
  /// Bare file name of the picture the node shows now ("" when it shows none); sprites,
  /// buttons and image menu items answer it, scene dumps and `img:FILE` look it up.
  virtual std::string textureName() const { return {}; }

  // --- Geometry (design points, degrees). -------------------------------------------------
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 anchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s) { contentSize_ = s; }
  Size contentSize() const { return contentSize_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  float scale() const { return scaleX_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }

  /// Node space -> parent space.
  AffineTransform nodeToParentTransform() const;
  /// Node space -> design (world) space.
  AffineTransform nodeToWorldTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  /// The node's (0,0)-(contentSize) rectangle in its parent's space (axis-aligned bounds).
  Rect boundingBox() const;
  /// True when the design point lies inside this node's content rectangle (edges included);
  /// a node without content size is never hit.
  bool hitTest(Vec2 world) const;

  // --- Look: a parent with cascading on (default) multiplies its children's opacity and
  // colour by its own displayed ones. -------------------------------------------------------
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  /// True when this node and every ancestor are visible.
  bool isVisibleInTree() const;
  void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t opacity() const { return opacity_; }
  void setColor(Color3B c) { color_ = c; }
  Color3B color() const { return color_; }
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
  /// Opacity and colour after cascading from the ancestors.
  uint8_t displayedOpacity() const;
  Color3B displayedColor() const;
  /// The subtree is drawn only inside this node's content rectangle (its design-space bounds),
  /// and no point outside that rectangle hits a node below it: scroll and page views.
  void setClippingEnabled(bool on) { clipping_ = on; }
  bool isClippingEnabled() const { return clipping_; }

  // --- Actions and schedules: owned by the node, cancelled when it goes. ------------------
  /// Runs `action` on this node and returns it (valid while it runs).
  Action& runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t numberOfRunningActions() const;
  /// Called every frame with the frame's delta (seconds) once `scheduleUpdate` was called.
  virtual void update(float dt);
  void scheduleUpdate();
  void unscheduleUpdate();
  /// Calls `callback` every `interval` seconds (0: every frame), `repeat` extra times after
  /// the first (-1: forever), first after `delay`. A key reschedules or unschedules it.
  void schedule(std::function<void(float)> callback, float interval, const std::string& key,
                int repeat = -1, float delay = 0);
  /// One call after `delay` seconds.
  void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAll();
  /// Pauses this node's actions, schedules and touch listeners (not its children's). A node
  /// outside the running scene is held paused as well; entering resumes it unless paused here.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // --- Frame hooks for the engine (called by the director). -------------------------------
  /// Called when the node enters / leaves the running scene; overrides must call these.
  virtual void onEnter();
  virtual void onExit();
  /// Draws this node only (not children), with its world transform and cascaded look.
  virtual void draw(Renderer& renderer, const AffineTransform& toDesign);
  /// Draws this node and its subtree: children with negative z, the node, then the others.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToDesign);

 private:
  friend class NodeRegistry;
  std::unique_ptr<Node> takeChild(Node& child);
  void insertSorted(std::unique_ptr<Node> child);
  /// Tells the action manager and scheduler whether this node may run now.
  void applyPauseState();
  /// Drops this node's actions and schedules (it is going).
  void releaseActionsAndSchedules();
  // Implementation fields live below; see node.cpp for their invariants.
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::string name_;
  int tag_ = -1;
  int zOrder_ = 0;
  uint64_t arrival_ = 0;
  NodeHandle handle_;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = true;
  bool cascadeColor_ = true;
  bool clipping_ = false;
  bool paused_ = false;
  bool running_ = false;
};

}  // namespace engine
