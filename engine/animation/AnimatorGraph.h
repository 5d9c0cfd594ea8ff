#pragma once

#include "engine/animation/AnimatorController.h"

namespace Engine {

/// A controller with its names turned into indices. `None` stands for no parameter, or for an empty layer.
struct AnimatorGraph {
    static constexpr int None = -1;

    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float initial;
    };
    /// An animator writes only the channels that some clip moves, and leaves the rest to the game.
    struct Limb {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };
    struct Motion {
        const AnimationClip* clip;
        float threshold;
        /// The limb of each track.
        std::vector<int> limbs;
    };
    struct Test {
        int parameter;
        AnimatorConditions::Comparison comparison;
        float value;
    };
    using Tests = std::vector<Test>;
    struct Transition {
        int target;
        Tests tests;
    };
    struct Event {
        float time;
        std::string operation;
        std::string text;
    };
    struct State {
        std::string name;
        const AnimatorState* settings = nullptr;
        /// By rising threshold.
        std::vector<Motion> motions;
        int blend = None;
        int speed = None;
        bool loops = false;
        Tests when;
        Tests during;
        std::vector<int> from;
        std::vector<Transition> exits;
        int next = None;
        /// By rising time.
        std::vector<Event> events;
    };

    AnimatorGraph(const AnimatorController& controller, Problems& problems);

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Limb> limbs;
    std::vector<State> states;
    int start = None;
    int layerCount = 1;
};

} // namespace Engine
