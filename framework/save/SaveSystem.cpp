/*
 * Keeps the game's data in memory as text under text keys and writes the whole table to one file,
 * with the listed assets in files of their own. Typed setters turn values into text and change
 * memory only; Save does the writing. Static calls reach the single instance through Open, which
 * brings it up on first use. Loading at start-up falls back from the profile to its backup and
 * then to the assets' defaults, and sets the flags by which CreateBackup later decides whether the
 * backup may be replaced.
 */
#include "framework/save/SaveSystem.h"

#include <array>

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/text/Localization.h"
#include "framework/save/SaveDataFile.h"
#include "framework/save/SaveDataScriptable.h"
#include "framework/save/Serializators.h"

#include <cmath>
#include <cstdlib>

namespace Kestra {
namespace {

constexpr float PendingSaveDelay = 1;

// Bits of the `styles` argument: ParseIn refuses a point or an exponent whose bit is not set.
constexpr int AllowDecimalPoint = 32;
constexpr int AllowExponent = 128;

// Saves are written in no culture and read so first; the device's own culture is the second try. The engine's parser
// takes white space around and a leading sign, and refuses overflow, not-a-number and infinities.
template<class T>
std::optional<T> ParseIn(std::string_view text, int styles, std::string_view culture)
{
    const bool decimalComma = culture != SaveSystem::SaveCulture && Localization::UsesDecimalComma(culture);
    const bool hasPoint = Strings::Contains(text, ".");
    const bool hasExponent = text.find_first_of("eE") != std::string_view::npos;
    if ((hasPoint && (decimalComma || !(styles & AllowDecimalPoint))) || (hasExponent && !(styles & AllowExponent)))
        return std::nullopt;
    // An integer style leaves the comma in place, so that "1,5" is not turned into a decimal
    // number on its behalf.
    if (!decimalComma || !(styles & AllowDecimalPoint))
        return Numbers::Parse<T>(text);
    // Where the device writes a decimal comma, a point would separate thousands, which no style accepts.
    std::string withPoint(text);
    // "1,5" becomes "1.5". Each comma is replaced, so "1,234,5" becomes "1.234.5", which is no
    // number.
    std::ranges::replace(withPoint, ',', '.');
    return Numbers::Parse<T>(withPoint);
}

// Text that neither culture can read gives 0, not an error, so a getter's default covers a missing
// key but not an unreadable value.
template<class T>
T integerParse(std::string_view text)
{
    if (const std::optional<T> value = ParseIn<T>(text, SaveSystem::SaveIntegerStyles, SaveSystem::SaveCulture))
        return *value;
    return ParseIn<T>(text, SaveSystem::SaveIntegerStyles, Device::Language()).value_or(0);
}

int intParse(std::string_view text) { return integerParse<int>(text); }
int64_t longParse(std::string_view text) { return integerParse<int64_t>(text); }

bool IsUsable(std::optional<float> value) { return value && std::isfinite(*value); }

float floatParse(std::string_view text)
{
    if (const std::optional<float> value = ParseIn<float>(text, SaveSystem::SaveFloatStyles, SaveSystem::SaveCulture);
        IsUsable(value))
        return *value;
    const std::optional<float> value = ParseIn<float>(text, SaveSystem::SaveFloatStyles, Device::Language());
    return IsUsable(value) ? *value : 0;
}

std::string JoinFloats(std::initializer_list<float> values)
{
    std::vector<std::string> parts;
    for (const float value : values)
        parts.push_back(Numbers::ToString(value));
    return Strings::Join(parts, "|");
}

/// Nothing unless there are exactly that many.
std::optional<Vec4> SplitFloats(const std::optional<std::string>& text, int count)
{
    // A missing key is split as an empty text. That fails the count below, since the callers ask
    // for two parts or more.
    const std::vector<std::string> parts = Strings::Split(text.value_or(""), '|');
    if (Count(parts) != count)
        return std::nullopt;
    // Holds four values, so `count` must not exceed 4. A part that cannot be read becomes 0 and
    // does not reject the rest.
    Vec4 values;
    for (int i = 0; i < count; ++i)
        values[i] = floatParse(parts[i]);
    return values;
}

/// Only the low bits of ASCII change, so the result is still valid UTF-8; applied twice it gives the character back.
char Scramble(char character)
{
    const auto code = static_cast<uint8_t>(character);
    // 'A' (0x41) becomes 'T' (0x54), and 'T' becomes 'A' again. The XOR touches bits 0, 2 and 4
    // only, so codes from 0x20 to 0x7F stay within that range and pass the same test on the way
    // back.
    return code >= 0x20 && code < 0x80 ? static_cast<char>(code ^ 0x15) : character;
}

/// Ordinary saves do not wait for the disk. This does, for what was saved; it saves nothing new.
void WaitForDisk()
{
    // Tested first because GetPath goes through Open, which would otherwise load the whole store
    // just to flush it.
    if (SaveSystem::Instance)
        Files::Flush(SaveSystem::GetPath());
}

} // namespace

REGISTER(SaveSystem, m_Config, m_SDSDefaultDict);
LOOP_SYSTEM(Shutdown, WaitForDisk);

Ref<SaveDataFile> SaveSystemConfig::ReadDataFile() const
{
    return m_SaveSystemReadWriteConf ? m_SaveSystemReadWriteConf->ReadSO() : nullptr;
}

Ref<SaveDataFile> SaveSystemConfig::WriteDataFile() const
{
    return m_SaveSystemReadWriteConf ? m_SaveSystemReadWriteConf->WriteSO() : nullptr;
}

std::string SaveSystemConfig::WebBaseUrl() const { return Settings::GetString("saveTransfer.url", m_WebBaseUrl); }

std::string SaveSystemConfig::WebSecret()
{
    // An unset variable gives a null pointer, which must not be made into a string.
    const char* fromEnvironment = std::getenv("PELANOR_SAVE_SECRET");
    return Settings::GetString("saveTransfer.secret", fromEnvironment ? fromEnvironment : "");
}

void SaveSystem::BeforeSingletonEnabled() { Log::Info("SaveSystem Enabled"); }

void SaveSystem::OnSingletonEnabled()
{
    Initialize();
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
    // A mobile system may end a paused app without further notice, so the flush cannot wait for
    // the shutdown.
    Application::OnPauseChanged.Subscribe(this, [](bool paused) {
        if (paused)
            WaitForDisk();
    });
}

void SaveSystem::Init()
{
    Log::Info("SaveSystem Init");
    Log::Info("SaveSystem Instance: {}", Instance ? Instance->Name() : "");
    if (Instance)
        Log::Info("SaveSystem Instance._isInitialized: {}", Instance->_isInitialized ? "True" : "False");
    // An instance that exists but is not yet initialized passes this test and is initialized
    // below.
    if (Instance && Instance->_isInitialized)
        return;

    Log::Info("Initializing Save System");
    if (!Instance) {
        Log::Info("Save System - Resource Loading");
        // The result is not used: loading the asset is expected to set `Instance`, which is tested
        // again below.
        Assets::Load<SaveSystem>("Singletons/SaveSystemSingleton");
    }
    if (Instance)
        Instance->Initialize();
}

void SaveSystem::Initialize()
{
    Log::Info("SaveSystem Initialize");
    if (!Instance)
        Init();
    LoadAllData();
    _isInitialized = true;
}

// The way in for the static methods. Init must have produced an instance by the time the reference
// is taken.
SaveSystem& SaveSystem::Open()
{
    if (!Instance)
        Init();
    return *Instance;
}

void SaveSystem::LoadAllData()
{
    // Set before loading starts, not after it. Both OnSingletonEnabled and Init lead here, and
    // loading itself calls methods that go through Open, so a second call has to return at once
    // even while the first is still at work.
    if (std::exchange(_dataAlreadyLoaded, true))
        return;
    Log::Info("Save Data - Loading");

    // Without a profile the backup is ignored: deleting the file is how one starts afresh.
    bool loaded = false;
    _isNewGame = !Files::Exists(GetPath());
    if (!_isNewGame) {
        loaded = Load(GetPath());
        // A file that yields no state counts as damaged, just like one that throws. The flag stays
        // set even if the backup loads, so that CreateBackup cannot copy the damaged file over it;
        // the next successful Save clears it.
        _profileIsDamaged = !loaded;
    }
    if (_profileIsDamaged) {
        // The next save writes over the damaged file: a copy keeps what may still be recovered from it.
        if (!Files::Copy(GetPath(), GetPath() += ".corrupt", Files::Sync::No, MaxSaveBytes))
            Log::Warning("Could not keep a copy of the damaged save file: {}", Files::LastError());
        loaded = Files::Exists(GetBackupPath()) && Load(GetBackupPath());
    }
    // The file could be read but is empty, while a backup exists. CreateBackup then refuses, or
    // the empty save would replace what the backup may still hold.
    if (loaded && Data.dataItems.empty() && Files::Exists(GetBackupPath())) {
        Log::Warning("The save file holds no data; the backup is kept as it is");
        _backupKept = true;
    }
    // Reached for a new game and when neither file gave a state. In a new game Load has not run,
    // so asset files left in the folder are not read, and the assets start from their defaults.
    if (!loaded) {
        for (const Ref<SaveDataScriptable>& sds : m_Config.SaveDataScriptable()) {
            Log::Info("Resetting: {}", sds->Name());
            sds->ResetToDefault();
        }
    }
    Log::Info("Save Data - Loading Completed");
}

bool SaveSystem::Load(const Engine::Path& path)
{
    Log::Info("[SaveGame] --> Loading the save file: {}", path.string());
    std::optional<DataState> state;
    try {
        state = m_Config.SaveFormat() == SaveFormat::Binary ? SerializatorBinary::LoadBinary(path)
                                                            : SerializatorJSON::LoadData(path);
    } catch (const SaveReadError& error) {
        // What is in memory stays: a reload that fails must not leave the running game without its data.
        Log::Error("Could not load save file: {}", error.what());
        return false;
    }
    // Without a state the old data stays, but the assets are still loaded below. Only an exception
    // ends the method before them.
    if (state)
        Data = std::move(*state);
    for (const Ref<SaveDataScriptable>& sds : m_Config.SaveDataScriptable())
        LoadSaveDataScriptable(sds);
    return state.has_value();
}

// Goes past the guard in LoadAllData and reads the file again. Changes not yet saved are lost if
// the file yields a state; the flags for damage and backup stay as they are.
void SaveSystem::ForceReloadData() { Load(GetPath()); }

// Serves both directions, since Scramble undoes itself. A profile has to be read under the same
// EncryptData setting it was written with.
std::string SaveSystem::Crypt(std::string_view text) const
{
    std::string result(text);
    if (!m_Config.EncryptData())
        return result;
    std::ranges::transform(result, result.begin(), Scramble);
    return result;
}

std::optional<std::string> SaveSystem::Find(std::string_view name)
{
    const std::string* stored = name.empty() ? nullptr : Open().Data.dataItems.Find(name);
    // A stored text can only have been found by way of Open, so `Instance` is set here.
    return stored ? std::optional(Instance->Crypt(*stored)) : std::nullopt;
}

void SaveSystem::SetString(std::string_view name, std::string_view val)
{
    if (!name.empty())
        ReplaceItem(name, val);
}

void SaveSystem::ReplaceItem(std::string_view name, std::string_view text)
{
    SaveSystem& store = Open();
    // The table holds the text in the form that goes to disk, so whatever reads it directly must
    // pass it through Crypt.
    store.Data.AddItem(name, store.Crypt(text));
}

void SaveSystem::SetBool(std::string_view name, bool val) { SetString(name, val ? "1" : "0"); }

void SaveSystem::SetInt(std::string_view name, int val) { SetString(name, Numbers::ToString(val)); }

void SaveSystem::SetLong(std::string_view name, int64_t val) { SetString(name, Numbers::ToString(val)); }

void SaveSystem::SetFloat(std::string_view name, float val) { SetString(name, Numbers::ToString(val)); }

void SaveSystem::SetVector2(std::string_view name, Vec2 val) { SetString(name, JoinFloats({val.x, val.y})); }

void SaveSystem::SetVector3(std::string_view name, Vec3 val) { SetString(name, JoinFloats({val.x, val.y, val.z})); }

void SaveSystem::SetColor(std::string_view name, Color val)
{
    SetString(name, JoinFloats({val.r, val.g, val.b, val.a}));
}

std::string SaveSystem::GetString(std::string_view name, std::string_view defaultValue)
{
    return Find(name).value_or(std::string(defaultValue));
}

// Stricter than GetLong: text that is no number gives nothing, not 0, and the device's culture is
// not tried.
std::optional<int64_t> SaveSystem::FindLong(std::string_view name)
{
    const std::string* stored = name.empty() ? nullptr : Open().Data.dataItems.Find(name);
    if (!stored)
        return std::nullopt;
    // Decrypted on the stack: timers read their ticks every second, and a tick count is too long for a short string.
    std::array<char, 32> buffer{};
    // The longest number that SetLong writes has 20 characters, sign included, so only other texts
    // take this slower way.
    if (stored->size() > buffer.size())
        return Numbers::Parse<int64_t>(Instance->Crypt(*stored));
    const bool encrypted = Instance->m_Config.EncryptData();
    for (std::size_t i = 0; i < stored->size(); ++i)
        buffer[i] = encrypted ? Scramble((*stored)[i]) : (*stored)[i];
    return Numbers::Parse<int64_t>(std::string_view(buffer.data(), stored->size()));
}

bool SaveSystem::GetBool(std::string_view name, bool defaultValue)
{
    const std::optional<std::string> text = Find(name);
    // Only "1" counts as true; a stored "true" reads as false.
    return text ? *text == "1" : defaultValue;
}

int SaveSystem::GetInt(std::string_view name, int defaultValue)
{
    const std::optional<std::string> text = Find(name);
    return text ? intParse(*text) : defaultValue;
}

int64_t SaveSystem::GetLong(std::string_view name, int64_t defaultValue)
{
    const std::optional<std::string> text = Find(name);
    return text ? longParse(*text) : defaultValue;
}

float SaveSystem::GetFloat(std::string_view name, float defaultValue)
{
    const std::optional<std::string> text = Find(name);
    return text ? floatParse(*text) : defaultValue;
}

Vec2 SaveSystem::GetVector2(std::string_view name, Vec2 defaultValue)
{
    // The default is used for a missing key or a wrong number of parts. An unreadable part in the
    // right number does not bring it back: "1|x" gives (1, 0).
    const std::optional<Vec4> parts = SplitFloats(Find(name), 2);
    return parts ? Vec2(*parts) : defaultValue;
}

Vec3 SaveSystem::GetVector3(std::string_view name, Vec3 defaultValue)
{
    const std::optional<Vec4> parts = SplitFloats(Find(name), 3);
    return parts ? Vec3(*parts) : defaultValue;
}

Color SaveSystem::GetColor(std::string_view name, Color defaultValue)
{
    const std::optional<Vec4> parts = SplitFloats(Find(name), 4);
    return parts ? Color{parts->x, parts->y, parts->z, parts->w} : defaultValue;
}

bool SaveSystem::HasKey(std::string_view name) { return !name.empty() && Open().Data.dataItems.contains(name); }

void SaveSystem::DeleteKey(std::string_view name) { Open().Data.RemoveItem(name); }

// The result speaks for the main file alone, not for the assets' files written after it.
bool SaveSystem::Save(bool includeSaveDataScriptables)
{
    SaveSystem& store = Open();
    const bool written = store.m_Config.SaveFormat() == SaveFormat::Binary
                             ? SerializatorBinary::SaveBinary(store.Data, GetPath())
                             : SerializatorJSON::SaveData(store.Data, GetPath());
    // The file on disk is whole again, so CreateBackup may copy it. `_backupKept` is not cleared
    // here.
    if (written)
        store._profileIsDamaged = false;
    if (includeSaveDataScriptables)
        for (const Ref<SaveDataScriptable>& sds : store.m_Config.SaveDataScriptable())
            SaveScriptableInternal(sds);
    return written;
}

bool SaveSystem::CreateBackup()
{
    const SaveSystem& store = Open();
    // A refusal says why, as a failed copy does, so that whoever reports it does not print an older error.
    if (store._profileIsDamaged)
        return Files::Refuse(GetBackupPath(), "the save file is damaged, and the backup holds the last good save");
    if (store._backupKept)
        return Files::Refuse(GetBackupPath(), "the backup is kept, as the loaded save may have lost what it holds");
    // Copies the file on disk, not the data in memory, so recent changes are included only after a
    // Save.
    return Files::Copy(GetPath(), GetBackupPath(), Files::Sync::Yes, MaxSaveBytes);
}

void SaveSystem::KeepBackup()
{
    // Without a backup there is nothing to keep, and the first one is worth making.
    if (Files::Exists(GetBackupPath()))
        Open()._backupKept = true;
}

bool SaveSystem::IsNewGame() { return Open()._isNewGame; }

bool SaveSystem::Import(std::string_view jsonText)
{
    // While writes are blocked nothing is written, and saying so keeps a second import from passing for a done one.
    if (!SaveDataFile::IsValidJson(jsonText) || !SerializatorJSON::Import(jsonText, GetPath()))
        return false;
    // A profile chosen by hand is worth a backup, whatever was loaded.
    Instance->_profileIsDamaged = false;
    Instance->_backupKept = false;
    // The table in memory still holds the old data, and a later save would write it over the
    // imported file.
    SerializatorJSON::BlockWriteToDisk = true;
    return true;
}

std::string SaveSystem::GetRawJson()
{
    try {
        return SerializatorJSON::GetRawData(GetPath());
    } catch (const SaveReadError& error) {
        Log::Error("Could not read save file: {}", error.what());
        return {};
    }
}

bool SaveSystem::DeleteAll()
{
    Log::Info("Resetting Data");
    SaveSystem& store = Open();
    store.Data.DeleteAll();
    // The assets are left out here because the loop below writes each one after its reset; saving
    // them now would write their old values.
    bool written = Save(false);
    for (const Ref<SaveDataScriptable>& sds : store.m_Config.SaveDataScriptable()) {
        sds->ResetToDefault();
        // The save stands before `&& written` so that it runs for each asset, even after an
        // earlier write has failed.
        written = SaveScriptableInternal(sds) && written;
    }
    return written;
}

Engine::Path SaveSystem::GetPath() { return Application::DataFolder() / Open().m_Config.FileName(); }

// The suffix goes after the whole file name, extension included, and changes only the copy that
// GetPath returns.
Engine::Path SaveSystem::GetBackupPath() { return GetPath() += ".backup"; }

Engine::Path SaveSystem::GetPath(Ref<SaveDataScriptable> sds)
{
    // A hash of the asset's path tells namesakes apart, and is the same in every run.
    uint32_t id = 0;
    // Unsigned arithmetic wraps on overflow, so long paths are fine: "AB" gives 65 * 31 + 66 =
    // 2081. The cast matters for non-ASCII paths, as the sign of a plain char differs between
    // platforms. An asset moved to another path gets another file name and no longer finds its old
    // file.
    for (const char character : sds->Path())
        id = id * 31 + static_cast<uint8_t>(character);
    return Application::DataFolder() / fmt::format("{}_{}.json", sds->Name(), id);
}

void SaveSystem::OpenSaveFolder() { Log::Info(GetPath().string()); }

void SaveSystem::SaveScriptable(Ref<SaveDataScriptable> saveDataScriptable, bool forceImmediate)
{
    SaveSystem& store = Open();
    // An asset that the configuration does not list is skipped without a message, even when an
    // immediate save is asked for.
    if (!Contains(store.m_Config.SaveDataScriptable(), saveDataScriptable))
        return;
    if (forceImmediate) {
        SaveScriptableInternal(saveDataScriptable);
        return;
    }
    AddUnique(store.PendingSave, saveDataScriptable);
    // Each request restarts the wait, so a burst ends in one round of writes: requests at 0 and
    // 0.6 seconds are written at 1.6.
    store.PendingSaveTween.Stop();
    store.PendingSaveTween = Routines::CallAfter(PendingSaveDelay, {&store, &SaveSystem::SaveAllPendingScriptable});
}

bool SaveSystem::SaveScriptableInternal(Ref<SaveDataScriptable> saveDataScriptable)
{
    return SerializatorJSON::SaveScriptable(*saveDataScriptable, GetPath(saveDataScriptable));
}

void SaveSystem::SaveAllPendingScriptable()
{
    // A failed write ends the round with the list intact, so the next round tries all of them
    // again, including those already written.
    for (const Ref<SaveDataScriptable>& sds : PendingSave)
        if (!SaveScriptableInternal(sds))
            return;
    PendingSave.clear();
}

void SaveSystem::LoadSaveDataScriptable(Ref<SaveDataScriptable> sds)
{
    // Called for its effect: the path below needs no instance, but ResetToDefault uses `Instance`
    // directly.
    Open();
    // A damaged file of one asset gives that asset its default, rather than ending the start-up.
    try {
        SerializatorJSON::LoadScriptable(*sds, GetPath(sds));
    } catch (const SaveReadError& error) {
        Log::Error("Could not load the save file of {}: {}", sds->Name(), error.what());
        sds->ResetToDefault();
    }
}

} // namespace Kestra
