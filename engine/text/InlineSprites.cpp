/*
 * Finds the sprite for an index or name used in a text, first in the lists from the content files,
 * then among the icons, then as a path. The content check reads the lists afresh to report
 * duplicates, and runs listed names and those used in texts through the same `Find`.
 */
#include "engine/text/InlineSprites.h"

#include "engine/content/Content.h"
#include "engine/text/Markup.h"
#include "engine/ui/Sprite.h"

namespace Engine::InlineSprites {
namespace {

using List = std::map<std::string, Node, std::less<>>;

List ReadLists(Problems* problems)
{
    List list;
    for (const std::string& path : Content::List(".inline.data.yaml")) {
        const Node file = Content::ReadYaml(path);
        // The first entry for a name stays; a later one is reported if there is anywhere to report
        // it.
        for (const auto& [name, sprite] : file.Entries())
            if (!list.emplace(name, sprite).second && problems)
                problems->Error("{}: the inline sprite '{}' is also at {}", sprite.Where(), name, list[name].Where());
    }
    return list;
}

void CheckInlineSprites(Problems& problems)
{
    for (const auto& [name, sprite] : ReadLists(&problems))
        if (!Find(name))
            problems.Error("{}: there is no sprite '{}'", sprite.Where(), sprite.Text());
    for (const std::string& path : Content::List(".text.yaml"))
        for (const std::string& name : Markup::Parse(Content::ReadText(path).value_or(""), 1).sprites)
            if (!name.starts_with('{') && !name.starts_with('\\') && !Find(name))
                problems.Error("{}: there is no inline sprite '{}'", path, name);
}

CONTENT_CHECK(CheckInlineSprites);

} // namespace

Ref<Sprite> Find(std::string_view indexOrName)
{
    // Read once, at the first call; later changes to the files don't show.
    static const List list = ReadLists(nullptr);
    // A listed name ends the search here, even if its sprite can't be loaded.
    if (const auto entry = list.find(indexOrName); entry != list.end())
        return Assets::TryLoad<Sprite>(entry->second.Text());
    // An unlisted "meat" is tried as "ui/icons/meat", then as "meat".
    const Ref<Sprite> icon = Assets::TryLoad<Sprite>(fmt::format("ui/icons/{}", indexOrName));
    return icon ? icon : Assets::TryLoad<Sprite>(indexOrName);
}

} // namespace Engine::InlineSprites
