/*
 * Turns parsed content files into finished node trees. Assets, prefabs and scenes go through
 * `Assemble`, which gives each file's stored result or has it built, and then `WithAdditions`
 * applies the additions aimed at that file. Objects are built by `Apply`, which calls back into
 * `OfPrefab` for nested prefabs and into `AssembleChildren` for children, so one request can
 * assemble many files. All of it shares one `Cache`, which is dropped as a whole when the revision
 * of the content files changes.
 */
#include "engine/content/Assembly.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

using ContentFiles::ReportError;

struct Addition {
    Node node;
    int order = 0;
};

// Holds for one content revision. Both maps are keyed by the full file name, and each list of
// additions is already in the order in which it must be applied.
struct Cache {
    int revision = -1;
    std::map<std::string, std::vector<Addition>> additions;
    std::map<std::string, Node> assembled;
    /// The files being assembled, to catch one that contains itself.
    std::vector<std::string> open;
};

/// Child indices from an object down to one below it.
using Route = std::vector<size_t>;

// Gives nothing only when no file matches. An ambiguous name is reported too, but the first match
// is still used, so that assembling goes on.
std::optional<std::string> FindTarget(const Node& name, std::string_view kind, std::string_view ending)
{
    const std::vector<std::string> files = ContentFiles::Find(name.Text(), ending);
    if (files.empty())
        ReportError(name, fmt::format("there is no {} '{}'", kind, name.Text()));
    else if (files.size() > 1)
        ReportError(name, fmt::format("'{}' could be any of {}", name.Text(), Strings::Join(files, ", ")));
    return files.empty() ? std::nullopt : std::optional(files.front());
}

void FileAddition(Cache& cache, const Node& node)
{
    static constexpr std::string_view Keys[] = {"asset", "prefab", "scene", "at", "order", "children", "append", "set"};
    // An unknown key is reported, yet the rest of the addition is still filed and applied.
    for (const auto& [key, value] : node.Entries())
        if (!Contains(Keys, key))
            ReportError(value, fmt::format("an addition has no '{}'", key));

    std::optional<std::string> target;
    // With several of these keys the first one tested wins: asset, then prefab, then scene.
    if (node.Has("asset"))
        target = FindTarget(node["asset"], "asset", ContentFiles::AssetEnding);
    else if (node.Has("prefab"))
        target = FindTarget(node["prefab"], "prefab", ContentFiles::PrefabEnding);
    else if (node.Has("scene"))
        target = FindTarget(node["scene"], "scene", ContentFiles::SceneEnding);
    else
        ReportError(node, "an addition names an asset, a prefab or a scene");
    if (target)
        cache.additions[*target].push_back({node, ReadAs<int>(node["order"])});
}

// The cache is filled on the first call after a revision change. The returned reference stays
// good, but such a call empties what is behind it, finished results and open files included.
Cache& GetCache()
{
    static Cache cache;
    if (cache.revision == ContentFiles::Revision())
        return cache;

    cache = {.revision = ContentFiles::Revision()};
    for (const std::string& file : Content::List(ContentFiles::AdditionEnding)) {
        const Node top = ContentFiles::Parse(file);
        // A map at the top is a single addition and is wrapped as a span of one; otherwise the
        // file is read as a list of them.
        for (const Node& node : top.IsMap() ? std::span(&top, 1) : top.Items())
            FileAddition(cache, node);
    }
    for (auto& [file, additions] : cache.additions) {
        // Negative ones are prepended, so they apply from the last to the first.
        std::ranges::stable_sort(additions, {}, &Addition::order);
        // Orders 5, -1, 0, -2 are sorted to -2, -1, 0, 5 and become -1, -2, 0, 5. Prepending -1
        // first and -2 after it leaves -2 in front, so the final list reads -2, -1, the original
        // items, 0, 5. Because the sort is stable, two additions of the same negative order also
        // end up in the order in which they were filed.
        std::reverse(additions.begin(), std::ranges::lower_bound(additions, 0, {}, &Addition::order));
    }
    return cache;
}

// `more` goes in as one block and keeps its own order, also when it is put in front. The new list
// is derived from `place`, not necessarily from `list`.
Node Joined(const Node& list, std::span<const Node> more, const Node& place, bool before)
{
    std::vector<Node> items(list.Items().begin(), list.Items().end());
    items.insert(before ? items.begin() : items.end(), more.begin(), more.end());
    return place.WithItems(std::move(items));
}

/// Like merging, except that lists grow.
Node Appended(const Node& base, const Node& more, bool before)
{
    if (more.IsList())
        return Joined(base, more.Items(), base ? base : more, before);
    // Unless both sides are maps, `more` replaces the base. Appending {tags: [c], size: 2} to
    // {tags: [a, b], size: 1} gives tags [a, b, c] and size 2; with `before` the tags are [c, a,
    // b].
    if (!more.IsMap() || !base.IsMap())
        return more;
    Node result = base;
    for (const auto& [key, value] : more.Entries())
        result = result.With(key, Appended(base[key], value, before));
    return result;
}

/// Each step takes the nearest object of that name or id.
std::optional<Route> FindRoute(Node object, const std::string& path, const Node& at)
{
    struct Place {
        Node object;
        Route route;
    };
    Route route;
    for (std::string step : Strings::Split(path, '/', true)) {
        // A "." stays where it is, so the path "." gives an empty route, which `Changed` takes to
        // mean the object itself.
        if (step == ".")
            continue;
        step = Strings::TrimStart(step, "$");
        // Searches breadth first, one whole depth at a time, so an object one level down hides a
        // namesake three levels down. The starting object itself is not compared. Routes in
        // `level` continue the one found so far and therefore always count from the top.
        std::vector<Place> level{{object, route}}, matches;
        while (matches.empty() && !level.empty()) {
            // The old level is moved out before the loop, since the body fills `level` with the
            // next one.
            for (const Place& place : std::exchange(level, {})) {
                for (size_t index = 0; const Node& child : place.object["children"].Items()) {
                    level.push_back({child, place.route});
                    level.back().route.push_back(index++);
                    if (child["name"].Text() == step || child["id"].Text() == step)
                        matches.push_back(level.back());
                }
            }
        }
        if (matches.empty())
            return std::nullopt;
        // Only namesakes at the same depth are ambiguous. The first of them is used after the
        // report.
        if (matches.size() > 1)
            ReportError(at, fmt::format("several objects are called '{}'; give more of the path", step));
        object = matches.front().object;
        route = matches.front().route;
    }
    // The indices fit only the tree that was searched. Prepending or removing children shifts
    // them, so a route must be found again after each change.
    return route;
}

/// Replaces the object at the route's end by what `change` makes of it; a null result removes it.
template<class Change>
Node Changed(const Node& object, std::span<const size_t> route, const Change& change)
{
    if (route.empty())
        return change(object);
    // Nodes on the way down are rebuilt rather than edited. For the route {1, 0} the second
    // child's first child is changed, then the second child and the object get new child lists.
    // The indices are not checked, so the route must come from `FindRoute` on this same object.
    std::vector<Node> children(object["children"].Items().begin(), object["children"].Items().end());
    children[route[0]] = Changed(children[route[0]], route.subspan(1), change);
    std::erase_if(children, [](const Node& child) { return !child; });
    return object.With("children", object["children"].WithItems(std::move(children)));
}

// Puts the number in place of "{i}" in all values below the node, while keys stay as written. With
// the number 2, "Door {i}" becomes "Door 2".
Node Numbered(const Node& node, const std::string& number)
{
    if (node.IsScalar())
        return Strings::Contains(node.Text(), "{i}") ? node.WithText(Strings::Replace(node.Text(), "{i}", number))
                                                     : node;
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items())
            items.push_back(Numbered(item, number));
        return node.WithItems(std::move(items));
    }
    Node result = node;
    for (const auto& [key, value] : node.Entries())
        result = result.With(key, Numbered(value, number));
    return result;
}

std::vector<Node> AssembleChildren(const Node& list)
{
    if (list && !list.IsList())
        ReportError(list, "expected a list of objects");
    std::vector<Node> children;
    for (const Node& child : list.Items()) {
        if (!child.Has("repeat")) {
            children.push_back(Assembly::OfObject(child));
            continue;
        }
        // Counts from 0, so a repeat of 3 gives the numbers 0, 1 and 2, and a repeat of zero or
        // less gives no child.
        for (int i = 0; i < ReadAs<int>(child["repeat"]); ++i) {
            // Numbering comes before assembling, so "{i}" also works in a prefab's name or in
            // overrides, but text inside the prefab's own file is not touched. Children nested in
            // this one are numbered here too, so a repeat further in finds no "{i}" left to fill.
            // Without removing the two keys, `Apply` would merge them into the object.
            Node copy = Assembly::OfObject(Numbered(child.Without("repeat").Without("step"), std::to_string(i)));
            if (child.Has("step")) {
                // The step is added to the assembled position, which may come from the prefab.
                // From x = 1 with a step of 2, three copies stand at 1, 3 and 5.
                const Vec3 position = ReadAs<Vec3>(copy["position"]) + ReadAs<Vec3>(child["step"]) * i;
                const auto part = [&](float value) { return child.WithText(Numbers::ToString(value)); };
                copy = copy.With("position", child.WithItems({part(position.x), part(position.y), part(position.z)}));
            }
            children.push_back(copy);
        }
    }
    return children;
}

// A key that names no type, or more than one, counts as unrelated, so its entry keeps its own
// name.
bool IsSubclass(const std::string& key, const std::string& baseKey)
{
    if (!Assembly::IsComponentKey(key) || !Assembly::IsComponentKey(baseKey))
        return false;
    const std::vector<const Type*> types = Type::Find(key), bases = Type::Find(baseKey);
    return types.size() == 1 && bases.size() == 1 && types[0]->DerivesFrom(*bases[0]);
}

// The entry keeps its place and value. `from` must be in the map, since the search result is used
// unchecked.
Node Renamed(const Node& map, const std::string& from, const std::string& to)
{
    std::vector<Node::Entry> entries(map.Entries().begin(), map.Entries().end());
    std::ranges::find(entries, from, &Node::Entry::first)->first = to;
    return map.WithEntries(std::move(entries));
}

/// Where one side names a class and the other a subclass of it, both mean one component, of the subclass.
void MatchSubclasses(Node& object, Node& changes)
{
    // The loops run over copies because both `object` and `changes` are replaced inside them.
    const Node written = changes;
    for (const auto& [key, value] : written.Entries()) {
        const Node existing = object;
        for (const auto& [other, fields] : existing.Entries()) {
            // An exact match needs no renaming, and neither does a key that was already renamed in
            // an earlier round. An existing component that `changes` also names directly is left
            // to that entry.
            if (object.Has(key) || !changes.Has(key) || changes.Has(other))
                continue;
            // Say Box derives from Shape. If the object has Shape and the changes say Box, the
            // object's entry becomes Box and keeps its fields; in the opposite case the change is
            // renamed to Box. Either way the later merge meets a single key.
            if (IsSubclass(key, other))
                object = Renamed(object, other, key);
            else if (IsSubclass(other, key))
                changes = Renamed(changes, key, other);
        }
    }
}

// Lays `changes` over `object`. The order matters: a prefab first replaces the object, then
// components are matched, removed and merged, then overrides reach into the children, and new
// children come last.
Node Apply(Node object, Node changes)
{
    if (!changes.IsMap()) {
        ReportError(changes, "expected an object: a map of keys and components");
        return object.IsMap() ? object : changes.WithEntries({});
    }
    if (changes.Has("prefab")) {
        const std::optional<std::string> file = FindTarget(changes["prefab"], "prefab", ContentFiles::PrefabEnding);
        // The prefab replaces all that the object had except its name, so paths that use the name
        // still find it. A name in `changes` is merged later and wins over both.
        const Node name = object["name"];
        object = file ? Assembly::OfPrefab(*file).Without("partial") : Node();
        if (name)
            object = object.With("name", name);
    }

    // Must come before the removals, so that a null under a base class's key also removes a
    // component of a subclass.
    MatchSubclasses(object, changes);
    Node own = changes.Without("prefab").Without("children").Without("overrides");
    for (const auto& [key, value] : changes.Entries()) {
        if (!Assembly::IsComponentKey(key) || value)
            continue;
        if (!object.Has(key))
            ReportError(value, fmt::format("there is no {} to remove; write {{}} to add one", key));
        // Taken out of both sides: left in `own`, the null would be merged straight back into the
        // object.
        object = object.Without(key);
        own = own.Without(key);
    }
    object = object.MergedWith(own);

    // Paths are looked up in the result of the overrides before them. Children that the same node
    // adds come after this loop, so its overrides cannot reach them.
    for (const auto& [path, change] : changes["overrides"].Entries()) {
        if (const std::optional<Route> route = FindRoute(object, path, change))
            object = Changed(object, *route, [&](const Node& inner) { return change ? Apply(inner, change) : Node(); });
        else
            ReportError(change, fmt::format("overrides: there is no object '{}'", path));
    }
    if (changes.Has("children"))
        object =
            object.With("children", Joined(object["children"], AssembleChildren(changes["children"]), changes, false));
    return object;
}

// Runs `set`, then `append`, then `children`, so appending sees the values just set. A negative
// order only decides at which end new items go. Asset fields are merged plainly, without the
// object rules of `Apply`.
Node ApplyAddition(Node target, const Addition& addition, bool isObject)
{
    const Node& node = addition.node;
    const bool before = addition.order < 0;
    if (node.Has("set"))
        target = isObject ? Apply(target, node["set"]) : target.MergedWith(node["set"]);
    if (node.Has("append"))
        target = Appended(target, node["append"], before);
    if (node.Has("children"))
        target = target.With("children", Joined(target["children"], AssembleChildren(node["children"]), node, before));
    return target;
}

Node WithAdditions(Node top, const std::string& file, bool isObject)
{
    // One may add to an object that a later one brings, so after each success the earliest are tried again.
    std::vector<Addition> waiting = GetCache().additions[file];
    for (size_t i = 0; i < waiting.size();) {
        const Node& at = waiting[i].node["at"];
        const std::optional<Route> route = FindRoute(top, at.Text(), at);
        if (!route) {
            ++i;
            continue;
        }
        top = Changed(top, *route, [&](const Node& target) { return ApplyAddition(target, waiting[i], isObject); });
        // Erases the applied addition and restarts at 0 in one step. If the first adds to
        // "Lamp/Bulb" and the second brings the Lamp, the first fails, the second is applied, and
        // then the first succeeds. The loop ends because each restart leaves one fewer waiting.
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
    }
    for (const Addition& addition : waiting)
        ReportError(addition.node, fmt::format("at: {} has no object '{}'", file, addition.node["at"].Text()));
    return top;
}

Node Assemble(const std::string& file, Node (*assemble)(const std::string&, const Node&))
{
    Cache& cache = GetCache();
    if (const auto done = cache.assembled.find(file); done != cache.assembled.end())
        return done->second;
    const Node source = ContentFiles::Parse(file);
    // A file still being assembled has no stored result yet. If A holds B and B holds A, the inner
    // request for A reports "A > B > A" and gets an empty map, which is not cached, so the outer A
    // can still be finished.
    if (Contains(cache.open, file)) {
        ReportError(source, fmt::format("contains itself: {} > {}", Strings::Join(cache.open, " > "), file));
        return source.WithEntries({});
    }
    if (!source)
        ContentFiles::ReportError(fmt::format("{}: the file is empty", file));
    else if (!source.IsMap())
        ReportError(source, "expected a map");

    cache.open.push_back(file);
    // An empty or malformed file goes on as an empty map, so the functions behind `assemble` can
    // rely on getting a map.
    const Node result = assemble(file, source.IsMap() ? source : Node::Parse("{}", file));
    cache.open.pop_back();
    return cache.assembled[file] = result;
}

} // namespace

Node Assembly::OfAsset(const std::string& assetFile)
{
    return Assemble(assetFile, [](const std::string& file, const Node& source) {
        // The base is brought in already complete, with its own additions, so those are inherited;
        // the additions to this file come after and win.
        return WithAdditions(Extended(source), file, false);
    });
}

Node Assembly::Extended(const Node& asset)
{
    if (!asset.Has("extends"))
        return asset;
    const std::optional<std::string> base = FindTarget(asset["extends"], "asset", ContentFiles::AssetEnding);
    // The asset's own fields win over the base's. The class under `asset` is inherited like any
    // other field, so an extending file may leave it out.
    return base ? OfAsset(*base).MergedWith(asset.Without("extends")) : asset.Without("extends");
}

Node Assembly::OfPrefab(const std::string& prefabFile)
{
    return Assemble(prefabFile, [](const std::string& file, const Node& source) {
        // The name is filled in before assembling. Otherwise a prefab built on another prefab
        // would end up with that one's name.
        const Node named =
            source.Has("name") ? source : source.With("name", source.WithText(ContentFiles::NameOf(file)));
        return WithAdditions(OfObject(named), file, true);
    });
}

Node Assembly::OfScene(const std::string& sceneFile)
{
    return Assemble(sceneFile, [](const std::string& file, const Node& source) {
        const Node others = source.Without("objects");
        for (const auto& [key, value] : others.Entries())
            ReportError(value, fmt::format("a scene has no '{}'", key));
        // The scene becomes an ordinary object holding only a name and children, so `at` paths
        // work as they do in a prefab. Any other key was reported above and is dropped here.
        const Node top = source.WithEntries({{"name", source.WithText(ContentFiles::NameOf(file))},
                                             {"children", source.WithItems(AssembleChildren(source["objects"]))}});
        return WithAdditions(top, file, true);
    });
}

// A new object is a change to an empty one, so it follows the same rules as an override.
Node Assembly::OfObject(const Node& object) { return Apply({}, object); }

// The reports come from filling the cache, so nothing is repeated while it is current. A wrong
// `at` path shows only when the target file is assembled.
void Assembly::CheckAdditions() { GetCache(); }

} // namespace Engine
