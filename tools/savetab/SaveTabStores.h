#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "framework/save/DataState.h"
#include "game/Prelude.h"

#include <functional>
#include <optional>

/// The save editor's stores and the actions that replace or delete the live save. A save is handled as its text only.
namespace Pelanor::DevTools::SaveTab {

/// An outcome that the editor shows: success, or a message for the tester.
struct Result {
    static Result Ok() { return {}; }
    static Result Fail(std::string message) { return {false, std::move(message)}; }

    bool ok = true;
    std::string error;
};

struct SaveSummary {
    /// False, and an empty summary, for a text that is no save with at least one item.
    static bool TryRead(std::string_view text, SaveSummary& summary);
    /// "12 keys", or "Chapter 1 · 12 keys" with a description.
    std::string Describe() const;

    std::optional<std::string> GameDescription;
    int KeyCount = 0;
};

struct SaveSlot {
    std::string Name;
    Engine::Path Path;
    DateTime SavedAt;
    int64_t Bytes = 0;
    bool HasSummary = false;
    SaveSummary Summary;

    bool IsAuto() const;

    static constexpr std::string_view AutoName = "Auto - before last load";
};

struct SavePreset {
    std::string Name;
    std::string Json;
    bool HasSummary = false;
    SaveSummary Summary;
};

struct SaveShare {
    std::string Code;
    std::string Label;
    std::optional<std::string> Summary;
    DateTime SharedAt;
};

/// An extra card on the Tools page.
struct SaveTabTool {
    std::string Title;
    std::optional<std::string> Description;
    std::string ButtonLabel;
    std::function<void()> OnClick;
    std::optional<std::string> DoneMessage;
};

/// What the editor reads of the game; the game itself registers no tool and no description.
struct SaveDebugTab {
    static inline std::vector<SaveTabTool> Tools;
    static std::string PresetsResourcesPath;
    static inline std::function<std::string(const Kestra::DataItems&)> DescribeSave;

    static void ResetStatics();

    static constexpr std::string_view DefaultPresetsPath = "DevTools/SavePresets";
};

/// A file's last write, in local time; none when it cannot be read.
std::optional<DateTime> LastWriteTime(const Engine::Path& path);

namespace SaveSlotStore {

Engine::Path Directory();
/// Newest first; read afresh each time.
std::vector<SaveSlot> List();
/// None when the file is gone.
std::optional<std::string> Read(const SaveSlot& slot);
/// A name that is safe as a file name in the slot folder, or none.
std::optional<std::string> SanitizeName(std::string_view typed);
std::optional<SaveSlot> Find(std::string_view name);
/// Writes beside the slot and renames into place, so a failed write leaves the old slot as it was.
Result Write(const std::string& name, std::string_view json);
Result Delete(const SaveSlot& slot);
Result Rename(const SaveSlot& slot, const std::string& newName);

} // namespace SaveSlotStore

namespace SaveShareStore {

Engine::Path FilePath();
std::vector<SaveShare> List();
Result Add(const std::string& code, const std::string& label, std::string_view json);
Result Write(const std::vector<SaveShare>& shares);
Result Remove(const std::string& code);

constexpr int MaxEntries = 50;
/// ISO 8601 local time with its offset, as the history stores it.
std::string FormatTime(DateTime local);

} // namespace SaveShareStore

namespace SavePresetStore {

/// By name; read afresh each time.
std::vector<SavePreset> Load();

} // namespace SavePresetStore

namespace SaveTabActions {

bool IsRestartPending();
/// False inside the development editor, whose store writes assets instead of the device's file.
bool CanReplaceSave();
/// Writes the live state, then gives the file as stored.
std::string CaptureCurrent();
Result CanReplace();
/// A failed backup stops the load: the live save is never replaced without its copy.
Result ReplaceAndQuit(std::string_view json);
/// Ok also when there was nothing to back up.
Result BackUpCurrent();
Result DeleteAllAndQuit();
void ResetStatics();

} // namespace SaveTabActions

} // namespace Pelanor::DevTools::SaveTab
