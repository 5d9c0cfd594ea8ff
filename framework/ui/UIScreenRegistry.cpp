#include "framework/ui/UIScreenRegistry.h"

#include "engine/content/Register.h"
#include "framework/ui/UIPanel.h"

namespace Kestra {

REGISTER(UIScreenRegistry, m_Screens);

void UIScreenRegistry::OnCreate()
{
    Instance = this;
    for (const Ref<UIPanel>& panel : m_Screens)
        Map(panel);
}

void UIScreenRegistry::OnDestroy()
{
    if (Instance == this)
        Instance = nullptr;
}

Ref<IUIView> UIScreenRegistry::TryGet(UIViewId id) const
{
    const auto entry = _map.find(id);
    return entry == _map.end() ? nullptr : entry->second;
}

std::vector<Ref<IUIView>> UIScreenRegistry::AllScreens() const
{
    std::vector<Ref<IUIView>> screens;
    for (const auto& [id, screen] : _map)
        if (screen)
            screens.push_back(screen);
    return screens;
}

void UIScreenRegistry::AddScreen(Ref<UIPanel> panel)
{
    if (Map(panel))
        AddUnique(m_Screens, panel);
}

bool UIScreenRegistry::Map(Ref<UIPanel> panel)
{
    if (!panel || panel->Id() == UIViewId::None)
        return false;
    // An entry whose screen went with its scene is free again: otherwise the screen that scene makes anew on its next
    // load could never be opened.
    if (TryGet(panel->Id())) {
        Log::Warning("Duplicate screen id {} in registry. Skipping.", EnumName(panel->Id()));
        return false;
    }
    _map[panel->Id()] = panel;
    return true;
}

} // namespace Kestra
