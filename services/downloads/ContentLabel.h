#pragma once

#include <string>
#include <string_view>

namespace Engine {
class LoadContext;
class Node;
} // namespace Engine

namespace Services {

/// A field that names a `ContentPack`. The content check verifies it; it may be empty.
struct ContentLabel {
    explicit operator bool() const { return !name.empty(); }
    operator std::string_view() const { return name; }
    bool operator==(const ContentLabel&) const = default;

    void ReadFrom(const Engine::Node& node, Engine::LoadContext& context);

    std::string name;
};

} // namespace Services
