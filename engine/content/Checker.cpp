/*
 * Runs the content check and keeps what it needs between its steps. `Content::Check` switches
 * checking on and reads all content; meanwhile loaders call `Checker::Validate`, which notes the
 * type as used and queues the validation. The queue runs once everything is read, and types that
 * were never noted are reported as unused. The state is one process-wide object, which the startup
 * registrations also fill.
 */
#include "engine/content/Checker.h"

#include "engine/content/Assembly.h"
#include "engine/content/AssetStore.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace Engine {
namespace {

struct State {
    bool checking = false;
    std::vector<void (*)(Problems&)> checks;
    std::vector<const Type& (*)()> madeByCode;
    std::deque<std::function<void()>> later;
    // Holds the base classes of used types as well.
    std::set<const Type*> used;
    std::map<std::string, SceneObject*> scenes;
};

State& GetState()
{
    static State& state = *new State;
    return state;
}

// An exception becomes one more error beside those already found, so the remaining validations
// still run.
void RunValidation(const std::string& where, const std::function<void(Problems&)>& validate)
{
    Problems problems(where);
    try {
        validate(problems);
    } catch (const std::exception& error) {
        problems.Error("the validation failed: {}", error.what());
    }
    for (const std::string& error : problems.errors)
        ContentFiles::ReportError(error);
    for (const std::string& warning : problems.warnings)
        Log::Warning(warning);
}

void MarkUsed(const Type* type)
{
    for (; type; type = type->base)
        GetState().used.insert(type);
}

// Meaningful only after the content has been read, since reading is what marks types. Only types
// that can be created and are components or assets are listed.
std::vector<std::string> UnusedTypes()
{
    for (const auto get : GetState().madeByCode)
        MarkUsed(&get());
    MarkUsed(&Transform::StaticType());
    MarkUsed(&Asset::StaticType());

    std::vector<std::string> names;
    for (const Type* type : Type::All())
        if (type->create && !GetState().used.contains(type) &&
            (type->DerivesFrom(Component::StaticType()) || type->DerivesFrom(Asset::StaticType())))
            names.push_back(type->fullName);
    std::ranges::sort(names);
    return names;
}

SceneObject& ReadScene(const std::string& file)
{
    // A reference into the map, so a scene is built and announced once and later calls get the
    // same objects.
    SceneObject*& top = GetState().scenes[file];
    if (!top) {
        top = ObjectBuilder::BuildScene(file).top;
        World::AnnounceFieldsLoaded(*top);
    }
    return *top;
}

} // namespace

// Without a `where` the message stands alone; otherwise it follows after a colon.
void Problems::Add(bool isError, std::string message)
{
    (isError ? errors : warnings).push_back(m_Where.empty() ? message : m_Where + ": " + message);
}

void Checker::Validate(const Serializable& object, const Node& source)
{
    if (!Content::IsChecking())
        return;
    MarkUsed(&object.GetType());
    // Keeps a handle instead of the object, which may be gone when the queue runs; its validation
    // is then skipped. The type has been marked as used regardless.
    Later([handle = object.GetHandle(), source] {
        if (const auto* alive = static_cast<const Serializable*>(handle.Get()))
            RunValidation(fmt::format("{}: {}", source.Where(), alive->TypeName()),
                          [&](Problems& problems) { alive->Validate(problems); });
    });
}

void Checker::Later(std::function<void()> check)
{
    if (Content::IsChecking())
        GetState().later.push_back(std::move(check));
}

bool Detail::MarkMadeByCode(const Type& (*get)())
{
    // Stores the function, not the type; it is first called in `UnusedTypes`.
    GetState().madeByCode.push_back(get);
    return true;
}

bool Content::AddCheck(void (*check)(Problems&))
{
    GetState().checks.push_back(check);
    return true;
}

bool Content::IsChecking() { return GetState().checking; }

// Shares the scenes that the check builds, so looking at one twice gives the same objects. An
// unknown scene gives an empty list.
std::vector<Ref<SceneObject>> Content::InspectScene(std::string_view name)
{
    std::vector<Ref<SceneObject>> objects;
    if (const std::optional<std::string> file = ContentFiles::FindOne(name, ContentFiles::SceneEnding))
        for (const Transform* top : ReadScene(*file).GetTransform()->ChildSpan())
            objects.push_back(top->GetSceneObject());
    return objects;
}

Content::Report Content::Check()
{
    State& state = GetState();
    // Must be set before anything is read, because `Validate` and `Later` ignore calls outside a
    // check.
    state.checking = true;
    const int errorsBefore = Log::ErrorCount();

    // Said first, since every file that uses an emptied one reports errors of its own.
    for (const std::string& file : List(".yaml"))
        if (!ContentFiles::Parse(file))
            ContentFiles::ReportError(fmt::format("{}: the file is empty", file));
    Assembly::CheckAdditions();
    for (const std::string& file : AssetStore::ListFiles())
        AssetStore::ReadFile(file);
    for (const std::string& file : List(ContentFiles::PrefabEnding))
        ObjectBuilder::ReadPrefab(file);
    for (const std::string& file : List(ContentFiles::SceneEnding))
        ReadScene(file);
    for (const std::string& name : Scenes::BuildList())
        if (!Scenes::Exists(name))
            Log::Error("scenes.data.yaml: there is no scene '{}'", name);

    // Queued after all reading, so these run behind the validations that loading left.
    for (const auto check : state.checks)
        Checker::Later([check] { RunValidation({}, check); });
    // A running check may queue more: adding to the end of a deque leaves the front element in
    // place, and the loop reaches the new ones too. Each is removed only after it has run.
    for (; !state.later.empty(); state.later.pop_front())
        state.later.front()();

    // Switched off only once the queue is empty, or checks queued by other checks would be
    // dropped.
    state.checking = false;
    // Counts only this check's errors: with 3 logged before and 5 now, it reports 2. The file
    // count covers all content, not just YAML.
    return {static_cast<int>(List("").size()), Log::ErrorCount() - errorsBefore, UnusedTypes()};
}

} // namespace Engine
