/*
 * Declares the screen where a player picks a boss's tier and pays for the summon: a card for a
 * tier, an entrance effect and the panel that uses both. The handler passes the selection and its
 * price to Show, and later to RefreshTierSelection, while fields at the end of the panel hold the
 * current selection. A card reports a choice through the callback given to Setup, whose int fits
 * OnTierSelected. A tap beside the panel ends in Hide, which takes the handler and whether a
 * summon is to follow.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
// Declarations are enough here because these types appear only inside references; a source file
// that calls their members needs the full headers.
class Button;
class Image;
class ScrollView;
class ShineEffect;
class Text;
class Timeline;
} // namespace Engine

namespace Pelanor {

class BossResummonHandler;
class CurrencyRewardData;
class Currency;
namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;
class CurrencyLabelSimple;
class TimedCurrencyLabelUI;

/// One tier in the summoning screen's row.
class BossResummonTierCardUI : public Component {
    ENGINE_TYPE(BossResummonTierCardUI, Component)

public:
    void Setup(int tierNumber, int64_t cost, bool unlocked, bool selected, Callback<int> onSelected);
    void SetSelected(bool selected);
    void OnClicked();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetCostLayoutEnabled(bool enabled);

    Ref<Button> m_Button;
    // The optional parts may be absent from a card's layout, so test each one before use.
    OptionalRef<SceneObject> m_AvailableBackground;
    Ref<SceneObject> m_SelectedBackground;
    OptionalRef<SceneObject> m_LockedBackground;
    Ref<SceneObject> m_Lock;
    OptionalRef<SceneObject> m_Cost;
    Ref<Text> m_TierText;
    OptionalRef<CurrencyLabelSimple> m_CostLabel;

public:
    int TierNumber = 0;

private:
    // False until changed, so a card that was never set up counts as locked.
    bool _unlocked = false;
    Callback<int> _onSelected;
};

/// The screen's entrance: the panel grows from a strip, its parts pop and fade in, then the cards and buttons.
class BossResummonUIFx : public Component {
    ENGINE_TYPE(BossResummonUIFx, Component)

public:
    // The vectors below can grow past these limits, since their type enforces nothing; check sizes
    // before indexing up to them.
    static constexpr int MaxAnimatedRects = 6;
    static constexpr int MaxAnimatedGroups = 5;

    void SetEntranceButtons(Ref<Transform> closeButton, Ref<Transform> infoButton);
    void SetTierCards(const std::vector<Ref<BossResummonTierCardUI>>& cards);
    void PrepareForShow();
    Sequence Play(Action onMainPanelAnimated);
    // IsActive is tested first, so an inactive sequence is never asked whether it is playing.
    bool IsPlaying() const { return _showSequence.IsActive() && _showSequence.IsPlaying(); }
    void ResetFx();
    void PlayRewardCardsPop(Ref<Transform> meatCard, Ref<Transform> gemCard);
    void PlaySummonShine();

private:
    void OnCreate() override;
    // Disabling the component in mid-entrance runs the full reset, so ResetFx has to cope with
    // being called when nothing is playing.
    void OnDisable() override { ResetFx(); }

    OptionalRef<Timeline> m_ShowTimeline;
    std::vector<Ref<RectTransform>> m_AnimatedRects;
    std::vector<Ref<CanvasGroup>> m_AnimatedGroups;
    OptionalRef<ShineEffect> m_SummonShiny;
    OptionalRef<Button> m_SummonButton;

    std::vector<Vec2> _rectPositions;
    std::vector<Vec3> _rectScales;
    Vec2 _mainSize{0}, _mainPosition{0};
    std::vector<Ref<Transform>> _tierCards;
    std::vector<Vec3> _tierScales;
    // Keyed by raw pointer, which keeps no transform alive: an entry can outlast its card, so a
    // key is for lookup, not for dereferencing.
    std::map<Transform*, Vec3> _rewardScales;
    Ref<Transform> _closeButton, _infoButton;
    // Starts at the neutral scale, so a button that was never measured is not shrunk to nothing.
    Vec3 _closeScale{1}, _infoScale{1};
    Sequence _showSequence, _rewardPopTween;
};

namespace UI {

/// Lets the player pick a boss's tier and pay for it. The handler that opens it makes the rules.
class BossResummonUI : public UIPanel {
    ENGINE_TYPE(BossResummonUI, UIPanel)

public:
    // One variable shared by the whole program, empty until assigned, so test it before use.
    static inline Ref<BossResummonUI> Instance;

    // Tier index, lock state, currency, cost and rewards describe one selection and must be passed
    // as a matching set. RefreshTierSelection takes the same set without the handler.
    void Show(Ref<BossResummonHandler> handler, int tierIndex, bool isUnlocked, Ref<Currency> currency, int64_t cost,
              const std::shared_ptr<CurrencyRewardData>& meatReward,
              const std::shared_ptr<CurrencyRewardData>& gemReward);
    void RefreshTierSelection(int tierIndex, bool isUnlocked, Ref<Currency> currency, int64_t cost,
                              const std::shared_ptr<CurrencyRewardData>& meatReward,
                              const std::shared_ptr<CurrencyRewardData>& gemReward);
    /// Only for the handler that opened it.
    void Hide(Ref<BossResummonHandler> handler, bool summonSelectedTierAfterHide);
    void Close();
    void OnCloseButtonClicked();
    void OnSummonButtonClicked();
    void OnInfoButtonClicked();
    void OnTierSelected(int tierNumber);
    void BuildTierCards(int selectedTierIndex);
    /// Whether the card is shown: only for a reward with a currency and something to give.
    static bool SetupRewardCard(CardViewBase& card, const std::shared_ptr<CurrencyRewardData>& reward);
    void SetSummonCost(Ref<Currency> currency, int64_t cost);
    void RefreshSummonCost();
    void OnSummonCurrencyUpdated(int64_t previous, int64_t current);
    void RefreshInfoStats();
    void SetInfoOpen(bool open, bool animate);
    void SetContentLayoutsEnabled(bool enabled);
    void FocusSelectedTierAfterEntrance();
    // Just forwards, so a change to FocusSelectedTierAfterEntrance changes this call too.
    void ScrollToSelectedTier() { FocusSelectedTierAfterEntrance(); }
    void OnEntranceCompleted();
    void OnSelectedLocaleChanged();
    bool IsInfoOpen() const { return _isInfoOpen; }

private:
    // Though private here, these overrides are still reached through the base class's virtual
    // calls.
    void OnCreate() override;
    Sequence PlayShow() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    // A tap beside the screen closes it the way the close button does; the panel's own step would hide it without
    // telling the handler.
    void OnModalClick() override { Hide(_resummonHandler, false); }
    void OnDestroy() override;
    void StopFocusRoutine();
    bool CanAffordSelectedTier() const;

    LocalizedString m_Resummon0Local;
    OptionalRef<BossResummonUIFx> m_ShowFx;
    Ref<Text> m_BossNameText, m_SummonButtonText;
    Ref<CardViewBase> m_MeatRewardCard, m_GemRewardCard;
    Ref<Button> m_SummonButton, m_CloseButton;
    OptionalRef<Button> m_InfoButton;
    OptionalRef<TimedCurrencyLabelUI> m_TicketLabel;
    Ref<Image> m_BossImage;
    Prefab<BossResummonTierCardUI> m_TierCardTemplate;
    Ref<Transform> m_TierContent;
    OptionalRef<ScrollView> m_TierScroll, m_RewardScroll;
    OptionalRef<SceneObject> m_RewardHeading;
    OptionalRef<SceneObject> m_InfoPanel, m_InfoSymbol, m_InfoDownArrow;
    Ref<Text> m_InfoHealthText, m_InfoDamageText;
    LocalizedString m_InfoHealthLabel{"stats/health"}, m_InfoDamageLabel{"stats/attack_damage"};
    OptionalRef<RectTransform> m_BossDisplay;
    Vec2 m_BossDisplayInfoPosition{155, 9.58f};
    // Only a width is given, while _bossDisplaySize holds both axes.
    float m_BossDisplayInfoWidth = 580;

    Vec2 _bossDisplayPosition{0}, _bossDisplaySize{0};
    bool _isInfoOpen = false;
    Sequence _infoTween;
    std::vector<Ref<BossResummonTierCardUI>> _tierCards;
    RoutineHandle _focusRoutine;
    // OnModalClick hands this to Hide, so it must name the opening handler for as long as the
    // screen can be tapped.
    Ref<BossResummonHandler> _resummonHandler;
    bool _isClosing = false;
    bool _summonAfterHide = false;
    // The selection as the handler last gave it.
    bool _selectedTierUnlocked = false;
    // Starts at 0 with _selectedTierUnlocked false, so no tier reads as unlocked before a
    // selection arrives.
    int _selectedTierIndex = 0;
    Ref<Currency> _summonCurrency;
    int64_t _summonCost = 0;
};

} // namespace UI

using UI::BossResummonUI;

} // namespace Pelanor
