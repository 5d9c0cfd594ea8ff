#pragma once

#include "engine/core/DateTime.h"
#include "sdk/Prelude.h"

namespace Orvanta {
namespace Core {

struct NotificationMessage {
    std::string title;
    std::string msg;
    /// When it fires, in local time.
    DateTime tm;
};

/// Schedules the game's local notifications.
class MobileNotificationRegister {
public:
    /// Asks for the permission, at most once for each installation.
    static void Initilize();
    /// Replaces all of the application's notifications by the list.
    static void RegistMobileNotification();
    static void CancelAllNotifications();
    static void RegistNotification_Device(const std::string& title, const std::string& msg, DateTime time);
    static void RegistNotification_Android(const std::string& title, const std::string& msg, DateTime time);
    static void PrintLog(std::string_view function, std::string_view text);

    static inline std::vector<NotificationMessage> notificationMessageList;
    static inline bool isInitialized = true;
};

} // namespace Core

using Core::MobileNotificationRegister;
using Core::NotificationMessage;

} // namespace Orvanta
