#pragma once

#include "framework/Prelude.h"
#include "framework/utilities/PersistedDictionary.h"

#include <optional>
#include <stdexcept>

// Beside the store in Kestra: a namespace of the store's name would clash with its class.
namespace Kestra {

using DataItems = PersistedDictionary<std::string, std::string>;

/// Larger save files are damaged ones: a real profile holds some dozens of kilobytes.
inline constexpr size_t MaxSaveBytes = 16 << 20;

/// A save file or text that cannot be read.
struct SaveReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Everything that is saved: text under text keys.
struct DataState {
    /// Nothing for a blank text or null items; throws `SaveReadError` for anything else that is no profile, also for an
    /// object without "dataItems".
    static std::optional<DataState> FromJson(std::string_view text);
    /// Compact, with the one member "dataItems".
    std::string ToJson() const;

    void AddItem(std::string_view name, std::string value) { dataItems[name] = std::move(value); }
    void RemoveItem(std::string_view name) { dataItems.erase(name); }
    void DeleteAll() { dataItems.clear(); }

    DataItems dataItems;
};

} // namespace Kestra
