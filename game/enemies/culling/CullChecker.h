#pragma once

#include "engine/render/CullingSphere.h"
#include "game/Prelude.h"

#include <optional>

namespace Pelanor {

class CullCheckerAdvance;

/// Tells whether its object is near the camera's view, and can put the object to sleep while it is not.
class CullChecker : public Component {
    ENGINE_TYPE(CullChecker, Component)

public:
    /// Forces the flag, announces it, and wakes the object if that makes it visible.
    void SetAsVisible(bool visible);
    /// While inactive it keeps its flag and refuses to sleep.
    void SetAsActive(bool active);
    /// Lets a fresh spawn work at once.
    void ResetVisibilityForSpawn();
    /// Deactivates the object until the place where it stands comes into view.
    void ActivateAdvanceCullChecker();
    /// A sleeper that goes back to its pool must stay there.
    void CancelWakeUp();

private:
    void OnEnable() override { CancelWakeUp(); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Routine StartUp();
    void OnCullStateChanged(bool visible);

    float m_Radius = 7;
    std::optional<CullingSphere> _sphere;

public:
    bool IsVisible = false;

private:
    bool m_UseAdvanceCullChecker = true;
    Ref<CullCheckerAdvance> _advanceCullChecker;

public:
    bool IsInitialized = false;

private:
    bool _isActive = true;

public:
    Event<bool> OnVisibilityChanged;
};

/// Keeps watch in the place of a sleeping object, and wakes it.
class CullCheckerAdvance : public Component {
    ENGINE_TYPE(CullCheckerAdvance, Component)

public:
    void Setup(Ref<SceneObject> mainObject, float radius);
    void StartAdvanceCulling();
    /// Only a change to visible does anything.
    void SetAsVisible(bool visible);
    void SetAsActive(bool active) { _isActive = active; }
    /// Goes back under its object without waking it.
    void StopWatching();
    void DisposeCullingGroup();

private:
    void OnCullStateChanged(bool visible);

    /// Exists only while the object sleeps.
    std::optional<CullingSphere> _sphere;
    Ref<SceneObject> _mainObject;
    float _radius = 0;

public:
    bool IsVisible = true;

private:
    bool _isActive = true;
};

/// Puts an object that has no brain to sleep whenever it goes out of view.
class CullCheckerInitializer : public Component {
    ENGINE_TYPE(CullCheckerInitializer, Component)

public:
    void OnVisibilityChanged(bool visible);

private:
    void OnCreate() override { _cullChecker = GetComponentInChildren<CullChecker>(); }
    void Start() override;

    Ref<CullChecker> _cullChecker;
};

} // namespace Pelanor
