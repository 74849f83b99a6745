#pragma once

#include "engine/director.h"
#include "engine/touch_dispatcher.h"

#include <utility>

namespace engine {

/// Ties to `widget` a swallowing listener that hands every phase of a touch it claims to the
/// widget's own handlers; `began` decides the claim. The widget removes the returned listener
/// when it goes.
template <class Widget>
ListenerId claimWidgetTouches(Widget& widget, bool (Widget::*began)(const Touch&),
                              void (Widget::*moved)(const Touch&),
                              void (Widget::*ended)(const Touch&), void (Widget::*cancelled)()) {
  TouchListener listener;
  listener.swallowTouches = true;
  listener.onTouchBegan = [&widget, began](const Touch& t) { return (widget.*began)(t); };
  listener.onTouchMoved = [&widget, moved](const Touch& t) { (widget.*moved)(t); };
  listener.onTouchEnded = [&widget, ended](const Touch& t) { (widget.*ended)(t); };
  listener.onTouchCancelled = [&widget, cancelled](const Touch&) { (widget.*cancelled)(); };
  return Director::instance().touchDispatcher().addWithSceneGraphPriority(std::move(listener),
                                                                          widget);
}

}  // namespace engine
