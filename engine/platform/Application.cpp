/*
 * Keeps the state that the whole process shares, such as the data folder, the headless and
 * background flags and the quit request, and deals with the system around it: environment,
 * folders, browser and clipboard. The data folder is worked out on first use and kept until
 * SetDataFolder replaces it. Both functions that open pages check their argument, start a browser
 * unless the game is headless, and raise OnUrlOpened only if nothing failed.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef PELANOR_VERSION
#define PELANOR_VERSION "0.0.0"
#endif

namespace Engine {
namespace {

Path s_DataFolder;
bool s_Headless = true;
bool s_InBackground = false;
// Atomic, unlike its neighbours, so a request may come from another thread.
std::atomic<bool> s_QuitRequested = false;
std::string s_Clipboard;

Path FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Takes a copy of the address, because the argument list needs writable characters. Success means
// only that the program started, not that a page appeared.
bool StartBrowser(std::string url)
{
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    // The child must be waited for or it would linger as a zombie; a thread of its own does so
    // without holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

namespace Application {

std::string Version() { return PELANOR_VERSION; }

const Path& DataFolder()
{
    if (s_DataFolder.empty()) {
        const Path shared = FromEnvironment("XDG_DATA_HOME");
        // An unset or relative XDG_DATA_HOME falls back to the home folder, as in
        // /home/player/.local/share/pelanor.
        s_DataFolder = (shared.is_absolute() ? shared : FromEnvironment("HOME") / ".local/share") / "pelanor";
    }
    return s_DataFolder;
}

void SetDataFolder(Path folder)
{
    // Replaced before the reloads, so that a look at DataFolder during them gives the new place.
    s_DataFolder = std::move(folder);
    Settings::Reload();
    Preferences::Reload();
}

Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Path ContentFolder()
{
    if (Path chosen = FromEnvironment("PELANOR_CONTENT"); !chosen.empty())
        return chosen;
    // Climbs towards the root: from /opt/game/bin it tries content there, then in /opt/game, then
    // in /opt. The root itself has no relative part and ends the search.
    for (Path folder = ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (Files::Exists(folder / "content"))
            return folder / "content";
    }
    return "content";
}

bool IsHeadless() { return s_Headless; }
void SetHeadless(bool headless) { s_Headless = headless; }
void RequestQuit() { s_QuitRequested = true; }
bool IsQuitRequested() { return s_QuitRequested; }
bool IsPaused() { return s_InBackground; }
bool IsNetworkReachable() { return Settings::GetBool("network.reachable", true); }

void SetInBackground(bool inBackground)
{
    // A repeated notice of the same state stops here, so listeners hear only of changes.
    if (std::exchange(s_InBackground, inBackground) == inBackground)
        return;
    Input::ReleaseAll();
    Loop::NotifyFocus(!inBackground);
    Loop::NotifyPause(inBackground);
    OnPauseChanged.Raise(inBackground);
    Preferences::Save();
}

bool OpenUrl(std::string_view url)
{
    const std::string lower = Strings::ToLower(url);
    const bool isWeb = lower.starts_with("http://") || lower.starts_with("https://");
    // Lower case serves only the test of the scheme; the address itself is passed on unchanged.
    // Taking bytes as unsigned keeps those of UTF-8 text from counting as control characters.
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
        Log::Warning("Not opening \"{}\": it is not a web address", url);
        return false;
    }
    if (!s_Headless && !StartBrowser(std::string(url))) {
        Log::Warning("Found no browser to open {}", url);
        return false;
    }
    OnUrlOpened.Raise(std::string(url));
    return true;
}

bool OpenContentPage(std::string_view relativePath)
{
    std::error_code error;
    const Path folder = std::filesystem::weakly_canonical(ContentFolder(), error);
    const Path page = std::filesystem::weakly_canonical(folder / Path(relativePath), error);
    // The page must stay inside the content folder, whatever ".." or links the path holds.
    const auto [end, inside] = std::ranges::mismatch(folder, page);
    // The page is inside only if the comparison used up the whole folder path. Whole names are
    // compared, so /game/content-old does not pass for /game/content. The folder itself fails as
    // it is no regular file.
    if (relativePath.empty() || error || end != folder.end() || !std::filesystem::is_regular_file(page, error)) {
        Log::Warning("Not opening \"{}\": it is no page of the game's", relativePath);
        return false;
    }
    std::string url = "file://";
    // Bytes outside the plain set are escaped one by one: a space becomes %20, and a letter of two
    // UTF-8 bytes becomes two escapes.
    for (const unsigned char c : page.string())
        url += std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos
                   ? std::string(1, static_cast<char>(c))
                   : fmt::format("%{:02X}", c);
    if (!s_Headless && !StartBrowser(url)) {
        Log::Warning("Found no browser to open {}", url);
        return false;
    }
    OnUrlOpened.Raise(url);
    return true;
}

} // namespace Application

std::string Clipboard::GetText()
{
    if (!Window::IsOpen())
        return s_Clipboard;
    // SDL allocates the text, and the pointer hands it back to SDL_free once it has been copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text)
{
    // Kept even while a window is open, so that the game's last text is still there once the
    // window has closed.
    s_Clipboard = text;
    if (Window::IsOpen())
        SDL_SetClipboardText(text.c_str());
}

} // namespace Engine
