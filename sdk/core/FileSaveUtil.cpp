/*
 * Saves and loads texts under the data folder, with optional base64 for the name and the contents.
 * Save, Exists and Load all find the file through GetFullPath, so a file must be looked up with
 * the same encodeName it was saved with.
 */
#include "sdk/core/FileSaveUtil.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "sdk/core/ExtensionMethod.h"

namespace Orvanta::FileSaveUtil {
namespace {

using namespace Engine;

bool CheckName(std::string_view name, std::string_view operation)
{
    if (name.empty())
        Log::Error("[Orvanta.Core.FileSaveUtil.{}] 파일명이 비어있습니다.", operation);
    return !name.empty();
}

std::string Encoded(std::string_view text, bool encode)
{
    return encode ? ExtensionMethod::EncodeToBase64(text) : std::string(text);
}

} // namespace

Path GetFullPath(std::string_view name, bool encodeName)
{
    // Base64 may start with a slash, which as a path of its own would leave the folder.
    return Application::DataFolder() / Path(Encoded(name, encodeName)).relative_path();
}

bool Save(std::string_view name, std::string_view data, bool encodeName, bool encodeData)
{
    if (!CheckName(name, "Save"))
        return false;
    // Empty data only draws a warning; the file is still written, and loads as an empty text.
    if (data.empty())
        Log::Warning("[Orvanta.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
    if (Files::Replace(GetFullPath(name, encodeName), Encoded(data, encodeData)))
        return true;
    Log::Error("[FileSaveUtil - Save] {}", Files::LastError());
    return false;
}

bool Exists(std::string_view name, bool encodeName)
{
    return CheckName(name, "Exists") && Files::Exists(GetFullPath(name, encodeName));
}

std::string Load(std::string_view name, bool encodeName, bool decodeData)
{
    // A missing file returns empty without a log entry, while an empty name is logged once, as the
    // check stops before Exists.
    if (!CheckName(name, "Load") || !Exists(name, encodeName))
        return {};
    const std::optional<std::string> stored = Files::Read(GetFullPath(name, encodeName));
    // Text stays empty if the read failed or the decoding did; whether stored has a value tells
    // the two apart in the log.
    const std::optional<std::string> text = stored && decodeData ? ExtensionMethod::DecodeFromBase64(*stored) : stored;
    if (!text)
        Log::Error("[FileSaveUtil - Load] fileName: {}\nerror: {}", name, stored ? "not base64" : Files::LastError());
    return text.value_or("");
}

} // namespace Orvanta::FileSaveUtil
