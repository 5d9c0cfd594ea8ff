#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class LoadContext;
class Node;
class Texture;

/// Named inputs of a shader: a material's, one renderer's own, or the global ones. docs/rendering.md lists the names.
class ShaderValues {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetVector(std::string_view name, Vec4 value) { SetVectors(name, {&value, 1}); }
    void SetVectors(std::string_view name, std::span<const Vec4> values);
    void SetTexture(std::string_view name, Ref<Texture> texture);
    void Remove(std::string_view name);
    void Clear() { m_Entries.clear(); }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = Color::White) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    std::span<const Vec4> GetVectors(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;

    /// A map. Names that end in "Color" hold colours, in "Tex" or "Map" textures; lists are vectors.
    void ReadFrom(const Node& node, LoadContext& context);

private:
    struct Entry {
        std::string name;
        std::vector<Vec4> values;
        Ref<Texture> texture;
    };
    const Entry* Find(std::string_view name) const;
    Entry& FindOrAdd(std::string_view name);

    std::vector<Entry> m_Entries;
};

} // namespace Engine
