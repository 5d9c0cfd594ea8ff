#pragma once

#include "engine/Engine.h"

namespace CoreTests {
using namespace Engine;

/// What the probes saw, as "Name.hook".
inline std::vector<std::string> g_Trace;

inline std::string TakeTrace()
{
    std::string text;
    for (const std::string& entry : std::exchange(g_Trace, {}))
        text += (text.empty() ? "" : " ") + entry;
    return text;
}

/// Records its hooks, and lets a test act inside them.
class Probe : public Component {
    ENGINE_TYPE(Probe, Component)

public:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& hook);

    static inline std::function<void(Probe&, const std::string&)> OnHook;
    OptionalRef<Probe> Other;
    Event<const std::string&> Said;
};

} // namespace CoreTests
