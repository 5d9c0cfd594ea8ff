/*
 * Moves a profile held in an asset to and from JSON text and the clipboard, with DataState doing
 * the conversion both ways. The clipboard import checks the text first, so a rejected one leaves
 * the entries alone.
 */
#include "framework/save/SaveDataFile.h"

#include "engine/content/Register.h"
#include "engine/platform/Application.h"

namespace Kestra {

REGISTER(SaveDataFile, dataItems, ImportFromClipboard, ExportToClipboard);
REGISTER(SaveSystemReadWriteConf, m_DefaultIfMissing, readSO, writeSO);

bool SaveDataFile::IsValidJson(std::string_view text)
{
    try {
        const std::optional<DataState> state = DataState::FromJson(text);
        return state && !state->dataItems.empty();
    } catch (const SaveReadError&) {
        return false;
    }
}

std::string SaveDataFile::GetDataAsJson() const { return DataState{dataItems}.ToJson(); }

void SaveDataFile::ImportJson(std::string_view json)
{
    Log::Info("Importing JSON");
    Log::Info(json);
    // Replaces the whole table, and empties it for a blank or null text. Parsing ends before the
    // assignment, so a SaveReadError leaves the old entries in place.
    dataItems = DataState::FromJson(json).value_or(DataState()).dataItems;
}

void SaveDataFile::ImportFromClipboard()
{
    const std::string text = Clipboard::GetText();
    if (!IsValidJson(text)) {
        Log::Error("Data is not valid json");
        return;
    }
    ImportJson(text);
    Log::Info("Data imported from clipboard");
}

void SaveDataFile::ExportToClipboard() const
{
    const std::string json = GetDataAsJson();
    Log::Info(json);
    Clipboard::SetText(json);
    Log::Info("Data copied to clipboard");
}

} // namespace Kestra
