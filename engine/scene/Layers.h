#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The 32 layers, named under `names` in layers.data.yaml.
namespace Layers {
std::optional<int> Find(std::string_view name);
/// Logs an error and gives 0 for an unknown name.
int Index(std::string_view name);
const std::string& Name(int layer);
} // namespace Layers

/// A set of layers. In content: a list of names, one name, or `all`.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

} // namespace Engine
