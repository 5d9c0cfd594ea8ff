/*
 * Ties one blessing card to a table of looks: the item's own variant while its blessing runs,
 * `IsAvailable` otherwise.
 */
#pragma once

#include "game/Prelude.h"
#include "game/progression/blessings/BlessingItem.h"

namespace Engine {
class GlowEffect;
class Image;
class Sprite;
} // namespace Engine

namespace Pelanor {

class BlessingItem;
class BlessingManager;

/// A small sign on the HUD that tells whether one blessing is running.
class BlessingButtonState : public Component {
    ENGINE_TYPE(BlessingButtonState, Component)

public:
    struct VisualState {
        // The field has the same name as its type, so the type is qualified with its namespace.
        Pelanor::BlessingVariantType BlessingVariantType = Pelanor::BlessingVariantType::IsAvailable;
        Ref<Sprite> Background, Arrow;
        Color IconOutlineColor = Color::White;
        FIELDS(BlessingVariantType, Background, Arrow, IconOutlineColor)
    };

    void InitializeButton(Ref<BlessingItem> item);
    void UpdateVisualOnActivateBlessing(Ref<BlessingItem> item);
    void UpdateVisualOnDeactivateBlessing(Ref<BlessingItem> item);
    bool IsMatchingBlessing(Ref<BlessingItem> item) const;

private:
    void Start() override;
    void OnDestroy() override;
    void ShowLook(BlessingVariantType look);

    Ref<Image> m_Background, m_Icon, m_Arrow;
    Ref<GlowEffect> m_IconOutline;
    std::vector<VisualState> m_VisualStates;
    // None until `InitializeButton`; the event handlers do nothing until then.
    Ref<BlessingItem> _blessingItem;
    // Kept from `Start`, so `OnDestroy` unsubscribes from the same manager the sign subscribed to.
    Ref<BlessingManager> _blessingManager;
};

} // namespace Pelanor
