#pragma once

#include "framework/save/DataState.h"

// Beside the store in Kestra: a namespace of the store's name would clash with its class.
namespace Kestra {

/// A profile kept as an asset, for developer tools.
class SaveDataFile : public Asset {
    ENGINE_TYPE(SaveDataFile, Asset)

public:
    using DataItems = Kestra::DataItems;

    /// Whether the text is a profile with at least one entry.
    static bool IsValidJson(std::string_view text);

    std::string GetDataAsJson() const;
    void ImportJson(std::string_view json);
    void ImportFromClipboard();
    void ExportToClipboard() const;

    DataItems dataItems;
};

/// Which data files developer tools read and write.
class SaveSystemReadWriteConf : public Asset {
    ENGINE_TYPE(SaveSystemReadWriteConf, Asset)

public:
    Ref<SaveDataFile> DefaultIfMissing() const { return m_DefaultIfMissing; }
    Ref<SaveDataFile> ReadSO() const { return readSO ? readSO : m_DefaultIfMissing; }
    Ref<SaveDataFile> WriteSO() const { return writeSO ? writeSO : m_DefaultIfMissing; }

private:
    Ref<SaveDataFile> m_DefaultIfMissing;
    OptionalRef<SaveDataFile> readSO;
    OptionalRef<SaveDataFile> writeSO;
};

} // namespace Kestra
