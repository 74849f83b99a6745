#pragma once

/// The custom events the start-up broadcasts to the running screen.
namespace AppEvent {

/// The game came back from the background.
inline constexpr const char* kEnterForeground = "custom_event_EnterForeground";

}  // namespace AppEvent
