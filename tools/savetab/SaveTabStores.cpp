/*
 * Keeps save texts in three places, namely slot files, a history of shared codes and preset
 * assets, and swaps or wipes the live save. SaveSummary::TryRead gives all three their short
 * description. A replacement passes CanReplace, a check of the text, BackUpCurrent and the import,
 * in that order, and then sets the pending flag and asks to quit. The lists are read from their
 * source on every call, so nothing here has to be refreshed after a change. Failures come back as
 * a Result with a message.
 */
#include "tools/savetab/SaveTabStores.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "framework/save/SaveDataFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/Serializators.h"

#include <filesystem>

namespace Pelanor::DevTools::SaveTab {
namespace {

namespace fs = std::filesystem;

// Set once a load has gone in or a wipe has been tried. From then on CanReplace refuses until
// ResetStatics clears it.
bool s_IsRestartPending = false;

// Reads the last file error at the time of the call, so call it straight after the operation that
// failed.
std::string Failed(std::string_view what) { return fmt::format("{}: {}", what, Files::LastError()); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return Strings::ToLower(a) == Strings::ToLower(b); }

// Only a missing size or write time drops the file. One whose text cannot be read, or is no save,
// is still returned with HasSummary false, so the tester can see and delete it.
std::optional<SaveSlot> ReadSlot(const Path& path)
{
    std::error_code error;
    const auto bytes = fs::file_size(path, error);
    const std::optional<DateTime> written = LastWriteTime(path);
    if (error || !written)
        return std::nullopt;
    SaveSlot slot{path.stem().string(), path, *written, static_cast<int64_t>(bytes)};
    if (const std::optional<std::string> text = Files::Read(path))
        slot.HasSummary = SaveSummary::TryRead(*text, slot.Summary);
    return slot;
}

std::optional<DateTime> ParseTime(std::string_view text)
{
    // yyyy-MM-ddTHH:mm:ss[.fffffff]+hh:mm; the offset is dropped, as the time is shown as it was recorded.
    if (text.size() < 19)
        return std::nullopt;
    // The first 19 characters end at the seconds, so the fraction is dropped along with the
    // offset.
    return DateTime::ParseExact(text.substr(0, 19), "yyyy-MM-ddTHH:mm:ss");
}

} // namespace

std::optional<DateTime> LastWriteTime(const Path& path)
{
    std::error_code error;
    const auto written = fs::last_write_time(path, error);
    if (error)
        return std::nullopt;
    // The file clock may count from another epoch than the system clock, so only the distance to
    // now is carried over: a file written 10 seconds ago becomes the system's now minus 10
    // seconds.
    const auto system = std::chrono::system_clock::now() + (written - fs::file_time_type::clock::now());
    const int64_t milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
    return Clock::ToLocal(DateTime::FromUnixMilliseconds(milliseconds));
}

bool SaveSummary::TryRead(std::string_view text, SaveSummary& summary)
{
    // Cleared before any check, so a false result never leaves values of an earlier text behind.
    summary = {};
    if (Strings::Trim(text).empty())
        return false;
    std::optional<Kestra::DataState> state;
    try {
        state = Kestra::DataState::FromJson(text);
    } catch (const std::exception&) {
        // A text that does not parse is an ordinary answer here, not an error, so nothing is
        // logged.
        return false;
    }
    if (!state || state->dataItems.empty())
        return false;
    // The description is an extra supplied from outside. If it throws, that is logged and the save
    // still counts as read, with its key count alone.
    if (SaveDebugTab::DescribeSave) {
        try {
            summary.GameDescription = SaveDebugTab::DescribeSave(state->dataItems);
        } catch (const std::exception& error) {
            Log::Error("[SaveTab] The save description failed: {}", error.what());
        } catch (...) {
            Log::Error("[SaveTab] The save description failed.");
        }
    }
    summary.KeyCount = static_cast<int>(state->dataItems.size());
    return true;
}

std::string SaveSummary::Describe() const
{
    if (!GameDescription)
        return Format::Composite("{0} keys", KeyCount);
    return Format::Composite("{0} \u00b7 {1} keys", *GameDescription, KeyCount);
}

// Ignores case as Find does, so a slot that a backup would replace is also recognised as the
// automatic one.
bool SaveSlot::IsAuto() const { return EqualsIgnoringCase(Name, AutoName); }

std::string SaveDebugTab::PresetsResourcesPath{DefaultPresetsPath};

// Tools and the description hook are dropped, so whoever registered them has to do so again.
void SaveDebugTab::ResetStatics()
{
    Tools.clear();
    PresetsResourcesPath = DefaultPresetsPath;
    DescribeSave = nullptr;
}

Path SaveSlotStore::Directory() { return Application::DataFolder() / "SaveSlots"; }

std::vector<SaveSlot> SaveSlotStore::List()
{
    std::vector<SaveSlot> slots;
    std::error_code error;
    // A folder that does not exist yet simply means no slots. The error code keeps the check from
    // throwing.
    if (!fs::is_directory(Directory(), error))
        return slots;
    // The extension must match exactly, which also leaves out the ".json.tmp" name that Rename
    // uses on its way.
    for (const Path& path : Files::List(Directory()))
        if (path.extension() == ".json")
            if (std::optional<SaveSlot> slot = ReadSlot(path))
                slots.push_back(std::move(*slot));
    // Slots with the same write time keep the order in which the folder listed them.
    std::ranges::stable_sort(slots, std::greater{}, [](const SaveSlot& slot) { return slot.SavedAt.ticks; });
    return slots;
}

std::optional<std::string> SaveSlotStore::Read(const SaveSlot& slot) { return Files::Read(slot.Path); }

// For example, " ../a/b " is trimmed, becomes "..-a-b" once the slashes are replaced, and ends as
// "-a-b" without its leading dots. Names made only of dots and spaces give none.
std::optional<std::string> SaveSlotStore::SanitizeName(std::string_view typed)
{
    std::string name(Strings::Trim(typed));
    if (name.empty())
        return std::nullopt;
    // What the file system forbids in a name.
    for (char& c : name)
        if (c == '\0' || c == '/')
            c = '-';
    const auto edge = [](char c) { return c == ' ' || c == '.'; };
    while (!name.empty() && edge(name.front()))
        name.erase(name.begin());
    while (!name.empty() && edge(name.back()))
        name.pop_back();
    if (Strings::Length(name) > 40) {
        name = Strings::Truncate(name, 40);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
            name.pop_back();
    }
    if (name.empty())
        return std::nullopt;
    return name;
}

// Names that differ only in case count as the same slot. List sorts by time, so the newest of
// several matches is returned.
std::optional<SaveSlot> SaveSlotStore::Find(std::string_view name)
{
    for (SaveSlot& slot : List())
        if (EqualsIgnoringCase(slot.Name, name))
            return std::move(slot);
    return std::nullopt;
}

Result SaveSlotStore::Write(const std::string& name, std::string_view json)
{
    // Whatever the caller passes, a slot stays a file of the slot folder.
    if (SanitizeName(name) != name)
        return Result::Fail(fmt::format("\"{}\" is not a slot name.", name));
    const Path target = Directory() / (name + ".json");
    // Looked up before the write: afterwards the new file could be the match, and a slot under
    // another spelling would go unnoticed.
    const std::optional<SaveSlot> old = Find(name);
    // The new file is complete before anything is removed, so a full disk loses no slot.
    if (!Files::Replace(target, json, Files::Sync::Yes))
        return Result::Fail(Failed("Could not write " + target.filename().string()));
    // Writing "boss" where "Boss" exists leaves two files if the file system tells case apart, and
    // the older one has to go.
    if (old && old->Path.filename() != target.filename()) {
        std::error_code error;
        // Where names ignore case, both spellings lead to the one file just written, and removing
        // the old path would delete the new save.
        if (!fs::equivalent(old->Path, target, error) && !Files::Remove(old->Path))
            return Result::Fail(Failed("Could not remove " + old->Path.filename().string()));
    }
    return Result::Ok();
}

Result SaveSlotStore::Delete(const SaveSlot& slot)
{
    if (!Files::Remove(slot.Path))
        return Result::Fail(Failed("Could not remove " + slot.Path.filename().string()));
    return Result::Ok();
}

Result SaveSlotStore::Rename(const SaveSlot& slot, const std::string& newName)
{
    // As for a write: the new name cannot lead the file out of the slot folder.
    if (SanitizeName(newName) != newName)
        return Result::Fail(fmt::format("\"{}\" is not a slot name.", newName));
    // A match at the slot's own path is no conflict, which lets a rename change nothing but the
    // case.
    if (const std::optional<SaveSlot> other = Find(newName); other && other->Path != slot.Path)
        return Result::Fail(fmt::format("A slot named \"{}\" already exists.", other->Name));
    const Path target = Directory() / (newName + ".json");
    if (target == slot.Path)
        return Result::Ok();
    // Through a temporary name, so that a change of case alone works where names ignore case.
    Path temporary = target;
    temporary += ".tmp";
    if (!Files::Move(slot.Path, temporary) || !Files::Move(temporary, target))
        return Result::Fail(Failed("Could not rename " + slot.Name));
    return Result::Ok();
}

Path SaveShareStore::FilePath() { return Application::DataFolder() / "SaveShareHistory.json"; }

std::string SaveShareStore::FormatTime(DateTime local)
{
    // Ticks within the second are padded to seven digits before the zeros at the end are cut:
    // 2500000 becomes "25", and 500000 becomes "0500000" and then "05". A whole second leaves
    // nothing, and then the point is left out too.
    std::string fraction = fmt::format("{:07}", local.ticks % TimeSpan::TicksPerSecond);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // The sign is written apart from the digits, which use the absolute value: -210 minutes gives
    // "-03:30".
    const int64_t offsetMinutes = Clock::LocalOffset().ticks / TimeSpan::TicksPerMinute;
    return fmt::format("{}{}{}{}{:02}:{:02}", local.ToString("yyyy-MM-ddTHH:mm:ss"), fraction.empty() ? "" : ".",
                       fraction, offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60,
                       std::abs(offsetMinutes) % 60);
}

std::vector<SaveShare> SaveShareStore::List()
{
    std::vector<SaveShare> shares;
    if (!Files::Exists(FilePath()))
        return shares;
    const std::optional<std::string> text = Files::Read(FilePath());
    std::string error = text ? "" : Files::LastError();
    const std::optional<Json> json = text ? Json::Parse(*text, &error) : std::nullopt;
    // A file that holds just null counts as an empty history and raises no warning.
    if (json && json->IsNull())
        return shares;
    if (!json || !json->IsArray()) {
        Log::Warning("[SaveTab] Could not read the share history: {}", json ? "it is not a list" : error);
        return shares;
    }
    for (size_t i = 0; i < json->Size(); ++i) {
        const Json& entry = (*json)[i];
        // Write stores a missing summary as null, so whatever is not a string is read back as
        // none. A time that cannot be parsed becomes the default DateTime, and the entry is kept.
        const Json& summary = entry["Summary"];
        shares.push_back({entry["Code"].AsString(), entry["Label"].AsString(),
                          summary.IsString() ? std::optional(summary.AsString()) : std::nullopt,
                          ParseTime(entry["SharedAt"].AsString()).value_or(DateTime{})});
    }
    return shares;
}

// Replaces the whole history with the given list, so callers read it with List, change it and pass
// all of it back.
Result SaveShareStore::Write(const std::vector<SaveShare>& shares)
{
    Json list = Json::Array();
    for (const SaveShare& share : shares)
        list.Add(Json::Object({{"Code", share.Code},
                               {"Label", share.Label},
                               {"Summary", share.Summary ? Json(*share.Summary) : Json()},
                               {"SharedAt", FormatTime(share.SharedAt)}}));
    if (!Files::Replace(FilePath(), list.Dump(2)))
        return Result::Fail(Failed("Could not write the share history"));
    return Result::Ok();
}

Result SaveShareStore::Add(const std::string& code, const std::string& label, std::string_view json)
{
    std::vector<SaveShare> shares = List();
    SaveSummary summary;
    const bool read = SaveSummary::TryRead(json, summary);
    // New entries go to the front, so the cut below drops the oldest: with 50 stored, the list
    // grows to 51 and loses its last. A text that is no save is still recorded, without a summary.
    // A code that is already listed gets a second entry.
    shares.insert(shares.begin(), {code, label, read ? std::optional(summary.Describe()) : std::nullopt, Clock::Now()});
    if (Count(shares) > MaxEntries)
        shares.resize(MaxEntries);
    return Write(shares);
}

Result SaveShareStore::Remove(const std::string& code)
{
    std::vector<SaveShare> shares = List();
    // Erases every entry with this code. If there is none, that is a success and the file is not
    // touched.
    if (std::erase_if(shares, [&](const SaveShare& share) { return share.Code == code; }) == 0)
        return Result::Ok();
    return Write(shares);
}

std::vector<SavePreset> SavePresetStore::Load()
{
    std::vector<SavePreset> presets;
    for (const Ref<Kestra::SaveDataFile>& asset :
         Assets::LoadAll<Kestra::SaveDataFile>(SaveDebugTab::PresetsResourcesPath)) {
        SavePreset preset{asset->Name(), asset->GetDataAsJson()};
        // A preset that gives no summary is still listed, with HasSummary false.
        preset.HasSummary = SaveSummary::TryRead(preset.Json, preset.Summary);
        presets.push_back(std::move(preset));
    }
    std::ranges::sort(presets, {}, &SavePreset::Name);
    return presets;
}

bool SaveTabActions::IsRestartPending() { return s_IsRestartPending; }

bool SaveTabActions::CanReplaceSave() { return true; }

std::string SaveTabActions::CaptureCurrent()
{
    Kestra::SaveSystem::Save();
    return Kestra::SaveSystem::GetRawJson();
}

// The pending check guards the backup as well: a second load before the restart would run
// BackUpCurrent again and put the new state over the copy of the old progress.
Result SaveTabActions::CanReplace()
{
    if (IsRestartPending())
        return Result::Fail("Restart the game first.");
    if (!CanReplaceSave())
        return Result::Fail("Replacing the save is device-only.");
    return Result::Ok();
}

Result SaveTabActions::BackUpCurrent()
{
    const std::string current = CaptureCurrent();
    // Without a valid live save there is nothing worth keeping, and a backup from an earlier load
    // stays as it is.
    if (!Kestra::SaveDataFile::IsValidJson(current))
        return Result::Ok();
    // All backups share one name, so only the latest is kept.
    return SaveSlotStore::Write(std::string(SaveSlot::AutoName), current);
}

// Takes the text and not a slot, so even the automatic slot can be loaded: its text is already in
// memory when the backup overwrites its file.
Result SaveTabActions::ReplaceAndQuit(std::string_view json)
{
    if (Result allowed = CanReplace(); !allowed.ok)
        return allowed;
    // Checked before the backup, so a bad text does not cost the tester the previous automatic
    // slot.
    if (!Kestra::SaveDataFile::IsValidJson(json))
        return Result::Fail("That save is empty or not valid.");
    if (Result backup = BackUpCurrent(); !backup.ok)
        return Result::Fail("The backup failed, so nothing was changed. " + backup.error);
    // A rejected import returns before the flag is set, so another save can be tried without a
    // restart.
    if (!Kestra::SaveSystem::Import(json))
        return Result::Fail("The save system rejected the data.");
    s_IsRestartPending = true;
    Application::RequestQuit();
    return Result::Ok();
}

Result SaveTabActions::DeleteAllAndQuit()
{
    if (Result allowed = CanReplace(); !allowed.ok)
        return allowed;
    // As for a load: progress is never wiped without its copy.
    if (Result backup = BackUpCurrent(); !backup.ok)
        return Result::Fail("The backup failed, so nothing was deleted. " + backup.error);
    const bool cleared = Kestra::SaveSystem::DeleteAll();
    // Comes after DeleteAll, whose own write of the empty state still has to reach the file.
    Kestra::SerializatorJSON::BlockWriteToDisk = true;
    // Set whether or not the wipe was written, so a failure too is followed by the quit and no
    // further load is accepted.
    s_IsRestartPending = true;
    Application::RequestQuit();
    // An empty state that never reached the file is no success: the next start would load the old progress.
    if (!cleared)
        return Result::Fail("The progress could not be written empty: " + Files::LastError());
    return Result::Ok();
}

void SaveTabActions::ResetStatics() { s_IsRestartPending = false; }

} // namespace Pelanor::DevTools::SaveTab
