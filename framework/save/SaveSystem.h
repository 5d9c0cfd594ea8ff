#pragma once

#include "engine/core/Files.h"
#include "framework/save/DataState.h"
#include "framework/singletons/ResetTasks.h"
#include "framework/singletons/ScriptableSingletonBase.h"

// The save types sit in Kestra, not in a namespace named after the store: that name is the store class's own.
namespace Kestra {

class SaveDataFile;
class SaveDataScriptable;
class SaveSystemReadWriteConf;

ENGINE_ENUM(SaveFormat, JSON = 0, Binary = 1);

struct SaveSystemConfig {
    const std::string& FileName() const { return m_FileName; }
    Kestra::SaveFormat SaveFormat() const { return m_SaveFormat; }
    bool EncryptData() const { return m_EncryptData; }
    const std::vector<Ref<Kestra::SaveDataScriptable>>& SaveDataScriptable() const { return m_SaveDataScriptable; }
    Ref<SaveDataFile> ReadDataFile() const;
    Ref<SaveDataFile> WriteDataFile() const;
    /// The setting `saveTransfer.url` takes the place of the authored address.
    std::string WebBaseUrl() const;
    const std::string& WebProjectCode() const { return m_WebProjectCode; }
    /// The signing key is never content: it is the setting `saveTransfer.secret`, or $PELANOR_SAVE_SECRET.
    static std::string WebSecret();

    FIELDS(m_FileName, m_SaveFormat, m_EncryptData, m_SaveSystemReadWriteConf, m_SaveDataScriptable, m_WebBaseUrl,
           m_WebProjectCode)

private:
    std::string m_FileName = "Profile.bin";
    Kestra::SaveFormat m_SaveFormat = Kestra::SaveFormat::JSON;
    bool m_EncryptData = false;

public:
    static constexpr std::string_view FOLDOUT_SAVEDATA_FILE = "Save Data File";

private:
    OptionalRef<SaveSystemReadWriteConf> m_SaveSystemReadWriteConf;
    std::vector<Ref<Kestra::SaveDataScriptable>> m_SaveDataScriptable;

public:
    static constexpr std::string_view FOLDOUT_WEB = "Web";

private:
    std::string m_WebBaseUrl;
    std::string m_WebProjectCode;
};

/// The one persistent store: text under text keys. Setters change memory only, and nothing reaches the disk until
/// `Save`. A missing key gives the default; a present one that does not parse gives 0 or false. Any use opens it.
class SaveSystem : public ScriptableSingletonBase<SaveSystem>, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(SaveSystem, Asset)

public:
    static void Init();

    // Values

    static void SetString(std::string_view name, std::string_view val);
    static void SetBool(std::string_view name, bool val);
    static void SetInt(std::string_view name, int val);
    static void SetLong(std::string_view name, int64_t val);
    static void SetFloat(std::string_view name, float val);
    static void SetVector2(std::string_view name, Vec2 val);
    static void SetVector3(std::string_view name, Vec3 val);
    static void SetColor(std::string_view name, Color val);

    static std::string GetString(std::string_view name, std::string_view defaultValue = {});
    /// A saved whole number, or none when the key is missing or its text is not one. Allocates nothing.
    static std::optional<int64_t> FindLong(std::string_view name);
    static bool GetBool(std::string_view name, bool defaultValue = false);
    static int GetInt(std::string_view name, int defaultValue = 0);
    static int64_t GetLong(std::string_view name, int64_t defaultValue = 0);
    static float GetFloat(std::string_view name, float defaultValue = 0);
    static Vec2 GetVector2(std::string_view name, Vec2 defaultValue = {});
    static Vec3 GetVector3(std::string_view name, Vec3 defaultValue = {});
    static Color GetColor(std::string_view name, Color defaultValue = Color::White);

    static bool HasKey(std::string_view name);
    static void DeleteKey(std::string_view name);

    // The files. A failure is logged and answered with false, and play goes on.

    static bool Save(bool includeSaveDataScriptables = false);
    /// Logs nothing; `Files::LastError` says why it failed. It refuses while the profile on disk is a damaged one, and
    /// after `KeepBackup`.
    static bool CreateBackup();
    /// When there is a backup file, no backup replaces it until the process ends: what was loaded may have lost what
    /// the backup holds. Loading an empty profile does this by itself.
    static void KeepBackup();
    /// Whether the store was opened without a profile file: a new game, with nothing that a backup could keep.
    static bool IsNewGame();
    /// Replaces the profile file, then blocks every later write: the caller should quit.
    static bool Import(std::string_view jsonText);
    static std::string GetRawJson();
    static bool DeleteAll();
    static Engine::Path GetPath();
    static Engine::Path GetBackupPath();
    static void ShowImportExportUI();

    // Assets with files of their own

    /// Unless forced, waits until a second of game time has passed without another request.
    static void SaveScriptable(Ref<SaveDataScriptable> saveDataScriptable, bool forceImmediate);
    static void LoadSaveDataScriptable(Ref<SaveDataScriptable> sds);
    static Engine::Path GetPath(Ref<SaveDataScriptable> sds);

    void Initialize();
    void LoadAllData();
    /// Reads the profile again, without falling back on the backup.
    void ForceReloadData();
    void SaveAll() { Save(true); }
    void DeleteData() { DeleteAll(); }
    void OpenSaveFolder();
    /// Only the initialised flag: what was loaded stays loaded.
    void Cleanup() override { _isInitialized = false; }

    const SaveSystemConfig& Config() const { return m_Config; }
    using DefaultTwins = PersistedDictionary<Ref<SaveDataScriptable>, Ref<SaveDataScriptable>>;
    const DefaultTwins& SDSDefaultDict() const { return m_SDSDefaultDict; }

    /// Stored values are read in no culture first: a point for decimals, never a separator between thousands.
    static constexpr std::string_view SaveCulture = "";
    /// White space around, a leading sign, a decimal point and an exponent.
    static constexpr int SaveFloatStyles = 167;
    /// White space around and a leading sign.
    static constexpr int SaveIntegerStyles = 7;

private:
    static SaveSystem& Open();
    static std::optional<std::string> Find(std::string_view name);

protected:
    void BeforeSingletonEnabled() override;
    void OnSingletonEnabled() override;

private:
    bool Load(const Engine::Path& path);
    static void ReplaceItem(std::string_view name, std::string_view text);
    static bool SaveScriptableInternal(Ref<SaveDataScriptable> saveDataScriptable);
    void SaveAllPendingScriptable();
    std::string Crypt(std::string_view text) const;

    SaveSystemConfig m_Config;

public:
    /// Values are as stored, so scrambled if that is on.
    DataState Data;

private:
    // Held by the store rather than the class, so that a store opened again has nothing left waiting.
    std::vector<Ref<SaveDataScriptable>> PendingSave;
    RoutineHandle PendingSaveTween;
    DefaultTwins m_SDSDefaultDict;
    bool _dataAlreadyLoaded = false;
    bool _isInitialized = false;
    bool _profileIsDamaged = false;
    bool _backupKept = false;
    bool _isNewGame = false;
};

} // namespace Kestra
