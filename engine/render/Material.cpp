/*
 * Creates materials, keeps one shared default for each shader kind, and reads and writes keyword
 * switches stored as plain strings.
 */
#include "engine/render/Material.h"

#include "engine/content/Register.h"

#include <map>

namespace Engine {
namespace {

bool Names(std::string_view entry, std::string_view keyword)
{
    // Both "FOG" and "-FOG" name the keyword FOG.
    return entry.substr(entry.starts_with('-') ? 1 : 0) == keyword;
}

} // namespace

REGISTER(Material, Shader, Blend, TwoSided, OnTop, Properties, Keywords);

Ref<Material> Material::Create(ShaderKind shader, BlendMode blend)
{
    const Ref<Material> material = Assets::Create<Material>(EnumName(shader));
    material->Shader = shader;
    material->Blend = blend;
    return material;
}

Ref<Material> Material::Default(ShaderKind shader)
{
    static std::map<ShaderKind, Ref<Material>> defaults;
    // The first request puts an empty reference in the map, which is then filled in place.
    Ref<Material>& material = defaults[shader];
    if (!material)
        material = Create(shader);
    return material;
}

bool Material::HasKeyword(std::string_view keyword, bool unset) const
{
    for (const std::string& entry : Keywords)
        if (Names(entry, keyword))
            return !entry.starts_with('-');
    return unset;
}

void Material::SetKeyword(std::string_view keyword, bool enabled)
{
    // Drops earlier entries, on or off, because HasKeyword answers from the first match.
    std::erase_if(Keywords, [&](const std::string& entry) { return Names(entry, keyword); });
    Keywords.push_back((enabled ? "" : "-") + std::string(keyword));
}

} // namespace Engine
