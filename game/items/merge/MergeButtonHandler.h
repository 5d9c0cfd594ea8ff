#pragma once

#include "game/items/screen/ItemsSection.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Pelanor {

class ItemMergePanel;

/// The two buttons that open and close merge mode.
class MergeButtonHandler : public Component {
    ENGINE_TYPE(MergeButtonHandler, Component)

public:
    void SetMergeButtonVisibility(bool visible);
    void OnMergeButtonClick();
    void OnMergeCloseButtonClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ItemMergePanel> m_ItemMergePanel;
    Ref<Button> m_MergeButton, m_MergeCloseButton;
    InventoryUIStateController m_MergeOpenState, m_MergeCloseState;
};

} // namespace Pelanor
