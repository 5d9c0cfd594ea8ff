#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/boot/popups/IStartingPopup.h"
#include "game/progression/diary/DiaryCollection.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Dravenhold {
class UIElement;
}

namespace Pelanor {

class DiaryTab;
struct IPopupButtonContext;
namespace UI::Achievements {
class SimpleTabHandler;
}
using UI::Achievements::SimpleTabHandler;

/// The diary's screen: a tab of creatures, a tab of gear, and a button that claims everything.
class DiaryUI : public UIPanel, public IStartingPopup, public IButtonInitializedPopup {
    ENGINE_TYPE(DiaryUI, UIPanel)

public:
    struct DiaryInfoAdditionalData {
        int NoOfReward = 0;
        int RewardAmount = 0;
    };

    void Initialize(Ref<IPopupButtonContext> context) override;
    void OpenFromButton() override;
    bool IsAvailableNow() override;
    /// At the start of a level only the button shows.
    void ShowPopup() override { ShowButton(); }
    void ShowButton() override;
    Sequence PlayShow() override;

    bool IsClaimAllButtonUnlocked() const;
    int AvailableRewardAmount() const { return _availableRewardAmount; }

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override { ShowButton(); }

    void OnCloseButtonClicked();
    void OnDiaryUpdate(DiaryInfoData& entry);
    void OnCurrentBonusIndexUpdate(DiaryInfoData& entry, int increaseAmount);
    void TryUnlockClaimAllKey(int increaseAmount);
    void OnClaimAll();
    /// A full recount, at the first frame and before each showing; between them the tally follows each page.
    void RebuildRewardDic();
    void UpdateRewardDic(DiaryInfoData& entry);
    void UpdateClaimAllText();
    void UpdateClaimAllButton();

    Ref<DiaryTab> m_EnemyDiaryTab, m_ItemDiaryTab;
    Ref<SimpleTabHandler> m_TabHandler;
    OptionalRef<Transform> m_EnemyNotificationSource, m_ItemNotificationSource;
    Ref<Button> m_CloseButton, m_ClaimAllButton;
    Ref<Text> m_ClaimAllText;

    OptionalRef<Dravenhold::UIElement> m_OpenButtonElement;
    Ref<IPopupButtonContext> _buttonContext;
    OrderedMap<DiaryInfoData*, DiaryInfoAdditionalData> _rewardDic;
    int _availableRewardAmount = 0;
    bool _disableDicUpdate = false;
    bool _buttonInitialized = false;
};

} // namespace Pelanor
