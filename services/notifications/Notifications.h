#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <string>
#include <vector>

/// The device's notification centre. The stand-in keeps what is scheduled in notifications.jsonl, and counts an entry
/// whose time has come as displayed.
namespace Services::Notifications {

struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

bool HasPermission(std::string_view permission);
/// The player's answer comes later: yes, unless the setting `notifications.allow` is false.
void RequestPermission(std::string permission);

void RegisterChannel(const Channel& channel);
/// Gives the notification's id, or -1 when it was not taken. `fireTime` is local.
int Send(std::string_view title, std::string_view text, Engine::DateTime fireTime, std::string_view channel);

void CancelAllDisplayed();
void CancelAllScheduled();
void CancelAll();

/// Each has `id`, `channel`, `title`, `text` and `fireTime`.
std::vector<Engine::Json> All();

} // namespace Services::Notifications
