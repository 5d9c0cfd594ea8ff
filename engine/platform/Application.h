#pragma once

#include "engine/core/Event.h"
#include "engine/core/Files.h"

#include <string>
#include <string_view>

namespace Engine {

/// Facts about the running program, and what it can ask of the desktop.
namespace Application {

inline constexpr std::string_view ProductName = "Pelanor";
inline constexpr std::string_view Identifier = "com.kestra.pelanor";
/// The platform that the game runs on, by the name that reports and services are given.
inline constexpr std::string_view Platform = "Linux";
/// Of the form x.y.0.
std::string Version();

/// Where saves, preferences, settings and the stand-ins' files live.
const Path& DataFolder();
void SetDataFolder(Path folder);
/// $PELANOR_CONTENT, or the nearest `content` folder above the program.
Path ContentFolder();
Path ProgramFolder();

/// True unless the game runs in a window. Every clock is then virtual, and nothing reaches the desktop.
bool IsHeadless();
void SetHeadless(bool headless);

/// Quits cleanly after this frame. Safe in a signal handler.
void RequestQuit();
bool IsQuitRequested();

/// In the background (minimised) frames stop. A change sends the focus and pause notices.
void SetInBackground(bool inBackground);
bool IsPaused();
inline bool IsFocused() { return !IsPaused(); }
/// After the components' own notices.
inline Event<bool> OnPauseChanged;
inline Event<> OnLowMemory;

/// The setting `network.reachable`, true by default. While false, every web request fails.
bool IsNetworkReachable();

/// Shows an http(s) address in the browser; anything else is refused with a warning.
bool OpenUrl(std::string_view url);
/// Shows a page that ships with the game, such as "legal/privacy.html", in the browser, offline. Only a file inside
/// the content folder is opened; `OnUrlOpened` gets its file address.
bool OpenContentPage(std::string_view relativePath);
inline Event<const std::string&> OnUrlOpened;

} // namespace Application

/// The desktop's clipboard, or a private one when headless.
namespace Clipboard {

std::string GetText();
void SetText(const std::string& text);

} // namespace Clipboard
} // namespace Engine
