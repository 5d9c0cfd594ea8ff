/*
 * Drives the boss resummon screen: tier cards, reward preview, cost button, info panel and
 * entrance animation. The handler calls Show, which builds the cards, fills in the selected tier
 * and starts the entrance; a card tap goes back to the handler, which answers through
 * RefreshTierSelection. The screen keeps its own copy of the selected tier, currency and cost for
 * display, while the handler makes the final checks. Hide may be asked for by the handler or by
 * the close button, and AfterHide clears the state before telling the handler whether to summon.
 * Tier numbers on the cards count from 1, tier indexes from 0.
 */
#include "game/world/bosses/BossResummonUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/chests/welcome/TimedCurrencyLabelUI.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/labels/CurrencyLabelSimple.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"
#include "game/world/bosses/BossResummonHandler.h"

#include <algorithm>

namespace Pelanor {

REGISTER(BossResummonTierCardUI, m_Button, m_AvailableBackground, m_SelectedBackground, m_LockedBackground, m_Lock,
         m_Cost, m_TierText, m_CostLabel, OnClicked);
REGISTER(BossResummonUIFx, m_ShowTimeline, m_AnimatedRects, m_AnimatedGroups, m_SummonShiny, m_SummonButton);
bool BossResummonUI::SetupRewardCard(CardViewBase& card, const std::shared_ptr<CurrencyRewardData>& reward)
{
    // An empty reward hides its card, and the result lets the caller hide the whole reward section
    // when neither card is shown.
    const bool shown = reward && reward->Currency() && reward->GetRewardAmount() > 0;
    card.SetObjectActive(shown);
    if (!shown)
        return false;
    CardViewBase::VisualOptions options;
    options.ShowAmount = options.CompactCurrencyAmount = options.ShowItemLevel = true;
    options.UpdateItemRarityVisuals = options.UpdateCurrencyTierVisuals = options.ResetBackground = true;
    options.PrefixCurrencyAmount = options.ShowItemBadge = false;
    card.Setup(reward, options);
    card.SetRewardPreviewOnClickEnabled(true, true);
    return true;
}

void BossResummonTierCardUI::Start() { m_Button->OnClick.Subscribe(this, &BossResummonTierCardUI::OnClicked); }

void BossResummonTierCardUI::OnEnable() { SetCostLayoutEnabled(true); }

void BossResummonTierCardUI::OnDisable() { SetCostLayoutEnabled(false); }

// The cost row's layout runs only while the card is enabled; OnEnable and OnDisable switch it.
void BossResummonTierCardUI::SetCostLayoutEnabled(bool enabled)
{
    if (!m_Cost)
        return;
    if (const Ref<HorizontalLayout> layout = m_Cost->GetComponent<HorizontalLayout>())
        layout->SetEnabled(enabled);
}

void BossResummonTierCardUI::Setup(int tierNumber, int64_t cost, bool unlocked, bool selected, Callback<int> onSelected)
{
    TierNumber = tierNumber;
    // Stored before SetSelected is called below, which picks the background from it.
    _unlocked = unlocked;
    _onSelected = onSelected;
    m_TierText->SetText(std::to_string(tierNumber));
    m_TierText->SetObjectActive(unlocked);
    if (m_CostLabel) {
        m_CostLabel->SetCurrency(BossResummonHandler::ResummonCurrency());
        m_CostLabel->SetAmount(cost);
    }
    if (m_Cost)
        m_Cost->SetActive(unlocked);
    m_Lock->SetActive(!unlocked);
    m_Button->SetInteractable(unlocked);
    SetSelected(selected);
}

void BossResummonTierCardUI::SetSelected(bool selected)
{
    // One state applies at a time: locked, selected or available. A locked card never shows as
    // selected, even when asked to.
    if (m_AvailableBackground)
        m_AvailableBackground->SetActive(_unlocked && !selected);
    m_SelectedBackground->SetActive(_unlocked && selected);
    if (m_LockedBackground)
        m_LockedBackground->SetActive(!_unlocked);
}

void BossResummonTierCardUI::OnClicked()
{
    // Passes on the number counted from 1; the screen subtracts one to get the index.
    if (_unlocked && _onSelected)
        _onSelected(TierNumber);
}

namespace {

// The entrance's timing tables; designer lists longer than these are cut to them.
constexpr std::array<float, 6> RectStart{0, 0.1f, 0.18f, 0.3f, 0.4f, 0.5f};
// Matched by index with RectStart: rect 5 starts at 0.5 and runs 0.26, ending at 0.76. Entry 0 is
// zero in both because Play times the main panel on its own.
constexpr std::array<float, 6> RectLength{0, 0.4f, 0.26f, 0.24f, 0.24f, 0.26f};
// Matched by index with GroupLength, in seconds: the last group fades from 0.5 to 0.68. Both
// tables need the same number of entries.
constexpr std::array<float, 5> GroupStart{0.1f, 0.18f, 0.28f, 0.4f, 0.5f};
constexpr std::array<float, 5> GroupLength{0.18f, 0.2f, 0.18f, 0.18f, 0.18f};

} // namespace

void BossResummonUIFx::OnCreate()
{
    // Records the resting layout before any animation touches it. Empty slots get a placeholder,
    // so the saved lists keep the same indexes as m_AnimatedRects.
    for (const Ref<RectTransform>& rect : m_AnimatedRects) {
        _rectPositions.push_back(rect ? rect->AnchoredPosition() : Vec2(0));
        _rectScales.push_back(rect ? rect->LocalScale() : Vec3(1));
    }
    // The first rect is the main panel, which is animated by size and position instead of scale.
    if (!m_AnimatedRects.empty() && m_AnimatedRects[0]) {
        _mainSize = m_AnimatedRects[0]->SizeDelta();
        _mainPosition = m_AnimatedRects[0]->AnchoredPosition();
    }
}

void BossResummonUIFx::SetEntranceButtons(Ref<Transform> closeButton, Ref<Transform> infoButton)
{
    _closeButton = closeButton;
    _infoButton = infoButton;
    // The current scale is taken as the resting one, so this must be called before PrepareForShow
    // shrinks the buttons to zero.
    if (closeButton)
        _closeScale = closeButton->LocalScale();
    if (infoButton)
        _infoScale = infoButton->LocalScale();
}

void BossResummonUIFx::SetTierCards(const std::vector<Ref<BossResummonTierCardUI>>& cards)
{
    _tierCards.clear();
    _tierScales.clear();
    // Only active cards are animated. Their current scale becomes the resting scale, so they must
    // not be in the middle of an animation; Show calls this before the entrance begins.
    for (const Ref<BossResummonTierCardUI>& card : cards)
        if (card && card->GetSceneObject()->IsActiveSelf()) {
            _tierCards.push_back(card->GetTransform());
            _tierScales.push_back(card->GetTransform()->LocalScale());
        }
}

void BossResummonUIFx::PrepareForShow()
{
    // Returns everything to its resting state first, so an entrance that was cut short leaves
    // nothing half moved.
    ResetFx();
    const size_t rects = std::min(m_AnimatedRects.size(), RectStart.size());
    // Starts at 1 because the main panel is squashed below, not scaled.
    for (size_t i = 1; i < rects; ++i)
        if (m_AnimatedRects[i])
            m_AnimatedRects[i]->SetLocalScale(0);
    if (rects > 0 && m_AnimatedRects[0]) {
        m_AnimatedRects[0]->SetSizeDelta({_mainSize.x, 200});
        // Moves the panel up by half the height it lost, which holds the top edge still for a
        // centred pivot. A panel 1000 high starts at 200 and 400 higher, then unrolls downward.
        m_AnimatedRects[0]->SetAnchoredPosition({_mainPosition.x, _mainPosition.y + (_mainSize.y - 200) * 0.5f});
    }
    for (size_t j = 0; j < std::min(m_AnimatedGroups.size(), GroupStart.size()); ++j)
        if (m_AnimatedGroups[j])
            m_AnimatedGroups[j]->SetAlpha(0);
    for (const Ref<Transform>& card : _tierCards)
        card->SetLocalScale(0);
    if (_closeButton)
        _closeButton->SetLocalScale(0);
    if (_infoButton)
        _infoButton->SetLocalScale(0);
}

Sequence BossResummonUIFx::Play(Action onMainPanelAnimated)
{
    _showSequence.Kill();
    // Unscaled, so the entrance also plays while game time is slowed or stopped. The tweens run
    // from the current values, so PrepareForShow has to come first.
    Sequence sequence = Sequence::Create(this).Unscaled();
    const size_t rects = std::min(m_AnimatedRects.size(), RectStart.size());
    if (rects > 0 && m_AnimatedRects[0]) {
        sequence.Insert(0.1f, Tween::Size(m_AnimatedRects[0], _mainSize, 0.4f).SetEase(Ease::OutBack));
        sequence.Insert(0.1f, Tween::AnchoredMove(m_AnimatedRects[0], _mainPosition, 0.4f).SetEase(Ease::OutBack));
    }
    // The panel tweens start at 0.1 and last 0.4, so this fires just as the main panel settles.
    sequence.InsertCallback(0.5f, onMainPanelAnimated);
    // Rects beyond the timing table are not animated, and PrepareForShow leaves them visible by
    // using the same limit. Rects 1 and 3 overshoot more than the others.
    for (size_t k = 1; k < rects; ++k)
        if (m_AnimatedRects[k])
            sequence.Insert(RectStart[k], Tween::Scale(m_AnimatedRects[k], _rectScales[k], RectLength[k])
                                              .SetEase(Ease::OutBack, k == 1 || k == 3 ? 2.6f : 1.70158f));
    for (size_t j = 0; j < std::min(m_AnimatedGroups.size(), GroupStart.size()); ++j)
        if (m_AnimatedGroups[j])
            sequence.Insert(GroupStart[j], Tween::Fade(m_AnimatedGroups[j], 1, GroupLength[j]).SetEase(Ease::OutSine));
    // Cards pop in one after another, 0.09 apart: the third starts at 0.60 and ends at 0.85.
    for (size_t i = 0; i < _tierCards.size(); ++i)
        sequence.Insert(0.42f + 0.09f * static_cast<float>(i),
                        Tween::Scale(_tierCards[i], _tierScales[i], 0.25f).SetEase(Ease::OutBack, 2.1f));
    // The buttons wait for the last card, but never come before 0.9. Two cards would give 0.85 and
    // are held to 0.9; three give 0.94.
    const float buttons = std::max(0.9f, 0.42f + 0.09f * static_cast<float>(_tierCards.size()) + 0.25f);
    if (_closeButton)
        sequence.Insert(buttons, Tween::Scale(_closeButton, _closeScale, 0.25f).SetEase(Ease::OutBack));
    if (_infoButton)
        sequence.Insert(buttons, Tween::Scale(_infoButton, _infoScale, 0.25f).SetEase(Ease::OutBack));
    sequence.InsertCallback(buttons, this, &BossResummonUIFx::PlaySummonShine);
    _showSequence = sequence;
    return sequence;
}

void BossResummonUIFx::PlaySummonShine()
{
    // The shine invites a press, so it is left out when the button cannot be pressed.
    if (!m_SummonShiny || (m_SummonButton && !m_SummonButton->IsInteractable()))
        return;
    m_SummonShiny->Play();
}

// Stops all the effects and puts each element back at its recorded rest. Called both before an
// entrance and when hiding, so it has to work from any point of the animation.
void BossResummonUIFx::ResetFx()
{
    if (m_ShowTimeline)
        m_ShowTimeline->Pause();
    _showSequence.Kill();
    _rewardPopTween.Kill();
    if (m_SummonShiny)
        m_SummonShiny->Stop();
    for (size_t i = 0; i < std::min(m_AnimatedRects.size(), _rectPositions.size()); ++i)
        if (const Ref<RectTransform>& rect = m_AnimatedRects[i]) {
            // Killed before the values are written, or a running tween would overwrite them on its
            // next step.
            Tween::KillOf(rect);
            rect->SetAnchoredPosition(_rectPositions[i]);
            rect->SetLocalScale(_rectScales[i]);
        }
    if (!m_AnimatedRects.empty() && m_AnimatedRects[0])
        m_AnimatedRects[0]->SetSizeDelta(_mainSize);
    for (size_t i = 0; i < _tierCards.size(); ++i) {
        Tween::KillOf(_tierCards[i]);
        _tierCards[i]->SetLocalScale(_tierScales[i]);
    }
    // Holds just the reward cards that have popped at least once, with the scale they had before
    // the first pop.
    for (auto& [card, scale] : _rewardScales) {
        Tween::KillOf(card);
        card->SetLocalScale(scale);
    }
    for (const Ref<CanvasGroup>& group : m_AnimatedGroups)
        if (group)
            group->SetAlpha(1);
    if (_closeButton)
        _closeButton->SetLocalScale(_closeScale);
    if (_infoButton)
        _infoButton->SetLocalScale(_infoScale);
}

void BossResummonUIFx::PlayRewardCardsPop(Ref<Transform> meatCard, Ref<Transform> gemCard)
{
    _rewardPopTween.Kill();
    Sequence pop = Sequence::Create(this).Unscaled();
    float at = 0;
    for (const Ref<Transform>& card : {meatCard, gemCard}) {
        if (card && card->GetSceneObject()->IsActiveSelf()) {
            // The scale is stored only on the first pop. A quick second tap finds the card in
            // mid-punch, and reading the scale then would make it drift a little with each tap.
            const Vec3 scale = _rewardScales.try_emplace(card.Get(), card->LocalScale()).first->second;
            Tween::KillOf(card);
            card->SetLocalScale(scale);
            pop.Insert(at, Tween::PunchScale(card, Vec3(0.14f), 0.3f, 2, 0.8f));
        }
        // The delay advances even for a hidden card, so a gem card on its own still starts at
        // 0.08.
        at += 0.08f;
    }
    _rewardPopTween = pop;
}

namespace UI {

REGISTER(BossResummonUI, m_Resummon0Local, m_ShowFx, m_BossNameText, m_SummonButtonText, m_MeatRewardCard,
         m_GemRewardCard, m_SummonButton, m_CloseButton, m_InfoButton, m_TicketLabel, m_BossImage, m_TierCardTemplate,
         m_TierContent, m_TierScroll, m_RewardScroll, m_RewardHeading, m_InfoPanel, m_InfoSymbol, m_InfoDownArrow,
         m_InfoHealthText, m_InfoDamageText, m_InfoHealthLabel, m_InfoDamageLabel, m_BossDisplay,
         m_BossDisplayInfoPosition, m_BossDisplayInfoWidth);

void BossResummonUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    if (m_ShowFx)
        m_ShowFx->SetEntranceButtons(m_CloseButton->GetTransform(),
                                     m_InfoButton ? m_InfoButton->GetTransform() : nullptr);
    m_SummonButton->OnClick.Subscribe(this, &BossResummonUI::OnSummonButtonClicked);
    m_CloseButton->OnClick.Subscribe(this, &BossResummonUI::OnCloseButtonClicked);
    if (m_InfoButton)
        m_InfoButton->OnClick.Subscribe(this, &BossResummonUI::OnInfoButtonClicked);
    Localization::OnLocaleChanged().Subscribe(this, &BossResummonUI::OnSelectedLocaleChanged);
    // The resting place of the boss display is recorded before SetInfoOpen below, which writes
    // these values back to it.
    if (m_BossDisplay) {
        _bossDisplayPosition = m_BossDisplay->AnchoredPosition();
        _bossDisplaySize = m_BossDisplay->SizeDelta();
    }
    SetInfoOpen(false, false);
    // Cards already placed under the content, inactive ones included, are taken into the pool so
    // that BuildTierCards uses them before creating more.
    for (const Ref<BossResummonTierCardUI>& card :
         m_TierContent->GetComponentsInChildren<BossResummonTierCardUI>(Inactive::Include))
        _tierCards.push_back(card);
    if (m_TicketLabel)
        m_TicketLabel->SetVisible(false);
}

void BossResummonUI::OnDestroy()
{
    // The currency is not owned by the screen, so a subscription left behind would call into a
    // destroyed object.
    if (_summonCurrency)
        _summonCurrency->CurrencyInAccountUpdated.Unsubscribe(this, &BossResummonUI::OnSummonCurrencyUpdated);
    StopFocusRoutine();
    m_SummonButton->OnClick.Unsubscribe(this, &BossResummonUI::OnSummonButtonClicked);
    m_CloseButton->OnClick.Unsubscribe(this, &BossResummonUI::OnCloseButtonClicked);
    if (m_InfoButton)
        m_InfoButton->OnClick.Unsubscribe(this, &BossResummonUI::OnInfoButtonClicked);
    _infoTween.Kill();
    Localization::OnLocaleChanged().UnsubscribeAll(this);
    // Cleared only if it still points here, so a newer screen that has taken over is not lost.
    if (Instance == this)
        Instance = nullptr;
    UIPanel::OnDestroy();
}

void BossResummonUI::Show(Ref<BossResummonHandler> handler, int tierIndex, bool isUnlocked, Ref<Currency> currency,
                          int64_t cost, const std::shared_ptr<CurrencyRewardData>& meatReward,
                          const std::shared_ptr<CurrencyRewardData>& gemReward)
{
    // Set first, because building the cards and refreshing the stats both read from the handler.
    _resummonHandler = handler;
    _isClosing = _summonAfterHide = false;
    SetInfoOpen(false, false);
    const Ref<EnemyEntityData> boss = handler->BossData();
    m_BossNameText->SetText(boss->GetLocalizedName());
    // Uses the full picture if there is one, then the icon; with neither, the image is switched
    // off.
    const Ref<Sprite> picture = boss->m_FullIcon ? boss->m_FullIcon : boss->m_Icon;
    m_BossImage->SetSprite(picture);
    m_BossImage->SetEnabled(picture != nullptr);
    // The order matters: the cards must exist and be active before the effects record them, and
    // the content must be filled before the entrance starts.
    BuildTierCards(tierIndex);
    if (m_ShowFx)
        m_ShowFx->SetTierCards(_tierCards);
    RefreshTierSelection(tierIndex, isUnlocked, currency, cost, meatReward, gemReward);
    PlayShow();
}

void BossResummonUI::BeforeShow()
{
    UIPanel::BeforeShow();
    if (m_ShowFx)
        m_ShowFx->PrepareForShow();
    // Input stays off until the entrance is over; AfterShow or OnEntranceCompleted turns it on.
    m_Panel->Interactable = false;
    SetContentLayoutsEnabled(true);
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    if (m_TicketLabel)
        m_TicketLabel->SetVisible(true);
}

Sequence BossResummonUI::PlayShow()
{
    Sequence show = UIPanel::PlayShow();
    // The entrance runs beside the base sequence and is not part of the one returned, so either
    // may finish first.
    if (m_ShowFx)
        m_ShowFx->Play({this, &BossResummonUI::FocusSelectedTierAfterEntrance})
            .OnComplete(this, &BossResummonUI::OnEntranceCompleted);
    return show;
}

void BossResummonUI::AfterShow()
{
    UIPanel::AfterShow();
    // If the entrance is still playing, OnEntranceCompleted enables input instead.
    if (!m_ShowFx || !m_ShowFx->IsPlaying())
        m_Panel->Interactable = true;
}

void BossResummonUI::OnEntranceCompleted()
{
    // The entrance can end after closing has begun, and input must not come back then.
    if (!IsVisible() || _isClosing)
        return;
    m_Panel->Interactable = true;
    // The first focus ran when the main panel settled, while cards were still growing; this one
    // runs with everything at full size.
    FocusSelectedTierAfterEntrance();
}

void BossResummonUI::SetContentLayoutsEnabled(bool enabled)
{
    // The rows only need laying out while the screen shows; a hidden screen keeps the last layout.
    for (const OptionalRef<ScrollView>& scroll : {m_TierScroll, m_RewardScroll}) {
        if (!scroll || !scroll->Content)
            continue;
        if (const Ref<HorizontalLayout> layout = scroll->Content->GetComponent<HorizontalLayout>())
            layout->SetEnabled(enabled);
        if (const Ref<SizeFitter> fitter = scroll->Content->GetComponent<SizeFitter>())
            fitter->SetEnabled(enabled);
    }
}

// The field is emptied before the old routine is stopped, so it never holds a stopped handle.
void BossResummonUI::StopFocusRoutine() { std::exchange(_focusRoutine, {}).Stop(); }

void BossResummonUI::FocusSelectedTierAfterEntrance()
{
    // Called twice in an entrance, so an earlier routine is stopped before a new one starts
    // scrolling the same view.
    StopFocusRoutine();
    if (!m_TierScroll || !_resummonHandler)
        return;
    _focusRoutine = StartRoutine([this]() -> Routine {
        // Waits one frame and then rebuilds the layout, so that the card's position is settled
        // before it is used to scroll.
        co_await NextFrame();
        if (m_TierScroll->Content)
            Layout::RebuildNow(m_TierScroll->Content);
        m_TierScroll->StopMovement();
        // Read after the wait, so a tier picked during that frame is the one focused.
        const int number = _selectedTierIndex + 1;
        const auto card = std::ranges::find_if(_tierCards, [number](const Ref<BossResummonTierCardUI>& tier) {
            return tier->TierNumber == number && tier->GetSceneObject()->IsActiveSelf();
        });
        if (card != _tierCards.end())
            co_await ScrollViewFocusFunctions::FocusOnItemRoutine(m_TierScroll, RectOf(*card), 8);
        _focusRoutine = {};
    });
}

void BossResummonUI::OnSelectedLocaleChanged()
{
    if (!_resummonHandler)
        return;
    // These texts are put together in code, so they are rebuilt here when the language changes.
    m_BossNameText->SetText(_resummonHandler->BossData()->GetLocalizedName());
    RefreshInfoStats();
    RefreshSummonCost();
}

void BossResummonUI::BeforeHide()
{
    if (m_TicketLabel)
        m_TicketLabel->SetVisible(false);
    StopFocusRoutine();
    // Brings the cards and buttons back to full scale, which the next SetTierCards relies on when
    // it records them.
    if (m_ShowFx)
        m_ShowFx->ResetFx();
    // Pairs with SuppressBanner in BeforeShow.
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
    SetInfoOpen(false, false);
    UIPanel::BeforeHide();
}

void BossResummonUI::BuildTierCards(int selectedTierIndex)
{
    // Counts cards in use, which differs from the tier index when the collection has gaps: tiers
    // 0, 1 and 3 use three cards, numbered 1, 2 and 4.
    size_t used = 0;
    for (int i = 0; i <= _resummonHandler->MaximumTierIndex(); ++i) {
        if (!_resummonHandler->HasTierAt(i))
            continue;
        if (used == _tierCards.size())
            _tierCards.push_back(Instantiate(m_TierCardTemplate, m_TierContent));
        const Ref<BossResummonTierCardUI> card = _tierCards[used++];
        card->SetObjectActive(true);
        card->Setup(i + 1, _resummonHandler->GetResummonCostAt(i), _resummonHandler->IsTierUnlocked(i),
                    i == selectedTierIndex, {this, &BossResummonUI::OnTierSelected});
    }
    // Cards left over from a boss with more tiers are hidden and kept for reuse.
    for (size_t i = used; i < _tierCards.size(); ++i)
        _tierCards[i]->SetObjectActive(false);
}

void BossResummonUI::RefreshTierSelection(int tierIndex, bool isUnlocked, Ref<Currency> currency, int64_t cost,
                                          const std::shared_ptr<CurrencyRewardData>& meatReward,
                                          const std::shared_ptr<CurrencyRewardData>& gemReward)
{
    _selectedTierIndex = tierIndex;
    _selectedTierUnlocked = isUnlocked;
    // Compares by number and not by position in the list, since gaps between tiers make the two
    // differ.
    for (const Ref<BossResummonTierCardUI>& card : _tierCards)
        card->SetSelected(card->TierNumber == tierIndex + 1);
    const bool meat = SetupRewardCard(*m_MeatRewardCard, meatReward);
    const bool gems = SetupRewardCard(*m_GemRewardCard, gemReward);
    if (m_RewardScroll)
        m_RewardScroll->SetObjectActive(meat || gems);
    if (m_RewardHeading)
        m_RewardHeading->SetActive(meat || gems);
    if (m_RewardScroll) {
        // A new tier brings other rewards, so the row stops and returns to its start.
        m_RewardScroll->StopMovement();
        m_RewardScroll->SetHorizontalPosition(0);
    }
    SetSummonCost(currency, cost);
    RefreshInfoStats();
}

void BossResummonUI::SetSummonCost(Ref<Currency> currency, int64_t cost)
{
    // Moves the balance subscription only when the currency really changes, so selecting tiers
    // does not subscribe twice. A null currency, as passed by AfterHide, just ends it.
    if (currency != _summonCurrency) {
        if (_summonCurrency)
            _summonCurrency->CurrencyInAccountUpdated.Unsubscribe(this, &BossResummonUI::OnSummonCurrencyUpdated);
        _summonCurrency = currency;
        if (_summonCurrency)
            _summonCurrency->CurrencyInAccountUpdated.Subscribe(this, &BossResummonUI::OnSummonCurrencyUpdated);
    }
    _summonCost = cost;
    if (m_TicketLabel)
        m_TicketLabel->SetCurrency(currency);
    RefreshSummonCost();
}

void BossResummonUI::OnSummonCurrencyUpdated(int64_t, int64_t)
{
    if (IsVisible())
        RefreshSummonCost();
}

bool BossResummonUI::CanAffordSelectedTier() const
{
    // Mirrors the handler's CanAffordTier using the values copied to the screen. It steers the
    // display and the button; the handler tests again before summoning.
    return _summonCurrency && _selectedTierUnlocked &&
           (CurrencyManager::Instance->EnableBypassCurrency || _summonCurrency->CurrencyInAccount() >= _summonCost);
}

void BossResummonUI::RefreshInfoStats()
{
    if (!_resummonHandler)
        return;
    constexpr std::string_view Line = "{0} x{1:0.0###}";
    // Both start at 1, a plain multiplier, and are then filled in by the handler.
    float health = 1;
    float damage = 1;
    _resummonHandler->GetSelectedTierMultipliers(health, damage);
    m_InfoHealthText->SetText(Format::Composite(Line, m_InfoHealthLabel.Get(), health));
    m_InfoDamageText->SetText(Format::Composite(Line, m_InfoDamageLabel.Get(), damage));
}

void BossResummonUI::RefreshSummonCost()
{
    const bool affordable = CanAffordSelectedTier();
    // A locked tier cannot be summoned at any price; an unaffordable one leads to the top-up.
    m_SummonButton->SetInteractable(_selectedTierUnlocked);
    // No currency is set once the screen has hidden, and the label is left empty.
    if (!_summonCurrency)
        return m_SummonButtonText->SetText("");
    // Red marks an unlocked tier the player is short of currency for; a locked one keeps the white
    // price.
    const bool red = _selectedTierUnlocked && !affordable;
    m_SummonButtonText->SetText(m_Resummon0Local, fmt::format("{}<color=#{}>{}</color>", _summonCurrency->TMPSpriteText,
                                                              red ? "FF0000" : "FFFFFF",
                                                              Helper::GetRoundUpNumbersAsString(_summonCost, 2)));
}

void BossResummonUI::OnTierSelected(int tierNumber)
{
    // On success the handler has already called RefreshTierSelection, so the reward cards popped
    // below show the new tier.
    if (_isClosing || !_resummonHandler || !_resummonHandler->TrySelectTier(tierNumber - 1))
        return;
    AudioManager::ButtonClick();
    if (m_ShowFx)
        m_ShowFx->PlayRewardCardsPop(m_MeatRewardCard->GetTransform(), m_GemRewardCard->GetTransform());
    ScrollToSelectedTier();
}

void BossResummonUI::OnSummonButtonClicked()
{
    if (_isClosing || !_resummonHandler)
        return;
    AudioManager::ButtonClick();
    if (!_selectedTierUnlocked)
        return;
    // The handler starts the hide itself when it accepts. A player who is short of currency is
    // sent to the top-up screen with the cost instead.
    if (_summonCurrency && CanAffordSelectedTier())
        _resummonHandler->TrySummonSelectedTier();
    else if (_summonCurrency && CurrencyTopUpUI::Instance)
        CurrencyTopUpUI::Instance->Show(_summonCurrency, _summonCost, true);
}

void BossResummonUI::OnCloseButtonClicked()
{
    AudioManager::ButtonClick();
    Close();
}

void BossResummonUI::Close()
{
    // Hide accepts only the handler that opened the screen, so the stored one is passed.
    if (_resummonHandler)
        Hide(_resummonHandler, false);
}

void BossResummonUI::OnInfoButtonClicked()
{
    if (_isClosing || !_resummonHandler)
        return;
    AudioManager::ButtonClick();
    RefreshInfoStats();
    SetInfoOpen(!_isInfoOpen, true);
}

void BossResummonUI::SetInfoOpen(bool open, bool animate)
{
    // Stops a running toggle first, so two animations do not pull the display in different
    // directions.
    _infoTween.Kill();
    _isInfoOpen = open;
    if (m_InfoSymbol)
        m_InfoSymbol->SetActive(!open);
    if (m_InfoDownArrow)
        m_InfoDownArrow->SetActive(open);
    if (!m_BossDisplay || !m_InfoPanel)
        return;
    const Vec2 position = open ? m_BossDisplayInfoPosition : _bossDisplayPosition;
    // Only the width changes; the height stays as recorded in OnCreate.
    const Vec2 size{open ? m_BossDisplayInfoWidth : _bossDisplaySize.x, _bossDisplaySize.y};
    const Ref<Transform> panel = m_InfoPanel->GetTransform();
    // Used when showing and hiding the screen, where the panel has to be in its final state at
    // once.
    if (!animate) {
        m_BossDisplay->SetAnchoredPosition(position);
        m_BossDisplay->SetSizeDelta(size);
        panel->SetLocalScale(1);
        m_InfoPanel->SetActive(open);
        return;
    }
    // Grows from zero only when the panel was fully closed. Reopened while still shrinking, it
    // continues from its current scale without a jump.
    if (open && !m_InfoPanel->IsActiveSelf())
        panel->SetLocalScale(0);
    // Active in both directions, since a closing panel has to stay visible while it shrinks; it is
    // switched off on completion.
    m_InfoPanel->SetActive(true);
    _infoTween = Sequence::Create(this)
                     .Append(Tween::AnchoredMove(m_BossDisplay, position, 0.2f).SetEase(Ease::OutCubic))
                     .Join(Tween::Size(m_BossDisplay, size, 0.2f).SetEase(Ease::OutCubic))
                     .Join(Tween::Scale(panel, open ? 1.0f : 0.0f, 0.2f).SetEase(open ? Ease::OutBack : Ease::InCubic))
                     .OnComplete(this, [this] { m_InfoPanel->SetActive(_isInfoOpen); })
                     .Unscaled();
}

void BossResummonUI::Hide(Ref<BossResummonHandler> handler, bool summonSelectedTierAfterHide)
{
    // The exchange comes last, so the closing flag is set only for the right handler, and a second
    // call finds it true and returns. A double tap therefore cannot change the choice made by the
    // first.
    if (!handler || handler != _resummonHandler || std::exchange(_isClosing, true))
        return;
    _summonAfterHide = summonSelectedTierAfterHide;
    PlayHide();
}

void BossResummonUI::AfterHide()
{
    UIPanel::AfterHide();
    SetContentLayoutsEnabled(false);
    // Ends the balance subscription, so a hidden screen no longer listens for changes.
    SetSummonCost(nullptr, 0);
    // The handler and both flags are taken out and cleared before the callback, so the screen is
    // already in its idle state when the handler summons or offers again.
    const Ref<BossResummonHandler> handler = std::exchange(_resummonHandler, nullptr);
    _isClosing = false;
    const bool summon = std::exchange(_summonAfterHide, false);
    if (handler)
        handler->OnReSummonUIHidden(this, summon);
}

} // namespace UI

} // namespace Pelanor
