#pragma once

#include "framework/ui/UIWidget.h"
#include "game/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Pelanor {

/// One titled grid of cards.
class ItemsSection : public Component {
    ENGINE_TYPE(ItemsSection, Component)

public:
    int GetMaxItemInRow() const;

    Ref<Text> m_HeaderText;
    Ref<Transform> m_ContentParent;
};

struct GameObjectBool {
    Ref<SceneObject> m_GameObject;
    bool m_State = false;

    FIELDS(m_GameObject, m_State)
};

/// What the inventory shows and hides on entering one of its modes.
struct InventoryUIStateController {
    void Execute() const;

    std::vector<GameObjectBool> m_ThingsToToggleWhenMerge;
    std::vector<Ref<UIWidget>> m_WidgetsToShow, m_WidgetsToHide;

    FIELDS(m_ThingsToToggleWhenMerge, m_WidgetsToShow, m_WidgetsToHide)
};

} // namespace Pelanor
