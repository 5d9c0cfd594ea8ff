/*
 * Turns save data into files and back, as JSON text or as a length-prefixed binary layout. Both
 * kinds of save end in Write, which replaces the file and logs a failure, and both kinds of load
 * get their bytes from ReadBytes, which throws. JSON writes first pass the BlockWriteToDisk gate
 * in WriteToDisk; binary ones go straight to Write. The binary loader consumes a shrinking view of
 * the file, so its reads must mirror the order of the saver's writes.
 */
#include "framework/save/Serializators.h"

#include "engine/core/Strings.h"
#include "framework/save/SaveDataScriptable.h"

namespace Kestra {
namespace {

constexpr std::string_view BinaryHeader = "KESSAVE1";

bool Write(std::string_view data, const Path& path)
{
    if (Files::Replace(path, data))
        return true;
    Log::Error("Could not write save file: {}", Files::LastError());
    return false;
}

std::string ReadBytes(const Path& path)
{
    std::optional<std::string> bytes = Files::Read(path, MaxSaveBytes);
    if (!bytes)
        throw SaveReadError(Files::LastError());
    return std::move(*bytes);
}

// Joins byte pairs into units and folds a surrogate pair into one code point: D83D then DE00
// becomes 0x1F600. An odd last byte is dropped, and a surrogate without its partner is passed on
// as it stands.
std::string FromUtf16(std::string_view bytes, bool bigEndian)
{
    std::u32string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit =
            static_cast<uint8_t>(bytes[i + !bigEndian]) << 8 | static_cast<uint8_t>(bytes[i + bigEndian]);
        if (unit >> 10 == 0x37 && !text.empty() && text.back() >> 10 == 0x36)
            text.back() = 0x10000 + ((text.back() & 0x3FF) << 10 | (unit & 0x3FF));
        else
            text += unit;
    }
    return Strings::EncodeUtf8(text);
}

// Four bytes, lowest first, whatever the platform's own order: 300 is stored as 2C 01 00 00.
void PutNumber(std::string& bytes, size_t number)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(number >> shift);
}

std::string_view Take(std::string_view& bytes, size_t count)
{
    // Checked up front because substr would quietly return fewer bytes than asked for.
    if (count > bytes.size())
        throw SaveReadError("The file is cut short.");
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

size_t TakeNumber(std::string_view& bytes)
{
    size_t number = 0;
    // The cast to an unsigned byte keeps values above 0x7F from spreading their sign bit over the
    // higher bytes.
    for (int shift = 0; const char byte : Take(bytes, 4))
        number |= size_t{static_cast<uint8_t>(byte)} << std::exchange(shift, shift + 8);
    return number;
}

} // namespace

bool SerializatorJSON::WriteToDisk(std::string_view data, const Path& dataPath)
{
    // A blocked write returns false without a log line, unlike a failed one.
    return !BlockWriteToDisk && Write(data, dataPath);
}

std::string SerializatorJSON::ReadFromDisk(const Path& dataPath)
{
    if (!Files::Exists(dataPath))
        return {};
    std::string text = ReadBytes(dataPath);
    // The byte order mark picks the decoder and is cut off, so callers get UTF-8 without it. Text
    // with no mark is returned unchanged.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return FromUtf16(text.substr(2), text[0] == '\xFE');
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

bool SerializatorJSON::SaveData(const DataState& state, const Path& dataPath)
{
    return WriteToDisk(state.ToJson(), dataPath);
}

std::optional<DataState> SerializatorJSON::LoadData(const Path& dataPath)
{
    return DataState::FromJson(ReadFromDisk(dataPath));
}

bool SerializatorJSON::Import(std::string_view jsonText, const Path& dataPath)
{
    Log::Info("Importing Data to : {}", dataPath.string());
    Log::Info(jsonText);
    if (!WriteToDisk(jsonText, dataPath))
        return false;
    Log::Info("Writing to Disk completed");
    return true;
}

bool SerializatorJSON::SaveScriptable(const SaveDataScriptable& sds, const Path& dataPath)
{
    return WriteToDisk(sds.GetJSON(), dataPath);
}

void SerializatorJSON::LoadScriptable(SaveDataScriptable& sds, const Path& dataPath)
{
    const std::string json = ReadFromDisk(dataPath);
    // An existing but empty file counts as missing here, and both give the defaults.
    if (json.empty())
        sds.ResetToDefault();
    else
        sds.SetDataFromJSON(json);
}

bool SerializatorBinary::SaveBinary(const DataState& state, const Path& path)
{
    std::string bytes(BinaryHeader);
    // The item count comes first, then a length before each key and value. One item "a" with value
    // "bc" takes 8 + 4 + (4 + 1) + (4 + 2) = 23 bytes.
    PutNumber(bytes, state.dataItems.size());
    for (const auto& [key, value] : state.dataItems) {
        for (const std::string* text : {&key, &value}) {
            PutNumber(bytes, text->size());
            bytes += *text;
        }
    }
    return Write(bytes, path);
}

DataState SerializatorBinary::LoadBinary(const Path& path)
{
    const std::string file = ReadBytes(path);
    // Only a view, so the string it looks into has to stay alive until the last item is read.
    std::string_view bytes = file;
    if (Take(bytes, BinaryHeader.size()) != BinaryHeader)
        throw SaveReadError("The file is not a binary save.");
    DataState state;
    for (size_t count = TakeNumber(bytes); count > 0; --count) {
        // Take receives the view by reference, so the inner TakeNumber has already moved it past
        // the length when Take cuts the text.
        const std::string_view key = Take(bytes, TakeNumber(bytes));
        state.AddItem(key, std::string(Take(bytes, TakeNumber(bytes))));
    }
    return state;
}

} // namespace Kestra
