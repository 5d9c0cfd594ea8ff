#pragma once

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimatorController;
struct AnimatorGraph;
struct LimbOffset;

/// Runs a controller's state machine and poses the limbs below its object. Parameters and states go by name; an
/// unknown parameter is ignored, so that game code can drive any model. Disabling it freezes it, and deactivating its
/// object sends it back to its start state.
class Animator : public Component {
    ENGINE_TYPE(Animator, Component)

public:
    /// Scales the playback of every state.
    float Speed = 1;
    bool UnscaledTime = false;

    Ref<AnimatorController> Controller() const { return m_Controller; }
    void SetController(Ref<AnimatorController> controller);

    void SetFloat(std::string_view name, float value);
    /// Eases towards the value when called every frame.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    /// Also clears a bool of that name.
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name);
    int GetInt(std::string_view name);
    bool GetBool(std::string_view name);
    bool HasParameter(std::string_view name) const;
    bool HasTrigger(std::string_view name) const;

    /// Switches the state's layer to it at once. `time` is a fraction of the clip; events before it are not sent.
    void Play(std::string_view state, float time = 0);
    void CrossFade(std::string_view state, float seconds, float time = 0);
    bool HasState(std::string_view state) const;
    /// Whether it is the current state of its layer.
    bool IsPlaying(std::string_view state);
    /// Empty while the layer plays nothing.
    std::string_view CurrentState(int layer = 0);
    /// In lengths of the clip; it goes past 1 in a loop.
    float CurrentTime(int layer = 0);
    /// Back to the start state and the rest pose, with no trigger set.
    void Rewind();

    /// Runs the machine and poses the limbs, as every frame does. `Advance(0)` shows a `Play` at once.
    void Advance(float seconds);

private:
    /// A state that is playing or fading out.
    struct Playback {
        int state = -1;
        /// From 0 to 1 within the current lap.
        float time = 0;
        int laps = 0;
        std::size_t nextEvent = 0;
        float weight = 1;
        /// Played by name, so it stays although its `during` conditions have not held yet.
        bool forced = false;
    };
    struct Layer {
        Playback current;
        std::vector<Playback> fading;
        float fadeSeconds = 0;
    };
    struct Limb {
        Ref<Transform> transform;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Value {
        float value = 0;
        float velocity = 0;
    };
    struct Blend;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// For content bindings.
    void Trigger(const std::string& name) { SetTrigger(name); }
    void PlayState(const std::string& state) { Play(state); }

    bool Bind();
    Value* FindValue(std::string_view name);
    void Enter(Layer& layer, int state, float fadeSeconds, float time = 0);
    void TakeTransition(int layerIndex);
    void RunLayer(Layer& layer, float seconds, std::vector<std::pair<int, std::size_t>>& dueEvents);
    void FadeLayer(Layer& layer, float seconds);
    Blend BlendOf(int state) const;
    float RateOf(int state) const;
    void AddPose(const Playback& playback, std::vector<LimbOffset>& pose) const;
    void ApplyPose();
    void SendEvent(const std::string& operation, const std::string& text);

    Ref<AnimatorController> m_Controller;
    /// First values for this animator alone.
    OrderedMap<std::string, float> m_Parameters;

    const AnimatorGraph* m_Graph = nullptr;
    std::vector<Value> m_Values;
    std::vector<Layer> m_Layers;
    std::vector<Limb> m_Limbs;
    std::vector<std::pair<int, std::size_t>> m_DueEvents;
    bool m_Listed = false;

    friend void UpdateAnimators();
};

} // namespace Engine
