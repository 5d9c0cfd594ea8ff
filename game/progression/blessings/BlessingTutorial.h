#pragma once

#include "game/Prelude.h"
#include "game/objectives/tutorials/BaseUITutorial.h"

namespace Engine {
class Button;
}

namespace Pelanor {

class BlessingItem;
class HandUIIndicator;

/// Points at the blessing button, then at a card whose next start is free.
class BlessingTutorial : public BaseUITutorial {
    ENGINE_TYPE(BlessingTutorial, BaseUITutorial)

public:
    void Initialize(Ref<Button> hudButton, Ref<HandUIIndicator> hand);
    void StartTutorial(bool enableClickRestriction);
    void TryShowTutorial(bool enableClickRestriction) { StartTutorial(enableClickRestriction); }
    /// Returns whether a hand shows.
    bool ShowHandOnStart();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void PointAtHudButton();
    void OnHudButtonClicked();
    void FocusCard();
    void OnCardClicked();
    void HideReminder();

    Ref<BlessingItem> m_blessingItem;
    /// Unset: the first button under the card.
    OptionalRef<Button> m_blessingItemButton;
    Ref<Button> m_blessingUIButton;
    Ref<HandUIIndicator> m_HandUIIndicator;
    int m_MaxHandShowCountOnStartUp = 0;
    static constexpr std::string_view _blessingTutorialKey = "BlessingTutorialKey";
    static constexpr std::string_view _blessingTutorialCounterKey = "BlessingTutorialCounterKey";
    bool _showDimScreen = false;
};

} // namespace Pelanor
