#pragma once

/// The custom events that keep the endless item lists from reacting while something covers them.
namespace game::notifications {

constexpr const char* ignoreAllTouch = "CSIgnoreAllTouchNotification";
constexpr const char* cancelIgnoreAllTouch = "CSCancelIgnoreAllTouchNotification";
constexpr const char* ignoreTouchOnce = "CSIgnoreTouchOnceNotification";

} // namespace game::notifications
