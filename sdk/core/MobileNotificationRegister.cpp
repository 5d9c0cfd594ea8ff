/*
 * Asks for the Android notification permission and hands a list of messages to the notification
 * service. RegistMobileNotification cancels what exists, then passes each entry through
 * RegistNotification_Device to RegistNotification_Android, which sends it. The public static list
 * is the input: it has to be filled before that call and is not emptied by it.
 */
#include "sdk/core/MobileNotificationRegister.h"

#include "engine/platform/Preferences.h"
#include "services/notifications/Notifications.h"

namespace Orvanta::Core {
namespace {

namespace Notifications = Services::Notifications;

constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* RequestedKey = "request_noti";
constexpr const char* ChannelId = "game_channel0";

} // namespace

void MobileNotificationRegister::Initilize()
{
    PrintLog(__func__, "Begin");
    if (Notifications::HasPermission(Permission)) {
        PrintLog(__func__, "Has Permission True");
    } else if (Preferences::GetInt(RequestedKey) == 0) {
        // The mark is set before the request, so a refusal or an unanswered dialog does not lead
        // to a second one.
        Preferences::SetInt(RequestedKey, 1);
        Notifications::RequestPermission(Permission);
        PrintLog(__func__, "Request");
    } else {
        PrintLog(__func__, "Already Requested");
    }
    PrintLog(__func__, "End");
}

void MobileNotificationRegister::RegistMobileNotification()
{
    PrintLog(__func__, "Begin");
    // Without this, a second call would schedule every message again. With an empty list the call
    // only clears.
    CancelAllNotifications();
    for (const NotificationMessage& message : notificationMessageList)
        RegistNotification_Device(message.title, message.msg, message.tm);
    PrintLog(__func__, "End");
}

void MobileNotificationRegister::CancelAllNotifications()
{
    PrintLog(__func__, "Begin");
    Notifications::CancelAllDisplayed();
    Notifications::CancelAllScheduled();
    Notifications::CancelAll();
    PrintLog(__func__, "End");
}

void MobileNotificationRegister::RegistNotification_Device(const std::string& title, const std::string& msg,
                                                           DateTime time)
{
    PrintLog(__func__, fmt::format("Begin. title: {},  msg: {},  time: {}", title, msg, time.ToString()));
    RegistNotification_Android(title, msg, time);
    PrintLog(__func__, "End");
}

void MobileNotificationRegister::RegistNotification_Android(const std::string& title, const std::string& msg,
                                                            DateTime time)
{
    PrintLog(__func__, "Begin");
    // Android needs the channel to exist before a notification names it. Registering the same id
    // again for each message does not create another channel.
    Notifications::RegisterChannel({ChannelId, "Default Channel", "Generic notifications", 3});
    const int id = Notifications::Send(title, msg, time, ChannelId);
    PrintLog(__func__,
             fmt::format("Result. title: {}, msg: {}, time: {}, result: {}", title, msg, time.ToString(), id));
    PrintLog(__func__, "End");
}

void MobileNotificationRegister::PrintLog(std::string_view function, std::string_view text)
{
    Log::Info("[Orvanta.MobileNotiRegister.{}] {}", function, text);
}

} // namespace Orvanta::Core
