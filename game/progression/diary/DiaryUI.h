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

class EnemyDiaryTab;
class ItemDiaryTab;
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

private:
    void OnCreate() override;
    void Start() override;

    Sequence PlayShow() override;

    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override { ShowButton(); }
    void OnDestroy() override;

public:
    bool IsAvailableNow() override;
    /// At the start of a level only the button shows.
    void ShowPopup() override { ShowButton(); }
    void ShowButton() override;
    void Initialize(Ref<IPopupButtonContext> context) override;
    void OpenFromButton() override;

    void OnCloseButtonClicked();
    void OnClaimAll();
    /// A tab saw an entry's progress change.
    void OnDiaryUpdate(DiaryInfoData& entry);
    /// Steps of the entry were claimed.
    void OnCurrentBonusIndexUpdate(DiaryInfoData& entry, int increaseAmount);
    bool IsClaimAllButtonUnlocked() const;
    void TryUnlockClaimAllKey(int increaseAmount);
    int AvailableRewardAmount() const { return _availableRewardAmount; }

private:
    /// A full recount, at the first frame and before each showing; between them the tally follows each page.
    void RebuildRewardDic();
    void UpdateRewardDic(DiaryInfoData& entry);
    void UpdateClaimAllText();
    void UpdateClaimAllButton();

    Ref<EnemyDiaryTab> m_EnemyDiaryTab;
    Ref<ItemDiaryTab> m_ItemDiaryTab;
    Ref<SimpleTabHandler> m_TabHandler;
    OptionalRef<Transform> m_EnemyNotificationSource, m_ItemNotificationSource;
    Ref<Button> m_CloseButton, m_ClaimAllButton;
    Ref<Text> m_ClaimAllText;

    OptionalRef<Dravenhold::UIElement> m_OpenButtonElement;
    OrderedMap<DiaryInfoData*, DiaryInfoAdditionalData> _rewardDic;
    int _availableRewardAmount = 0;
    bool _disableDicUpdate = false;
    bool _buttonInitialized = false;
    Ref<IPopupButtonContext> _buttonContext;
};

} // namespace Pelanor
