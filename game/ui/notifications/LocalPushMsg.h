#pragma once

namespace LocalPushMsg {

/// Appends the reminders of this start to the SDK's list; the SDK's start-up hands them to the device.
void RegistMobileNotifications();

} // namespace LocalPushMsg
