/*
 * Gathers a pack's files into one text, which serves both as the download's payload and as the
 * measure of whether a cached copy is current. A file belongs if it is a scene the pack names or
 * lies under one of its folders.
 */
#include "services/downloads/ContentPack.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "services/downloads/ContentLabel.h"

#include <algorithm>

namespace Services {
namespace {

// The added slash keeps the folder "ui" from claiming "uikit/a.yaml".
bool IsInFolder(std::string_view file, const std::string& folder) { return file.starts_with(folder + "/"); }

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is kept.
std::string LastStep(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

} // namespace

REGISTER(ContentPack, m_Scenes, m_Folders, m_Megabytes, m_Preinstalled);

void ContentLabel::ReadFrom(const Node& node, LoadContext& context)
{
    name = node.Text();
    if (!name.empty())
        context.ReadAssetKey(node, CastTo<ContentPack>);
}

const std::string& ContentPack::Archive() const
{
    // The text is built on the first call and then reused, so content that changes later in the
    // run is not picked up.
    if (!m_Archive.empty())
        return m_Archive;

    constexpr std::string_view sceneEnding = ".scene.yaml";
    for (const std::string& file : Content::List("")) {
        const bool isScene = file.ends_with(sceneEnding) && Holds(file.substr(0, file.size() - sceneEnding.size()));
        if (isScene || std::ranges::any_of(m_Folders, std::bind_front(IsInFolder, file))) {
            const std::string text = Content::ReadText(file).value_or("");
            m_Archive += fmt::format("{} {}\n{}", file, text.size(), text);
        }
    }
    return m_Archive;
}

int64_t ContentPack::Size() const
{
    // With 2 megabytes declared, a short archive counts as 2097152 bytes; a longer one counts at
    // its real length.
    return std::max<int64_t>(std::ssize(Archive()), Numbers::RoundToLong(m_Megabytes * 1024.0 * 1024));
}

bool ContentPack::Holds(std::string_view scene) const
{
    // Only the last step is compared, so "levels/Intro" and "Intro" name the same scene.
    return std::ranges::any_of(m_Scenes, [&](const SceneRef& held) { return LastStep(held.name) == LastStep(scene); });
}

void ContentPack::Validate(Problems& problems) const
{
    if (m_Scenes.empty() && m_Folders.empty())
        problems.Error("the pack holds nothing");
    const std::vector<std::string> files = Content::List("");
    for (const std::string& folder : m_Folders)
        if (std::ranges::none_of(files, [&](const std::string& file) { return IsInFolder(file, folder); }))
            problems.Error("there are no files in {}", folder);
}

} // namespace Services
