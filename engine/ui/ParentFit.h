#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponent.h"

#include <optional>

namespace Engine {

/// Fits its rectangle to its parent's in every frame, doing the work only when what it reads of the parent and itself
/// has changed, and gives its scale back when it is switched off.
template<class Seen>
class ParentFit : public UIComponent {
protected:
    /// What the fit depends on.
    virtual Seen Read(const RectTransform& parent) const = 0;
    virtual void Apply(const RectTransform& parent) = 0;

private:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void OnDisable() override
    {
        m_Fitted.reset();
        GetTransform()->SetLocalScale(1);
    }

    void Fit()
    {
        const Ref<Transform> parent = GetTransform()->Parent();
        const Ref<RectTransform> outer = parent ? RectOf(parent) : nullptr;
        if (!outer)
            return;
        const Seen seen = Read(*outer);
        if (m_Fitted == seen)
            return;
        m_Fitted = seen;
        Apply(*outer);
    }

    std::optional<Seen> m_Fitted;
};

} // namespace Engine
