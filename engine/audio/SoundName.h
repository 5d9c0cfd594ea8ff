#pragma once

#include <string>
#include <string_view>

namespace Engine {

class LoadContext;
class Node;

/// A field that names a `Sound`. The content check verifies the name; an empty one stands for no sound.
struct SoundName {
    SoundName() = default;
    SoundName(const char* soundName) : name(soundName) {}
    SoundName(std::string soundName) : name(std::move(soundName)) {}

    explicit operator bool() const { return !name.empty(); }
    operator std::string_view() const { return name; }
    bool operator==(const SoundName&) const = default;

    void ReadFrom(const Node& node, LoadContext& context);

    std::string name;
};

} // namespace Engine
