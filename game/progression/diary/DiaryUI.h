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

namespace Pelanor {

class DiaryTab;
struct IPopupButtonContext;
class SimpleTabHandler;

/// The diary's screen: a tab of creatures, a tab of gear, and a button that claims everything.
class DiaryUI : public UIPanel, public IStartingPopup, public IButtonInitializedPopup {
    ENGINE_TYPE(DiaryUI, UIPanel)

public:
    void Initialize(Ref<IPopupButtonContext> context) override { _buttonContext = context; }
    void OpenFromButton() override;
    bool IsAvailableNow() override;
    /// At the start of a level only the button shows.
    void ShowPopup() override { ShowButton(); }
    void ShowButton() override;
    Sequence PlayShow() override;

private:
    void Start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override { ShowButton(); }

    void Refresh();
    void OnCurrentBonusIndexUpdate(DiaryInfoData& entry, int increaseAmount);
    bool IsClaimAllButtonUnlocked() const;
    void OnClaimAll();

    Ref<DiaryTab> m_EnemyDiaryTab, m_ItemDiaryTab;
    Ref<SimpleTabHandler> m_TabHandler;
    Ref<Button> m_CloseButton, m_ClaimAllButton;
    Ref<Text> m_ClaimAllText;

    Ref<IPopupButtonContext> _buttonContext;
    bool _isClaimingAll = false;
};

} // namespace Pelanor
