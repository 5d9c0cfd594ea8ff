#pragma once

#include "engine/core/Files.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace Orvanta {

/// An indented JSON file in the data folder that holds one struct with `FIELDS`. Failures are logged.
struct JsonRecordFile {
    /// False when there is nothing usable to load.
    template<class Record>
    bool Load(Record& record) const
    {
        const Engine::Path path = Engine::Application::DataFolder() / fileName;
        if (!Engine::Files::Exists(path))
            return false;
        std::string error = "The file holds no record.";
        const std::optional<Engine::Json> json = Engine::Json::Parse(Engine::Files::Read(path).value_or(""), &error);
        if (!json || !json->IsObject()) {
            Engine::Log::Write(failureLevel, fmt::format("Failed to load {}: {}", subject, error));
            return false;
        }
        Engine::FromJson(*json, record);
        return true;
    }

    template<class Record>
    void Save(const Record& record) const
    {
        if (!Engine::Files::Replace(Engine::Application::DataFolder() / fileName, Engine::ToJson(record).Dump(2)))
            Engine::Log::Write(failureLevel, fmt::format("Failed to save {}: {}", subject, Engine::Files::LastError()));
    }

    std::string_view fileName;
    std::string_view subject;
    Engine::LogLevel failureLevel = Engine::LogLevel::Error;
};

} // namespace Orvanta
