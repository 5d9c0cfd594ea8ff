#pragma once

#include "engine/content/Node.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// Collects what a validation finds; the check adds the file and line.
class Problems {
public:
    explicit Problems(std::string where = {}) : m_Where(std::move(where)) {}

    template<class... Args>
    void Error(fmt::format_string<Args...> format, const Args&... arguments)
    {
        Add(true, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }
    template<class... Args>
    void Warning(fmt::format_string<Args...> format, const Args&... arguments)
    {
        Add(false, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    void Add(bool isError, std::string message);
    std::string m_Where;
};

/// The content folder: assets (`X.yaml`), prefabs (`X.prefab.yaml`), scenes (`X.scene.yaml`), additions to those
/// (`X.add.yaml`), and any other file. See docs/content.md.
namespace Content {

/// Adds a folder's files; a file replaces an earlier one of the same path.
void Mount(const std::filesystem::path& folder);
/// Adds one file from memory, for tests.
void AddFile(std::string path, std::string text);

/// Full paths of the files with that ending, sorted.
std::vector<std::string> List(std::string_view ending);
/// A file by its path with the ending; the path may be shortened from the left.
std::optional<std::string> ReadText(std::string_view path);
/// A YAML file that is neither asset, prefab nor scene (`X.data.yaml`); null when it is missing.
Node ReadYaml(std::string_view path);

struct Report {
    int files = 0;
    int errors = 0;
    /// Components and assets that no content uses and no code creates.
    std::vector<std::string> unusedTypes;
};

/// Reads every file and runs every validation, logging each mistake. It enables and creates nothing.
Report Check();
bool IsChecking();
/// During a check: the top objects of a scene, never created.
std::vector<Ref<SceneObject>> InspectScene(std::string_view name);
bool AddCheck(void (*check)(Problems&));

} // namespace Content
} // namespace Engine

/// Adds a validation that spans files: `CONTENT_CHECK(CheckRespawnKeys);` with `void CheckRespawnKeys(Problems&)`.
#define CONTENT_CHECK(function) ENGINE_AT_STARTUP(::Engine::Content::AddCheck(function))
