/*
 * Stores shader inputs by name in a flat list that is searched from the front. Floats and colours
 * are kept as vectors, so the setters and getters for them go through the vector ones. An entry
 * has room for both vectors and a texture, and setting one leaves the other as it was.
 */
#include "engine/render/ShaderValues.h"

#include "engine/content/Register.h"
#include "engine/render/Texture.h"

namespace Engine {

const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_Entries, name, &Entry::name);
    return found == m_Entries.end() ? nullptr : &*found;
}

ShaderValues::Entry& ShaderValues::FindOrAdd(std::string_view name)
{
    const auto found = std::ranges::find(m_Entries, name, &Entry::name);
    // The reference holds only until the next entry is added, as the list may move in memory; the
    // setters use it at once.
    return found == m_Entries.end() ? m_Entries.emplace_back(std::string(name)) : *found;
}

void ShaderValues::SetVectors(std::string_view name, std::span<const Vec4> values)
{
    FindOrAdd(name).values.assign(values.begin(), values.end());
}

void ShaderValues::SetTexture(std::string_view name, Ref<Texture> texture) { FindOrAdd(name).texture = texture; }

void ShaderValues::Remove(std::string_view name)
{
    std::erase_if(m_Entries, [&](const Entry& entry) { return entry.name == name; });
}

float ShaderValues::GetFloat(std::string_view name, float fallback) const { return GetVector(name, Vec4(fallback)).x; }

Color ShaderValues::GetColor(std::string_view name, Color fallback) const
{
    const Vec4 value = GetVector(name, fallback.ToVec4());
    return {value.r, value.g, value.b, value.a};
}

Vec4 ShaderValues::GetVector(std::string_view name, Vec4 fallback) const
{
    const std::span<const Vec4> values = GetVectors(name);
    // An entry with only a texture has no vectors and gives the fallback, although `Has` is true
    // for it.
    return values.empty() ? fallback : values[0];
}

std::span<const Vec4> ShaderValues::GetVectors(std::string_view name) const
{
    const Entry* entry = Find(name);
    // The span looks into the entry itself, so it must not be kept across a change to these
    // values.
    return entry ? std::span(entry->values) : std::span<const Vec4>();
}

Ref<Texture> ShaderValues::GetTexture(std::string_view name) const
{
    const Entry* entry = Find(name);
    return entry ? entry->texture : nullptr;
}

void ShaderValues::ReadFrom(const Node& node, LoadContext& context)
{
    if (!context.Expect(node, Node::Kind::Map))
        return;
    // Nothing is cleared first: names that the map does not mention keep their values.
    for (const auto& [name, value] : node.Entries()) {
        // The argument's type picks the `Read` overload, and its value stays if that leaves it
        // untouched.
        const auto read = [&]<class T>(T result) {
            Read(result, value, context);
            return result;
        };
        // The name's ending is tested before the value's form, so a list under a name in "Color"
        // becomes a colour.
        if (name.ends_with("Color"))
            SetColor(name, read(Color{}));
        else if (name.ends_with("Tex") || name.ends_with("Map"))
            SetTexture(name, read(Ref<Texture>{}));
        else if (value.IsList())
            SetVector(name, read(Vec4{}));
        else
            SetFloat(name, read(0.0f));
    }
}

} // namespace Engine
