#pragma once

#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Pelanor {

/// Hides what is below its canvas group for as long as anyone asks for that.
class UIVisibilityGroup : public Component {
    ENGINE_TYPE(UIVisibilityGroup, Component)

public:
    /// The same requester counts once.
    void AddHideRequest(Ref<Object> requester);
    void RemoveHideRequest(Ref<Object> requester);
    bool IsHidden() const { return !_hideRequests.empty(); }
    Ref<CanvasGroup> Group();

private:
    void Apply();
    void ExemptParticles();
    void ReleaseParticles();

    bool m_KeepParticleImagesVisible = true;

    std::vector<Ref<Object>> _hideRequests;
    std::vector<Ref<CanvasGroup>> _particleGroups;
    Ref<CanvasGroup> _canvasGroup;
    float _visibleAlpha = 1;
    bool _visibleInteractable = true;
    bool _visibleBlocksRaycasts = true;
};

} // namespace Pelanor
