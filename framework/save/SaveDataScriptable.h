#pragma once

#include "framework/Prelude.h"

// Beside the store in Kestra: a namespace of the store's name would clash with its class.
namespace Kestra {

/// An asset whose registered fields are saved to a file of its own. They may be booleans, numbers, enumerations, texts
/// and tables of texts.
class SaveDataScriptable : public Asset {
    ENGINE_TYPE(SaveDataScriptable, Asset)

public:
    static constexpr std::string_view DEFAULT_FILENAME_SUFFIX = "_Default";

    virtual bool ShouldShowDefaultState() const;
    /// Copies its default twin's data, if the store lists one.
    virtual void ResetToDefault();
    virtual std::string GetJSON() const;
    /// Throws `SaveReadError` for a text that is no JSON object.
    virtual void SetDataFromJSON(std::string_view json);

    void Save(bool forceImmediate = false);
    void Load();

protected:
    SaveDataScriptable() = default;
};

} // namespace Kestra
