/*
 * Keeps one process-wide index of content files, found on disk below a mounted folder or handed
 * over as text, and answers lookups by full or shortened path. Both ways in go through Add, which
 * keeps the table by bare file name in step with the main one, so that Find can resolve a
 * shortened path without scanning the whole index. Text on disk is read anew at each request,
 * while a parsed tree stays with its entry until that path is added again.
 */
#include "engine/content/ContentFiles.h"

#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace Engine {
namespace {

struct File {
    /// Empty for a file that lives in `text`.
    std::string location;
    std::string text;
    // Empty until the first Parse. A file that fails to parse leaves a null node here, so it is
    // neither read nor reported again.
    std::optional<Node> parsed;
};

struct Index {
    std::map<std::string, File, std::less<>> files;
    std::unordered_map<std::string, std::vector<std::string>> byFileName;
    int revision = 0;
};

Index& GetIndex()
{
    static Index index;
    return index;
}

std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

void Add(const std::string& path, File file)
{
    Index& index = GetIndex();
    std::vector<std::string>& namesakes = index.byFileName[std::string(FileNameOf(path))];
    AddUnique(namesakes, path);
    // Sorted so that the order of candidates, and with it the one FindOne settles on, does not
    // depend on the order of mounting.
    std::ranges::sort(namesakes);
    index.files[path] = std::move(file);
    ++index.revision;
}

} // namespace

void Content::Mount(const std::filesystem::path& folder)
{
    // Joining an empty name ends the folder in a separator, so the prefix covers it: for "data" it
    // is 5, and "data/a/b.yaml" is indexed as "a/b.yaml".
    const size_t prefix = (folder / "").native().size();
    for (const Path& path : Files::List(folder, true))
        Add(path.native().substr(prefix), {.location = path.native()});
}

void Content::AddFile(std::string path, std::string text) { Add(path, {.text = std::move(text)}); }

std::vector<std::string> Content::List(std::string_view ending)
{
    std::vector<std::string> found;
    for (const auto& [path, file] : GetIndex().files)
        if (path.ends_with(ending))
            found.push_back(path);
    return found;
}

std::optional<std::string> Content::ReadText(std::string_view path)
{
    const std::optional<std::string> file = ContentFiles::FindOne(path, "");
    return file ? std::optional(ContentFiles::Read(*file)) : std::nullopt;
}

Node Content::ReadYaml(std::string_view path)
{
    const std::optional<std::string> file = ContentFiles::FindOne(path, "");
    return file ? ContentFiles::Parse(*file) : Node();
}

std::vector<std::string> ContentFiles::Find(std::string_view path, std::string_view ending)
{
    const Index& index = GetIndex();
    const std::string wanted = std::string(path).append(ending);
    if (index.files.contains(wanted))
        return {wanted};

    // The slash put in front makes whole folder names match: "b/c.yaml" finds "a/b/c.yaml" but not
    // "ab/c.yaml".
    std::vector<std::string> found;
    if (const auto namesakes = index.byFileName.find(std::string(FileNameOf(wanted)));
        namesakes != index.byFileName.end())
        for (const std::string& file : namesakes->second)
            if (file.ends_with("/" + wanted))
                found.push_back(file);
    return found;
}

std::optional<std::string> ContentFiles::FindOne(std::string_view path, std::string_view ending)
{
    const std::vector<std::string> found = Find(path, ending);
    if (found.size() > 1)
        ReportError(fmt::format("'{}' could be any of {}", path, Strings::Join(found, ", ")));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::string_view ContentFiles::EndingOf(std::string_view file)
{
    const std::string_view name = FileNameOf(file);
    const size_t last = name.rfind('.');
    if (last == name.npos || last == 0)
        return {};
    // A lower-case word before ".yaml" names the kind of file; "Pack 1.99.yaml" is a plain asset.
    const size_t before = name.rfind('.', last - 1);
    // In "Door.prefab.yaml" the dots are at 4 and 11, and the first character after 4 that is no
    // lower-case letter is the dot at 11, so the ending starts at 4.
    const bool named = name.ends_with(AssetEnding) && before != name.npos &&
                       name.find_first_not_of("abcdefghijklmnopqrstuvwxyz", before + 1) == last;
    return name.substr(named ? before : last);
}

std::string ContentFiles::PathOf(std::string_view file)
{
    return std::string(file.substr(0, file.size() - EndingOf(file).size()));
}

std::string ContentFiles::NameOf(std::string_view file) { return PathOf(FileNameOf(file)); }

std::string ContentFiles::Read(const std::string& file)
{
    // Throws for a path that is not indexed, so shortened paths have to go through Find first.
    const File& entry = GetIndex().files.at(file);
    if (entry.location.empty())
        return entry.text;
    std::optional<std::string> text = Files::Read(entry.location);
    if (!text)
        Log::Error("{}: {}", file, Files::LastError());
    return std::move(text).value_or("");
}

Node ContentFiles::Parse(const std::string& file)
{
    std::optional<Node>& parsed = GetIndex().files.at(file).parsed;
    if (!parsed)
        parsed = Node::Parse(Read(file), file);
    return *parsed;
}

int ContentFiles::Revision() { return GetIndex().revision; }

void ContentFiles::ReportError(const Node& at, std::string_view message)
{
    ReportError(fmt::format("{}: {}", at.Where(), message));
}

void ContentFiles::ReportError(const std::string& message)
{
    // Filled only during a check, since the condition below short-circuits otherwise.
    static std::set<std::string> reported;
    if (!Content::IsChecking() || reported.insert(message).second)
        Log::Error(message);
}

} // namespace Engine
