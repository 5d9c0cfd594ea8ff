/*
 * Builds meshes from a list of parts and keeps them, so that equal requests share one mesh.
 * `ReadFrom` finds or makes the record for a list, and `GetMesh` searches that record by colours
 * and mirroring before it builds anything. `AppendTo` and `MissingColors` both walk the record's
 * parts, holding its busy flag from entry to end.
 */
#include "engine/render/model/ModelRecipe.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/render/model/ModelPart.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {

REGISTER(ModelRecipe, Parts, Colors);

struct ModelParts::Shared {
    struct Built {
        ModelColors colors;
        bool flipped;
        Mesh mesh;
    };

    /// Kept so that its address stays a valid key.
    Node source;
    std::vector<ModelPart> parts;
    std::vector<Built> built;
    /// Stops a recipe that uses itself.
    bool busy = false;
};

void ModelParts::ReadFrom(const Node& node, LoadContext& context)
{
    // A prefab is read again for each place that uses it, yet its meshes should be built once.
    static std::unordered_map<const Node*, std::shared_ptr<Shared>> known;

    m_Shared = nullptr;
    if (!node || !context.Expect(node, Node::Kind::List) || node.Items().empty())
        return;
    std::shared_ptr<Shared>& entry = known[node.Items().data()];
    if (!entry) {
        entry = std::make_shared<Shared>();
        // The entry is already in the map while its parts are read, and references into an
        // unordered_map survive a rehash, so `entry` stays good even if reading adds other lists.
        entry->source = node;
        Read(entry->parts, node, context);
    }
    m_Shared = entry;
}

Mesh ModelParts::GetMesh(const ModelColors& colors, bool flipped) const
{
    if (!m_Shared)
        return {};
    for (const Shared::Built& built : m_Shared->built)
        if (built.flipped == flipped && std::ranges::equal(built.colors, colors))
            return built.mesh;

    MeshData data;
    // The mirror image is made from the plain mesh, which the inner call finds or builds and
    // keeps. That call may grow `built`, so no reference into it is held across it.
    if (flipped)
        data.Append(GetMesh(colors).Data(), Math::Trs(Math::Zero, Math::Identity, {-1, 1, 1}));
    else
        AppendTo(data, colors);
    m_Shared->built.push_back({colors, flipped, Mesh(std::move(data))});
    return m_Shared->built.back().mesh;
}

void ModelParts::AppendTo(MeshData& mesh, const ModelColors& colors) const
{
    // Tests and sets the flag in one step. A nested call on the same record adds nothing and
    // leaves the flag for the outer call to clear.
    if (!m_Shared || std::exchange(m_Shared->busy, true))
        return;
    for (const ModelPart& part : m_Shared->parts)
        part.AppendTo(mesh, colors);
    m_Shared->busy = false;
}

std::vector<std::string> ModelParts::MissingColors(const ModelColors& colors) const
{
    std::vector<std::string> missing;
    if (!m_Shared || std::exchange(m_Shared->busy, true))
        return missing;
    const auto need = [&](const std::string& name) {
        if (!name.empty() && !colors.contains(name))
            AddUnique(missing, name);
    };
    for (const ModelPart& part : m_Shared->parts) {
        for (const Paint& paint : part.color)
            need(paint.name);
        need(part.back.value_or(Paint()).name);
        need(part.lid.value_or(Paint()).name);
        // A used recipe is asked with its own colours and a group with none; `need` then drops
        // what the caller has. If a recipe names `body` and `trim` but sets only `body`, `trim` is
        // reported unless `colors` holds it.
        std::ranges::for_each(part.use ? part.use->Parts.MissingColors(part.use->Colors) : part.group.MissingColors({}),
                              need);
    }
    m_Shared->busy = false;
    return missing;
}

ModelColors ModelRecipe::ColorsUnder(const ModelColors& model) const
{
    // Works on a copy. Own colours {body: red, trim: grey} under a model's {trim: blue} give
    // {body: red, trim: blue}.
    ModelColors colors = Colors;
    for (const auto& [name, color] : model)
        colors[name] = color;
    return colors;
}

} // namespace Engine
