#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class BossResummonHandler;
class CardViewBase;

/// One tier in the summoning screen's row.
class BossResummonTierCardUI : public Component {
    ENGINE_TYPE(BossResummonTierCardUI, Component)

public:
    void Setup(int tierNumber, bool unlocked, bool selected, Callback<int> onSelected);

    int TierNumber = 0;

private:
    void Start() override;

    Ref<Button> m_Button;
    Ref<SceneObject> m_SelectedBackground, m_Lock;
    Ref<Text> m_TierText;
    Callback<int> _onSelected;
};

/// Lets the player pick a boss's tier and pay for it. The handler that opens it makes the rules.
class BossResummonUI : public UIPanel {
    ENGINE_TYPE(BossResummonUI, UIPanel)

public:
    static inline Ref<BossResummonUI> Instance;

    void Show(Ref<BossResummonHandler> handler);
    void RefreshTierSelection();
    /// Only for the handler that opened it.
    void Hide(Ref<BossResummonHandler> handler, bool summonSelectedTierAfterHide);

private:
    void OnCreate() override;
    void AfterHide() override;
    void OnModalClick() override { Hide(_resummonHandler, false); }

    void BuildTierCards();
    void RefreshSummonCost();
    void OnTierSelected(int tierNumber);
    void OnSummonButtonClicked();

    // TODO: re-summon screen: its entrance, the folding info panel, the cards' costs and the tokens' refill timer
    LocalizedString m_Resummon0Local, m_InfoHealthLabel, m_InfoDamageLabel;
    Ref<Text> m_BossNameText, m_SummonButtonText, m_InfoHealthText, m_InfoDamageText;
    Ref<CardViewBase> m_MeatRewardCard, m_GemRewardCard;
    Ref<Button> m_SummonButton, m_CloseButton;
    Ref<Image> m_BossImage;
    Prefab<BossResummonTierCardUI> m_TierCardTemplate;
    Ref<Transform> m_TierContent;

    std::vector<Ref<BossResummonTierCardUI>> _tierCards;
    Ref<BossResummonHandler> _resummonHandler;
    bool _isClosing = false;
    bool _summonAfterHide = false;
};

} // namespace Pelanor
