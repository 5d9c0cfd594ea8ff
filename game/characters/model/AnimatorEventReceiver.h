#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Turns the notices of a model's clips into events, each with the animation's name.
class AnimatorEventReceiver : public Component {
    ENGINE_TYPE(AnimatorEventReceiver, Component)

public:
    Event<std::string> OnAnimationStart;
    Event<std::string> OnAnimationTransition;
    Event<std::string> OnAnimationEnded;

    void OnOnAnimationStart(const std::string& name) { OnAnimationStart.Raise(name); }
    void OnOnAnimationTransition(const std::string& name) { OnAnimationTransition.Raise(name); }
    void OnOnAnimationEnded(const std::string& name) { OnAnimationEnded.Raise(name); }
};

} // namespace Pelanor
