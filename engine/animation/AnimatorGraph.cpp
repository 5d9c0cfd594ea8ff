/*
 * Resolves the names in a controller into indices, so that running it needs no lookups by name.
 * The constructor first copies all parameters and states, then links each state; a state may name
 * one that comes later, so linking has to wait for the full list. The list of limbs grows during
 * linking, as the tracks of the clips are met. A bad name is reported and the build goes on, which
 * is why an index may be None.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/content/Content.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int None = AnimatorGraph::None;

template<class T>
int IndexOfName(const std::vector<T>& items, std::string_view name)
{
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? None : static_cast<int>(found - items.begin());
}

// Looks at the last letter alone, and at its case: `LegR` becomes `LegL`, while `Head` stays as it
// is.
std::string OtherSide(std::string limb)
{
    if (limb.ends_with('R'))
        limb.back() = 'L';
    else if (limb.ends_with('L'))
        limb.back() = 'R';
    return limb;
}

/// Resolves one state's names, and reports those that lead nowhere.
struct StateLinker {
    AnimatorGraph& graph;
    AnimatorGraph::State& state;
    const AnimatorController& controller;
    Problems& problems;
    // Needs state.settings to be set before the linker is made, and must stay below `state`, as
    // members are initialised in their order of declaration.
    const AnimatorState& settings = *state.settings;

    int Parameter(const std::string& name) const
    {
        // An empty name means that the state uses no parameter, so it gives None without an error.
        const int index = graph.FindParameter(name);
        if (index == None && !name.empty())
            problems.Error("state '{}' names the unknown parameter '{}'", state.name, name);
        return index;
    }

    int Sibling(const std::string& name) const
    {
        const int index = graph.FindState(name);
        // Layers run apart from each other, so a state of the same name in another layer counts as
        // unknown here.
        if (index != None && graph.states[index].settings->layer == settings.layer)
            return index;
        problems.Error("state '{}' names '{}', which is no state of its layer", state.name, name);
        return None;
    }

    AnimatorGraph::Tests Tests(const AnimatorConditions& conditions) const
    {
        // A test with an unknown parameter is reported and left out, so the result can be shorter
        // than what was written.
        AnimatorGraph::Tests tests;
        for (const AnimatorConditions::Test& test : conditions.tests)
            if (const int parameter = Parameter(test.parameter); parameter != None)
                tests.push_back({parameter, test.comparison, test.value});
        return tests;
    }

    // Finds the limb or adds it, and marks the channel that the track drives. A mirrored state
    // marks the limb on the other side, so the flags fit what will be written rather than what the
    // clip names.
    int Limb(const AnimationTrack& track) const
    {
        const std::string name = settings.mirror ? OtherSide(track.limb) : track.limb;
        int index = IndexOfName(graph.limbs, name);
        if (index == None) {
            index = static_cast<int>(graph.limbs.size());
            graph.limbs.push_back({.name = name});
        }
        // Taken only after the push above, which may move the whole list in memory.
        AnimatorGraph::Limb& limb = graph.limbs[index];
        if (track.channel == AnimationTrack::Channel::Position)
            limb.moves = true;
        else if (track.channel == AnimationTrack::Channel::Rotation)
            limb.turns = true;
        else
            limb.scales = true;
        return index;
    }

    void AddMotion(const std::string& name, float threshold) const
    {
        const auto found = controller.Clips.find(name);
        if (found == controller.Clips.end() || !found->second)
            return problems.Error("state '{}' names the unknown clip '{}'", state.name, name);
        // The motion holds a bare pointer; the reference in the controller's Clips is what keeps
        // the clip alive. The limbs are added in track order, so limbs[i] belongs to Tracks[i].
        AnimatorGraph::Motion motion{found->second.Get(), threshold, {}};
        for (const AnimationTrack& track : motion.clip->Tracks)
            motion.limbs.push_back(Limb(track));
        state.motions.push_back(std::move(motion));
    }

    void AddEvent(const std::string& key, float time) const
    {
        if (time < 0 || time > 1)
            return problems.Error("event '{}' of state '{}' must lie between 0 and 1", key, state.name);
        // `Hit(3)` has its bracket at 3 and a size of 6, so the operation is `Hit` and the text is
        // the 6 - 3 - 2 = 1 character after the bracket. A key without brackets is sent whole to
        // the receiver.
        const std::size_t bracket = key.find('(');
        if (bracket != std::string::npos && key.ends_with(')'))
            state.events.push_back({time, key.substr(0, bracket), key.substr(bracket + 1, key.size() - bracket - 2)});
        else if (!controller.Receiver.empty())
            state.events.push_back({time, controller.Receiver, key});
        else
            problems.Error("event '{}' of state '{}' needs the controller's receiver", key, state.name);
    }

    void Link() const
    {
        // A single clip wins over the list. A state with neither also takes this way, so that its
        // missing clip is reported.
        if (!settings.clip.empty() || settings.clips.empty())
            AddMotion(settings.clip, 0);
        else
            for (const auto& [threshold, clip] : settings.clips)
                if (!clip.empty())
                    AddMotion(clip, threshold);
        // Must come before the next line, where the motion with the lowest threshold decides
        // whether the state loops if the settings leave it open.
        std::ranges::stable_sort(state.motions, {}, &AnimatorGraph::Motion::threshold);
        state.loops = settings.loop.value_or(!state.motions.empty() && state.motions.front().clip->Loop);
        state.blend = Parameter(settings.blend);
        state.speed = Parameter(settings.speed);

        // Resolved before `when`, which takes a copy: with `when: Attack` and `during: Grounded`,
        // entering the state tests both.
        state.during = Tests(settings.during);
        state.when = Tests(settings.when);
        state.when.insert(state.when.end(), state.during.begin(), state.during.end());
        for (const std::string& name : settings.from)
            state.from.push_back(Sibling(name));
        // States of layer 0 fall back to the start state, those of higher layers to an empty
        // layer. The start must be known by now.
        const int home = settings.layer == 0 ? graph.start : None;
        state.next = settings.next.empty() ? home : Sibling(settings.next);
        for (const auto& [name, conditions] : settings.to)
            if (!conditions.tests.empty())
                state.exits.push_back({Sibling(name), Tests(conditions)});
        // Shares the target of `next`, so it follows that assignment, and it stands behind the
        // exits from `to`.
        if (!settings.until.tests.empty())
            state.exits.push_back({state.next, Tests(settings.until)});

        // A key with three times becomes three events; those at the same time keep their written
        // order.
        for (const auto& [key, event] : settings.events)
            for (const float time : event.times)
                AddEvent(key, time);
        std::ranges::stable_sort(state.events, {}, &AnimatorGraph::Event::time);
    }
};

} // namespace

AnimatorGraph::AnimatorGraph(const AnimatorController& controller, Problems& problems)
{
    for (const auto& [name, parameter] : controller.Parameters)
        parameters.push_back({name, parameter.type, parameter.initial});
    // Removed and rejected states are skipped, so an index into `states` is no position in the
    // controller's States.
    for (const auto& [name, settings] : controller.States) {
        if (!settings)
            continue;
        if (settings->layer < 0) {
            problems.Error("state '{}' has a negative layer", name);
            continue;
        }
        State& state = states.emplace_back();
        state.name = name;
        // Points into the controller, which must therefore outlive the graph.
        state.settings = &*settings;
        // Counts up to the highest layer, gaps included: layers 0 and 3 make 4.
        layerCount = std::max(layerCount, settings->layer + 1);
    }
    start = FindState(controller.Start);
    if (start == None && !controller.Start.empty())
        problems.Error("there is no start state '{}'", controller.Start);
    // The linkers hold references into `states`, so nothing may be added to it from here on.
    for (State& state : states)
        StateLinker{*this, state, controller, problems}.Link();
}

int AnimatorGraph::FindParameter(std::string_view name) const { return IndexOfName(parameters, name); }

// Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name. A state
// whose own name holds a dot cannot be found.
int AnimatorGraph::FindState(std::string_view name) const
{
    // "Base Layer.Idle" is "Idle".
    return IndexOfName(states, name.substr(name.rfind('.') + 1));
}

} // namespace Engine
