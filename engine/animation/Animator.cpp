/*
 * Runs a layered state machine and poses limbs by adding clip offsets to their rest pose.
 * UpdateAnimators calls Advance on the listed animators; for each layer that picks a transition,
 * plays time forward and fades older states, then it writes the pose and sends the events that
 * came due. Bind must run before parameters, layers or limbs are touched, so the methods that need
 * them call it or check the graph first. States, parameters and limbs are indices into the shared
 * graph, with None for a layer that plays nothing.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/content/Register.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

REGISTER(Animator, m_Controller, m_Parameters, Speed, UnscaledTime, Trigger, PlayState, Rewind);

namespace {

constexpr int None = AnimatorGraph::None;
// Keeps the division in RateOf finite when a length is 0.
constexpr float ShortestClip = 0.001f;

std::vector<Ref<Animator>> s_Animators;

bool Passes(const AnimatorGraph::Test& test, float value)
{
    switch (test.comparison) {
    case AnimatorConditions::Comparison::Equal: return value == test.value;
    case AnimatorConditions::Comparison::NotEqual: return value != test.value;
    case AnimatorConditions::Comparison::Less: return value < test.value;
    case AnimatorConditions::Comparison::Greater: return value > test.value;
    }
    return false;
}

} // namespace

/// The two motions of a state that its blend parameter lies between.
struct Animator::Blend {
    // Both are null for a state without motions, and both point to the last motion once the value
    // reaches its threshold.
    const AnimatorGraph::Motion* low = nullptr;
    const AnimatorGraph::Motion* high = nullptr;
    float share = 0;
};

void UpdateAnimators()
{
    // By index: an event may spawn more animators.
    for (std::size_t i = 0; i < s_Animators.size(); ++i) {
        // Fetched anew on each pass, since a grown list may have moved its elements. An animator
        // added meanwhile is reached in this same loop.
        Animator* animator = s_Animators[i].Get();
        if (animator && animator->IsActiveAndEnabled())
            animator->Advance(animator->UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
    // Entries leave only here, after the loop, so indices stay put while it runs. Clearing
    // m_Listed lets OnEnable add the animator again; one switched off and on between two sweeps is
    // still listed and is not added twice.
    std::erase_if(s_Animators, [](const Ref<Animator>& animator) {
        if (animator)
            animator->m_Listed = animator->IsActiveAndEnabled();
        return !animator || !animator->m_Listed;
    });
}

LOOP_SYSTEM(Animation, UpdateAnimators);

void Animator::OnCreate() { Bind(); }

void Animator::OnEnable()
{
    if (!std::exchange(m_Listed, true))
        s_Animators.emplace_back(this);
}

void Animator::OnDisable()
{
    // Switching off only the component leaves the object active, and the pose stays as it is.
    if (!GetSceneObject()->IsActiveInHierarchy() && !IsBeingDestroyed())
        Rewind();
}

void Animator::SetController(Ref<AnimatorController> controller)
{
    if (m_Graph) {
        // With no layers every offset is zero, so ApplyPose puts the limbs back at rest. The next
        // Bind records the transforms it finds as the rest pose, and a half-played pose would
        // otherwise become the new rest.
        m_Layers.clear();
        ApplyPose();
    }
    m_Graph = nullptr;
    m_Controller = controller;
}

bool Animator::Bind()
{
    if (m_Graph || !m_Controller)
        return m_Graph != nullptr;
    // Set before the parameters below: SetFloat calls Bind again through FindValue, and only a
    // graph already in place ends that recursion.
    m_Graph = &m_Controller->Graph();

    m_Values.clear();
    for (const AnimatorGraph::Parameter& parameter : m_Graph->parameters)
        m_Values.push_back({.value = parameter.initial});
    // After the graph's initial values, so that this animator's own ones win.
    for (const auto& [name, value] : m_Parameters)
        SetFloat(name, value);

    m_Limbs.clear();
    for (const AnimatorGraph::Limb& wanted : m_Graph->limbs) {
        // An empty name means the animator's own object. A limb that is not found still takes a
        // slot, because tracks address limbs by index.
        const Ref<Transform> limb = wanted.name.empty() ? GetTransform() : GetTransform()->FindDescendant(wanted.name);
        m_Limbs.push_back(limb ? Limb{limb, limb->LocalPosition(), limb->LocalRotation(), limb->LocalScale()} : Limb{});
    }

    m_Layers.assign(m_Graph->layerCount, {});
    // The other layers start on None and add nothing until a state is entered.
    m_Layers[0].current.state = m_Graph->start;
    return true;
}

void Animator::Rewind()
{
    if (!m_Graph)
        return;
    // Floats and bools keep their values; only triggers are dropped.
    for (std::size_t i = 0; i < m_Values.size(); ++i)
        if (m_Graph->parameters[i].type == AnimatorParameterType::Trigger)
            m_Values[i] = {};
    m_Layers.assign(m_Graph->layerCount, {});
    // Posed while each layer is still on None, which gives the pure rest pose. Setting the start
    // state first would show its opening frame instead.
    ApplyPose();
    m_Layers[0].current.state = m_Graph->start;
}

Animator::Value* Animator::FindValue(std::string_view name)
{
    // The pointer returned goes into m_Values, which a new Bind refills, so use it at once and do
    // not keep it.
    const int index = Bind() ? m_Graph->FindParameter(name) : None;
    return index == None ? nullptr : &m_Values[index];
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (Value* found = FindValue(name))
        *found = {.value = value};
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime)
{
    // A frame without time changes nothing, which also spares the damping a step of zero length.
    if (Value* found = FindValue(name); found && deltaTime > 0)
        found->value = Math::SmoothDamp(found->value, value, found->velocity, dampTime, deltaTime);
}

void Animator::SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }

void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }

float Animator::GetFloat(std::string_view name)
{
    const Value* found = FindValue(name);
    return found ? found->value : 0;
}

int Animator::GetInt(std::string_view name) { return static_cast<int>(GetFloat(name)); }

bool Animator::GetBool(std::string_view name) { return GetFloat(name) != 0; }

bool Animator::HasParameter(std::string_view name) const { return m_Controller && m_Controller->HasParameter(name); }

bool Animator::HasTrigger(std::string_view name) const
{
    if (!HasParameter(name))
        return false;
    const AnimatorGraph& graph = m_Controller->Graph();
    return graph.parameters[graph.FindParameter(name)].type == AnimatorParameterType::Trigger;
}

bool Animator::HasState(std::string_view state) const
{
    return m_Controller && m_Controller->Graph().FindState(state) != None;
}

void Animator::Play(std::string_view state, float time) { CrossFade(state, 0, time); }

void Animator::CrossFade(std::string_view state, float seconds, float time)
{
    const int index = Bind() ? m_Graph->FindState(state) : None;
    if (index == None)
        return Log::Warning("{}: the animator has no state '{}'", Path(), state);
    Layer& layer = m_Layers[m_Graph->states[index].settings->layer];
    Enter(layer, index, seconds, Math::Clamp01(time));
    // Must follow Enter, which replaces the whole playback.
    layer.current.forced = true;
}

bool Animator::IsPlaying(std::string_view state)
{
    const int index = Bind() ? m_Graph->FindState(state) : None;
    return index != None && m_Layers[m_Graph->states[index].settings->layer].current.state == index;
}

std::string_view Animator::CurrentState(int layer)
{
    if (!Bind() || layer < 0 || layer >= m_Graph->layerCount || m_Layers[layer].current.state == None)
        return {};
    return m_Graph->states[m_Layers[layer].current.state].name;
}

float Animator::CurrentTime(int layer)
{
    if (CurrentState(layer).empty())
        return 0;
    // Halfway through the third lap this gives 2.5.
    return static_cast<float>(m_Layers[layer].current.laps) + m_Layers[layer].current.time;
}

void Animator::Advance(float seconds)
{
    if (!Bind())
        return;
    // A negative Speed counts as 0; clips do not run backwards.
    seconds = std::max(0.0f, seconds * Speed);
    // The room is kept from one step to the next; a handler that steps this animator again takes none of it.
    std::vector<std::pair<int, std::size_t>> dueEvents = std::exchange(m_DueEvents, {});
    dueEvents.clear();
    // A transition comes first, so a trigger set before this step already plays in it. Fading
    // comes last, so a state entered by either of the other two begins its fade at once.
    for (int i = 0; i < m_Graph->layerCount; ++i) {
        TakeTransition(i);
        RunLayer(m_Layers[i], seconds, dueEvents);
        FadeLayer(m_Layers[i], seconds);
    }
    ApplyPose();

    // Last, so that a handler sees the pose and is free to restart, switch or disable this animator.
    const AnimatorGraph& graph = *m_Graph;
    // Read through the local reference, because a handler that calls SetController sets m_Graph to
    // null.
    for (const auto& [state, index] : dueEvents) {
        const AnimatorGraph::Event& event = graph.states[state].events[index];
        Loop::Guarded(this, [&] { SendEvent(event.operation, event.text); });
    }
    m_DueEvents = std::move(dueEvents);
}

void Animator::Enter(Layer& layer, int state, float fadeSeconds, float time)
{
    // The outgoing playback keeps the weight it had reached, and the new one starts at 0, so the
    // weights of a layer still add up to 1 when one fade interrupts another. An empty playback is
    // kept too, as a fade from the rest pose.
    if (fadeSeconds > 0)
        layer.fading.push_back(layer.current);
    else
        layer.fading.clear();
    layer.fadeSeconds = fadeSeconds;
    layer.current = {.state = state, .time = time, .weight = fadeSeconds > 0 ? 0.0f : 1.0f};
    if (state != None) {
        const auto& events = m_Graph->states[state].events;
        // Finds the first event not earlier than the start, which needs the events sorted by time.
        // Starting at 0.5 with events at 0.2, 0.5 and 0.8 gives index 1, so the one at 0.5 is
        // still sent.
        layer.current.nextEvent =
            std::ranges::lower_bound(events, time, {}, &AnimatorGraph::Event::time) - events.begin();
    }
}

void Animator::TakeTransition(int layerIndex)
{
    // Takes at most one transition per step: first the current state's exits, then its `during`
    // conditions, then any state whose `when` holds.
    Layer& layer = m_Layers[layerIndex];
    const AnimatorGraph::State* current = layer.current.state == None ? nullptr : &m_Graph->states[layer.current.state];

    const auto pass = [this](const AnimatorGraph::Tests& tests) {
        // An empty list passes. That is why a state without `during` conditions simply stays, and
        // why exits and `when` are checked for being empty first.
        return std::ranges::all_of(tests,
                                   [this](const auto& test) { return Passes(test, m_Values[test.parameter].value); });
    };
    const auto isTrigger = [this](const AnimatorGraph::Test& test) {
        return m_Graph->parameters[test.parameter].type == AnimatorParameterType::Trigger;
    };
    const auto take = [&](int target, const AnimatorGraph::Tests& tests) {
        // Only the triggers that this transition tested are used up; others stay set for later.
        for (const AnimatorGraph::Test& test : tests)
            if (isTrigger(test))
                m_Values[test.parameter] = {};
        // Leaving for None has no target to ask, so the state being left supplies the fade. None
        // is passed only from the block below, where `current` is not null.
        Enter(layer, target, (target == None ? *current : m_Graph->states[target]).settings->fade);
    };

    if (current) {
        for (const AnimatorGraph::Transition& exit : current->exits)
            if (!exit.tests.empty() && pass(exit.tests))
                return take(exit.target, exit.tests);
        // Once the conditions have held, a state played by name loses its exemption and ends like
        // any other when they fail.
        if (pass(current->during))
            layer.current.forced = false;
        else if (!layer.current.forced)
            return take(current->next, {});
    }

    // Game logic waits on a clip's events, so only an urgent state may cut in before the last of them.
    const bool owesEvents = current && !current->loops && layer.current.nextEvent < current->events.size();
    const bool isUrgent = current && current->settings->urgent;
    // The first state in the graph's order that qualifies wins.
    for (int i = 0; i < static_cast<int>(m_Graph->states.size()); ++i) {
        const AnimatorGraph::State& state = m_Graph->states[i];
        if (state.settings->layer != layerIndex || state.when.empty() || !pass(state.when))
            continue;
        if (!state.from.empty() && std::ranges::find(state.from, layer.current.state) == state.from.end())
            continue;
        if ((owesEvents || isUrgent) && !state.settings->urgent)
            continue;
        // A standing condition would re-enter its state, or take the layer back from another, on every frame.
        const bool isRequest = std::ranges::any_of(state.when, isTrigger);
        const bool outranks = state.settings->urgent && !isUrgent;
        // An empty layer and the start state give way to any standing condition.
        const bool isHome = !current || layer.current.state == m_Graph->start;
        // Another state may enter by a trigger, by urgency, from home or through its own `from`
        // list. The current state may restart only by a trigger.
        if (&state != current ? isRequest || outranks || isHome || !state.from.empty() : isRequest)
            return take(i, state.when);
    }
}

void Animator::RunLayer(Layer& layer, float seconds, std::vector<std::pair<int, std::size_t>>& dueEvents)
{
    // A long frame may cover several laps, or several states in a row.
    while (layer.current.state != None) {
        Playback& playback = layer.current;
        const AnimatorGraph::State& state = m_Graph->states[playback.state];
        const float rate = RateOf(playback.state);
        // Measured in laps. At 2 laps per second, 0.75 seconds from time 0 reaches 1.5: the lap
        // ends, 0.25 seconds are left over, and the next pass stops at 0.5.
        const float reached = playback.time + seconds * rate;
        // Collected here and sent by Advance after the pose. The index only moves forward within a
        // lap, so an event comes due once per lap.
        for (; playback.nextEvent < state.events.size() && state.events[playback.nextEvent].time <= reached;
             ++playback.nextEvent)
            dueEvents.emplace_back(playback.state, playback.nextEvent);

        playback.time = std::min(reached, 1.0f);
        // A rate of 0 has to return before the division below. A held state stays at time 1.
        if (reached < 1 || rate <= 0 || (state.settings->hold && !state.loops))
            return;
        seconds = (reached - 1) / rate;
        if (state.loops) {
            playback.time = 0;
            playback.nextEvent = 0;
            ++playback.laps;
        } else if (state.next == playback.state) {
            return;
        } else {
            // The unused seconds carry on into the state entered; None ends the loop.
            Enter(layer, state.next, (state.next == None ? state : m_Graph->states[state.next]).settings->fade);
        }
    }
}

void Animator::FadeLayer(Layer& layer, float seconds)
{
    if (layer.fading.empty())
        return;
    // What the fading states weigh together. It is above 0 here, since a finished fade empties the
    // list, and fadeSeconds is above 0 whenever the list has entries.
    const float before = 1 - layer.current.weight;
    layer.current.weight = std::min(1.0f, layer.current.weight + seconds / layer.fadeSeconds);
    if (layer.current.weight >= 1)
        return layer.fading.clear();
    for (Playback& playback : layer.fading) {
        // Shrinks them all by the same factor to keep the sum at 1: as the current weight goes
        // from 0.25 to 0.5, a fading 0.75 is multiplied by 0.5 / 0.75 and becomes 0.5.
        playback.weight *= (1 - layer.current.weight) / before;
        if (playback.state == None)
            continue;
        // Fading states keep moving, but their events are not collected.
        const float reached = playback.time + seconds * RateOf(playback.state);
        playback.time = m_Graph->states[playback.state].loops ? Math::Repeat(reached, 1) : std::min(reached, 1.0f);
    }
    std::erase_if(layer.fading, [](const Playback& playback) { return playback.weight < 1e-4f; });
    // If every remainder was too small to keep, the current state takes the full weight now,
    // because the early return above would leave it short.
    if (layer.fading.empty())
        layer.current.weight = 1;
}

Animator::Blend Animator::BlendOf(int index) const
{
    const AnimatorGraph::State& state = m_Graph->states[index];
    if (state.motions.empty())
        return {};
    const float value = state.blend == None ? 0 : m_Values[state.blend].value;
    const auto* low = &state.motions.front();
    // Needs motions in rising order of threshold. With thresholds 0, 2 and 6, a value of 3 lies
    // between the second and third, with a share of 0.25.
    while (low != &state.motions.back() && low[1].threshold <= value)
        ++low;
    const auto* high = low == &state.motions.back() ? low : low + 1;
    return {low, high, Math::InverseLerp(low->threshold, high->threshold, value)};
}

// Gives laps per second, which RunLayer and FadeLayer multiply by seconds.
float Animator::RateOf(int index) const
{
    const AnimatorGraph::State& state = m_Graph->states[index];
    const float speed = state.speed == None ? 1 : std::max(0.0f, m_Values[state.speed].value);
    const auto perSecond = [](float length) { return 1 / std::max(length, ShortestClip); };
    // A length set on the state overrides those of its clips.
    if (state.settings->length > 0)
        return speed * perSecond(state.settings->length);
    const Blend blend = BlendOf(index);
    // Without clips a lap lasts one second at speed 1.
    if (!blend.low)
        return speed;
    // Blends the rates and not the lengths: clips of 1 and 0.5 seconds at an even share run 1.5
    // laps per second. Both clips are sampled at the same fraction, so they stay in step.
    return speed * Math::Lerp(perSecond(blend.low->clip->Length), perSecond(blend.high->clip->Length), blend.share);
}

void Animator::AddPose(const Playback& playback, std::vector<LimbOffset>& pose) const
{
    if (playback.state == None)
        return;
    const bool mirror = m_Graph->states[playback.state].settings->mirror;
    const auto add = [&](const AnimatorGraph::Motion* motion, float share) {
        if (!motion || share <= 0)
            return;
        // The motion's limb list runs parallel to the clip's tracks: entry i names the limb that
        // track i moves.
        for (std::size_t i = 0; i < motion->limbs.size(); ++i)
            if (m_Limbs[motion->limbs[i]].transform)
                motion->clip->Tracks[i].AddTo(pose[motion->limbs[i]], playback.time, playback.weight * share, mirror);
    };
    const Blend blend = BlendOf(playback.state);
    add(blend.low, 1 - blend.share);
    add(blend.high, blend.share);
}

void Animator::ApplyPose()
{
    // One buffer serves every animator and keeps its room between calls. Its contents count only
    // until the next ApplyPose.
    static std::vector<LimbOffset> pose;
    pose.assign(m_Limbs.size(), {});
    for (const Layer& layer : m_Layers) {
        AddPose(layer.current, pose);
        for (const Playback& playback : layer.fading)
            AddPose(playback, pose);
    }

    for (std::size_t i = 0; i < m_Limbs.size(); ++i) {
        const Limb& limb = m_Limbs[i];
        Transform* transform = limb.transform.Get();
        if (!transform)
            continue;
        // Only channels marked in the graph are written, so other code can drive the rest of a
        // limb's transform.
        const AnimatorGraph::Limb& channels = m_Graph->limbs[i];
        if (channels.moves)
            transform->SetLocalPosition(limb.position + pose[i].position);
        // A limb that no clip turns now keeps its rest: the same rotation, without the trigonometry.
        if (channels.turns)
            transform->SetLocalRotation(pose[i].rotation == Math::Zero ? limb.rotation
                                                                       : limb.rotation * Math::Euler(pose[i].rotation));
        // Growth is the factor less one, so a rest scale of 2 with a growth of 0.1 gives 2.2.
        if (channels.scales)
            transform->SetLocalScale(limb.scale * (Math::One + pose[i].growth));
    }
}

// Stops at the first object whose Send returns true; an event that none of them takes is dropped
// without a message.
void Animator::SendEvent(const std::string& operation, const std::string& text)
{
    // A creature's logic usually sits on an object above its model.
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent())
        if (at->GetSceneObject()->Send(operation, text))
            return;
}

} // namespace Engine
