#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"

#include <memory>
#include <optional>

namespace Engine {

struct AnimatorGraph;

ENGINE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);

/// Written as its type, or as `[type, first value]`.
struct AnimatorParameter {
    AnimatorParameterType type = AnimatorParameterType::Float;
    float initial = 0;

    void ReadFrom(const Node& node, LoadContext& context);
};

/// Tests that must all pass: `Attack`, `not Flying`, `Move > 0.1`, `Idle == 2`, or a list of those.
struct AnimatorConditions {
    enum class Comparison { Equal, NotEqual, Less, Greater };
    struct Test {
        std::string parameter;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;
    };
    std::vector<Test> tests;

    void ReadFrom(const Node& node, LoadContext& context);
};

/// When an event is sent, in fractions of the clip: one time, several, or none.
struct AnimationEventTimes {
    std::vector<float> times;

    void ReadFrom(const Node& node, LoadContext& context);
};

/// A state as content writes it; docs/animation.md explains the keys.
struct AnimatorState {
    std::string clip;
    std::string blend;
    OrderedMap<float, std::string> clips;
    int layer = 0;
    float length = 0;
    std::optional<bool> loop;
    std::string speed;
    bool mirror = false;
    float fade = 0.1f;

    AnimatorConditions when;
    AnimatorConditions during;
    AnimatorConditions until;
    std::vector<std::string> from;
    OrderedMap<std::string, AnimatorConditions> to;
    std::string next;
    bool hold = false;
    bool urgent = false;

    OrderedMap<std::string, AnimationEventTimes> events;

    FIELDS(clip, blend, clips, layer, length, loop, speed, mirror, fade, when, during, until, from, to, next, hold,
           urgent, events)
};

/// The parameters, states and clips that the animators of one kind of model share.
class AnimatorController : public Asset {
    ENGINE_TYPE(AnimatorController, Asset)

public:
    /// The operation that gets the events written as a bare text.
    std::string Receiver;
    std::string Start = "Idle";
    OrderedMap<std::string, AnimatorParameter> Parameters;
    /// An empty entry is a state that an extending controller removed.
    OrderedMap<std::string, std::optional<AnimatorState>> States;
    OrderedMap<std::string, Ref<AnimationClip>> Clips;

    /// For the validation of whatever waits on a parameter or an event.
    bool HasParameter(std::string_view name) const;
    bool HasEvent(std::string_view text) const;

    /// The form that animators run, with every name resolved; built on first use.
    const AnimatorGraph& Graph() const;
    void Validate(Problems& problems) const override;

private:
    mutable std::shared_ptr<AnimatorGraph> m_Graph;
};

} // namespace Engine
