#pragma once

#include "framework/ui/IUIView.h"

namespace Kestra {

namespace UI {
class UIPanel;
}
using UI::UIPanel;

/// Maps each id to one screen. A screen that was destroyed counts as unregistered.
class UIScreenRegistry : public Component {
    ENGINE_TYPE(UIScreenRegistry, Component)

public:
    static inline Ref<UIScreenRegistry> Instance;

    /// Empty when nothing is registered under the id.
    Ref<IUIView> TryGet(UIViewId id) const;
    std::vector<Ref<IUIView>> AllScreens() const;
    /// Whether a registered screen passes `test`; unlike `AllScreens`, it builds nothing, so it suits polling.
    template<class Test>
    bool AnyScreen(Test&& test) const
    {
        for (const auto& [id, screen] : _map)
            if (screen && test(screen))
                return true;
        return false;
    }
    /// For a screen created later. The first with an id keeps it.
    void AddScreen(Ref<UIPanel> panel);

private:
    void OnCreate() override;
    void OnDestroy() override;
    bool Map(Ref<UIPanel> panel);

    std::vector<OptionalRef<UIPanel>> m_Screens;
    OrderedMap<UIViewId, Ref<IUIView>> _map;
};

} // namespace Kestra
