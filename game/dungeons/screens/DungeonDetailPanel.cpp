/*
 * Fills the hub's card for one dungeon and answers its two buttons. Show stores the dungeon, the
 * hub state and the source, picks a tier on the stepper, and hands over to RefreshTier, which
 * redraws whatever depends on that tier. The rules come from DungeonManager, which is asked again
 * at each refresh and each tap. A tap ends either in a toast or in EnterClicked or SweepClicked.
 * While _isTransitioning is set, neither the countdown nor a change of clear counts redraws the
 * card.
 */
#include "game/dungeons/screens/DungeonDetailPanel.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/ShineOnInteractable.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/ui/widgets/ToasterButton.h"
#include "game/ui/widgets/UIArrowStepper.h"

namespace Pelanor {

using namespace Dungeon::UI;

REGISTER(DungeonDetailPanel, m_AreaText, m_NameText, m_MessageText, m_CreatureImage, m_CreatureGlow, m_RewardsHeader,
         m_TierStepper, m_TierVisualRoot, m_TierSlotImage, m_TierSkullImage, m_TierSlotSprites, m_TierSkullSprites,
         m_TierIndicatorActiveImages, m_TierResetTimerText, m_RewardRow, m_RewardCardParent, m_RewardCardTemplate,
         m_SweepButton, m_EnterButton, m_SweepToaster, m_EnterToaster, m_SweepShiny, m_SweepCostText, m_EnterCostText,
         m_NotEnoughCostColor, m_ContentTransitionSpeed, m_TierFormat, m_FoundMessageFormat, m_LockedTierFormat,
         m_SweepCostFormat, m_EnterCostFormat, m_SweepFreeLabel, m_EnterFreeLabel, m_SweepLockedLabel,
         m_EnterLockedLabel, m_TierLimitMessageFormat);

namespace {

// The manager has to exist before the panel is enabled, because OnEnable subscribes through this.
DungeonManager& Rules() { return *DungeonManager::Instance; }

} // namespace

void DungeonDetailPanel::ShowToast(ToasterButton& toaster, std::string text)
{
    toaster.SetToasterText(std::move(text));
    toaster.PlayToaster();
}

void DungeonDetailPanel::Initialize()
{
    // Both OnCreate and Show come here, in either order. A second pass would subscribe the
    // handlers twice and add the same cards to the pool again.
    if (std::exchange(_isInitialized, true))
        return;
    if (!m_AreaText)
        if (const Ref<Transform> found = GetTransform()->FindDescendant("Area Number Text"))
            m_AreaText = found->GetComponent<Text>();
    // Taken before Show first replaces the sprite, so that a dungeon without a boss icon has
    // something to fall back on.
    if (m_CreatureImage)
        _defaultCreatureSprite = m_CreatureImage->GetSprite();
    // Cards already placed under the parent become the start of the pool; ShowRewards uses them
    // before it instantiates more.
    for (const Ref<CardViewBase>& card : m_RewardCardParent->GetComponentsInChildren<CardViewBase>(Inactive::Include)) {
        _rewardCards.push_back(card);
        card->SetObjectActive(false);
    }
    // Clones are added to this working copy, and the list set on the component stays as it was.
    _tierIndicatorActiveImages = m_TierIndicatorActiveImages;
    m_TierStepper->OnIndexChanged.Subscribe(this, &DungeonDetailPanel::OnTierChanged);
    m_EnterButton->OnClick.Subscribe(this, &DungeonDetailPanel::OnEnterButtonClicked);
    m_SweepButton->OnClick.Subscribe(this, &DungeonDetailPanel::OnSweepButtonClicked);
}

void DungeonDetailPanel::OnEnable()
{
    StartCreatureIdle();
    // Clear counts are followed only while the panel is enabled; Show and Refresh read them afresh
    // in any case.
    Rules().TierClearsChanged.Subscribe(this, &DungeonDetailPanel::OnTierClearsChanged);
}

void DungeonDetailPanel::OnDisable()
{
    Rules().TierClearsChanged.UnsubscribeAll(this);
    StopAnimations(true);
}

void DungeonDetailPanel::OnDestroy()
{
    m_TierStepper->OnIndexChanged.UnsubscribeAll(this);
    m_EnterButton->OnClick.UnsubscribeAll(this);
    m_SweepButton->OnClick.UnsubscribeAll(this);
    StopAnimations(false);
}

// The dungeon must not be null. Showing the same dungeon again keeps the tier that the player has
// selected.
void DungeonDetailPanel::Show(Ref<DungeonLevel> dungeon, DungeonHubState state, DungeonHubOpenSource source)
{
    Initialize();
    // The exchange returns the dungeon shown before, so the comparison is between old and new
    // although _dungeon is already replaced.
    const bool isNew = std::exchange(_dungeon, dungeon) != dungeon;
    _state = state;
    _source = source;
    // The label's own text says how the number is shown.
    if (m_AreaText && !m_AreaText->Key().key.empty())
        m_AreaText->SetText(m_AreaText->Key(), dungeon->HomeArea().AreaNumber);

    m_NameText->SetObjectActive(true);
    for (const OptionalRef<Image>& image : {m_CreatureImage, m_CreatureGlow})
        if (image)
            image->SetObjectActive(true);
    m_TierStepper->SetObjectActive(true);
    m_RewardRow->SetObjectActive(true);
    if (m_RewardsHeader)
        m_RewardsHeader->SetObjectActive(true);
    // The panel is reused between dungeons, so without the default the previous boss would stay on
    // a dungeon that has no icon.
    if (m_CreatureImage)
        m_CreatureImage->SetSprite(dungeon->BossIcon() ? dungeon->BossIcon() : _defaultCreatureSprite);
    m_NameText->SetText(dungeon->GetLocalizedName());

    // With five tiers and index 1 as the highest cleared, the stepper opens on index 2; with index
    // 4 cleared, 5 is clamped back to 4. The inner max keeps the upper bound from falling below
    // the lower one when there are no tiers, which std::clamp does not allow.
    const int count = dungeon->TierCount();
    // A new dungeon opens on the first tier not yet cleared, or on the last.
    const int index = isNew ? std::clamp(Rules().GetHighestClearedTier(dungeon) + 1, 0, std::max(count - 1, 0))
                            : m_TierStepper->Index;
    m_TierStepper->SetOptions(count, index);
    RefreshTier();
}

void DungeonDetailPanel::Refresh()
{
    // The hub state is asked for again, while the source stays the one that the panel was opened
    // with.
    if (_dungeon)
        Show(_dungeon, Rules().GetHubState(_dungeon), _source);
}

// Needs _dungeon to be set, so callers check it first or come from Show.
void DungeonDetailPanel::RefreshTier()
{
    const int tier = m_TierStepper->Index;
    const bool unlocked = Rules().IsTierUnlocked(_dungeon, tier);
    if (tier >= 0) {
        // A tier without a sprite of its own leaves the image as it is.
        if (m_TierSlotImage && InRange(m_TierSlotSprites, tier) && m_TierSlotSprites[tier])
            m_TierSlotImage->SetSprite(m_TierSlotSprites[tier]);
        if (m_TierSkullImage && InRange(m_TierSkullSprites, tier) && m_TierSkullSprites[tier])
            m_TierSkullImage->SetSprite(m_TierSkullSprites[tier]);
    }
    UpdateTierIndicators(_dungeon->TierCount(), tier);
    m_TierStepper->SetLabel(m_TierFormat.Get(tier + 1));
    ShowRewards(Rules().GetSweepRewardAmounts(_dungeon, tier).ToRewardData());

    std::string message;
    // The found message wins over the locked one, so a panel opened from the HUD on a found
    // dungeon does not mention locked tiers.
    if (_state == DungeonHubState::Found && _source == DungeonHubOpenSource::Hud)
        message = FoundMessage();
    else if (!unlocked)
        // The index is the number that the tier before is shown with.
        message = m_LockedTierFormat.Get(tier);
    ShowMessage(message);

    const bool atLimit = Rules().GetTierClearCount(_dungeon, tier) >= Rules().ClearsPerWindow();
    const bool hubUnlocked = Rules().IsHubUnlocked();
    // While the hub is locked, entering costs 0 and counts as affordable, so the enter button
    // shows its free label. The sweep button shows the ticket cost either way.
    ShowButtons(Rules().CanSweep(_dungeon, tier), Rules().CanAffordTicket(_dungeon), Rules().TicketCost(),
                Rules().CanEnterFromHub(_dungeon, tier, _source), !hubUnlocked || Rules().CanAffordTicket(_dungeon),
                hubUnlocked ? Rules().TicketCost() : 0, atLimit);
    // This has to be set before the timer is shown, because the timer reads the reset time of
    // _shownTierIndex.
    _shownTierIndex = tier;
    ShowTierResetTimer(atLimit);
}

void DungeonDetailPanel::ShowRewards(const RewardList& rewards)
{
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The pool only grows. Going from five rewards to three hides the last two cards, and they
        // are used again when needed.
        if (i >= _rewardCards.size())
            _rewardCards.push_back(Instantiate(m_RewardCardTemplate, m_RewardCardParent));
        const Ref<CardViewBase>& card = _rewardCards[i];
        card->SetObjectActive(true);
        card->Setup(rewards[i], CardViewBase::VisualOptions::DisplayDefault);
        // Both calls are made for what they record: a card that was just instantiated gets its
        // home scale and alpha here, for the transitions to work from.
        CacheScale(RectOf(card));
        GetCanvasGroup(RectOf(card));
    }
    for (size_t i = rewards.size(); i < _rewardCards.size(); ++i)
        _rewardCards[i]->SetObjectActive(false);
}

void DungeonDetailPanel::ShowMessage(const std::string& message)
{
    if (!m_MessageText)
        return;
    m_MessageText->SetObjectActive(!message.empty());
    if (!message.empty())
        m_MessageText->SetText(message);
}

void DungeonDetailPanel::ShowButtons(bool canSweep, bool canAffordSweep, int64_t sweepCost, bool canEnter,
                                     bool canAffordEnter, int64_t enterCost, bool atLimit)
{
    // Both always take the tap: a refusal is explained when it comes.
    for (const Ref<Button>& button : {m_SweepButton, m_EnterButton}) {
        button->SetObjectActive(true);
        button->SetInteractable(true);
    }
    // The shine does not depend on tickets: a sweep that is allowed but cannot be paid for still
    // shines, with its cost in the warning colour.
    if (m_SweepShiny)
        m_SweepShiny->SetEnabled(canSweep && !atLimit);
    m_SweepCostText->SetText(GetButtonText(m_SweepCostFormat, m_SweepFreeLabel, sweepCost));
    m_SweepCostText->SetColor(canSweep && canAffordSweep && !atLimit ? Color::White : m_NotEnoughCostColor);
    m_EnterCostText->SetText(GetButtonText(m_EnterCostFormat, m_EnterFreeLabel, enterCost));
    m_EnterCostText->SetColor(canEnter && canAffordEnter && !atLimit ? Color::White : m_NotEnoughCostColor);
}

std::string DungeonDetailPanel::GetButtonText(const LocalizedString& costFormat, const LocalizedString& freeLabel,
                                              int64_t cost) const
{
    const Ref<Currency> ticket = _dungeon->TicketCurrency();
    // A cost below 1 reads as free, and so does any cost when the dungeon has no ticket currency
    // to show it in.
    if (cost < 1 || !ticket)
        return freeLabel.Get();
    return costFormat.Get(Format::Composite("{0} {1}", ticket->TMPSpriteText, cost));
}

// Each light sits inside a dot, so the dot is what gets cloned, next to the first one. Without a
// first light that has a parent, no dots are added.
void DungeonDetailPanel::EnsureTierIndicatorCount(int tierCount)
{
    std::vector<Ref<Image>>& lights = _tierIndicatorActiveImages;
    if (lights.empty() || !lights.front()->GetTransform()->Parent())
        return;
    const Ref<Transform> dot = lights.front()->GetTransform()->Parent();
    const std::string& lightName = lights.front()->Name();
    while (Count(lights) < tierCount) {
        const Ref<SceneObject> clone = Instantiate(dot->GetSceneObject(), dot->Parent());
        Ref<Image> light;
        // The search skips the clone's own image and matches by name, because the dot may carry an
        // image itself and only the inner one is the light.
        for (const Ref<Image>& image : clone->GetComponentsInChildren<Image>(Inactive::Include))
            if (image->GetSceneObject() != clone && image->Name() == lightName) {
                light = image;
                break;
            }
        // A clone without a light is of no use, and trying again would give the same result, so
        // the loop ends with the lights that it has.
        if (!light) {
            Destroy(clone);
            return;
        }
        lights.push_back(light);
    }
}

void DungeonDetailPanel::UpdateTierIndicators(int tierCount, int tier)
{
    EnsureTierIndicatorCount(tierCount);
    // With three tiers and index 1 selected, dots 0 to 2 are visible and only light 1 is enabled;
    // a fourth dot left from another dungeon is hidden.
    for (int i = 0; i < Count(_tierIndicatorActiveImages); ++i) {
        const Ref<Image>& light = _tierIndicatorActiveImages[i];
        if (const Ref<Transform> dot = light->GetTransform()->Parent())
            dot->SetObjectActive(i < tierCount);
        light->SetObjectActive(i < tierCount);
        light->SetEnabled(i < tierCount && i == tier);
    }
}

void DungeonDetailPanel::ShowTierResetTimer(bool visible)
{
    if (!m_TierResetTimerText)
        return;
    // Another tier or language may need a new text for the same number of seconds, so the
    // remembered value is dropped.
    _shownResetSeconds = -1;
    // This is read before the object is switched on, so that the fade plays only when the timer
    // appears and not at each refresh.
    const bool wasActive = m_TierResetTimerText->GetSceneObject()->IsActiveSelf();
    m_TierResetTimerText->SetObjectActive(visible);
    if (!visible)
        return;
    SetTierResetTimerText(Rules().GetTimeUntilTierClearReset(_dungeon, _shownTierIndex));
    if (wasActive)
        return;
    // An earlier fade that is still running would otherwise write to the same alpha.
    _resetTimerFade.Kill();
    m_TierResetTimerText->SetAlpha(0);
    _resetTimerFade = Tween::Fade(m_TierResetTimerText, 1, 0.25f).SetEase(Ease::OutCubic).Unscaled();
}

void DungeonDetailPanel::SetTierResetTimerText(int64_t remainingTicks)
{
    // Update calls this every frame; whole seconds are compared so that the text is rebuilt only
    // when the visible time changes.
    const int64_t seconds = remainingTicks / TimeSpan::TicksPerSecond;
    if (seconds == _shownResetSeconds)
        return;
    _shownResetSeconds = seconds;
    m_TierResetTimerText->SetText(
        LocalizationManager::Instance->CommonFields.ResetsIn.Get(FormatResetTime(remainingTicks)));
}

void DungeonDetailPanel::Update()
{
    // RefreshTier hides the timer once the tier is below its limit, and from then on this check
    // ends the update early.
    if (!_dungeon || _isTransitioning || !m_TierResetTimerText ||
        !m_TierResetTimerText->GetSceneObject()->IsActiveSelf())
        return;
    // The window has turned.
    if (Rules().GetTierClearCount(_dungeon, _shownTierIndex) < Rules().ClearsPerWindow())
        RefreshTier();
    else
        SetTierResetTimerText(Rules().GetTimeUntilTierClearReset(_dungeon, _shownTierIndex));
}

std::string DungeonDetailPanel::FormatResetTime(int64_t ticks)
{
    // 18189 seconds give 5 hours, 303 % 60 = 3 minutes and 9 seconds. Only the hours are capped,
    // so 100 hours and 5 seconds read "99:00:05".
    const int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    return Format::Composite("{0:00}:{1:00}:{2:00}", std::min<int64_t>(99, seconds / 3600), seconds / 60 % 60,
                             seconds % 60);
}

std::string DungeonDetailPanel::FoundMessage() const
{
    return m_FoundMessageFormat.Get(_dungeon->HomeArea().AreaNumber);
}

// Returns true when the refusal was shown, and the caller must then not raise its event.
bool DungeonDetailPanel::TryShowClearLimitToast(ToasterButton& toaster) const
{
    const int tier = m_TierStepper->Index;
    if (!_dungeon || Rules().GetTierClearCount(_dungeon, tier) < Rules().ClearsPerWindow())
        return false;
    ShowToast(toaster,
              m_TierLimitMessageFormat.Get(FormatResetTime(Rules().GetTimeUntilTierClearReset(_dungeon, tier))));
    return true;
}

void DungeonDetailPanel::OnEnterButtonClicked()
{
    AudioManager::ButtonClick();
    const int tier = m_TierStepper->Index;
    // Entry rules are checked before the clear limit. If the tier itself is unlocked, the refusal
    // has another cause, and the toast names the dungeon's area instead.
    if (_dungeon && !Rules().CanEnterFromHub(_dungeon, tier, _source))
        ShowToast(*m_EnterToaster, Rules().IsTierUnlocked(_dungeon, tier) ? FoundMessage() : m_EnterLockedLabel.Get());
    else if (!TryShowClearLimitToast(*m_EnterToaster))
        EnterClicked.Raise(_dungeon, tier);
}

void DungeonDetailPanel::OnSweepButtonClicked()
{
    AudioManager::ButtonClick();
    const int tier = m_TierStepper->Index;
    // A refused sweep is explained before the clear limit is looked at, so one tap shows one toast
    // at most. Whether the player can pay is not checked here.
    if (_dungeon && !Rules().CanSweep(_dungeon, tier))
        ShowToast(*m_SweepToaster, m_SweepLockedLabel.Get());
    else if (!TryShowClearLimitToast(*m_SweepToaster))
        SweepClicked.Raise(_dungeon, tier);
}

void DungeonDetailPanel::OnTierChanged(int tierIndex)
{
    // The stepper can report a change before Show has set a dungeon, and then there is nothing to
    // animate.
    if (_dungeon)
        PlayTierTransition(tierIndex);
}

void DungeonDetailPanel::OnTierClearsChanged()
{
    if (_dungeon && !_isTransitioning)
        RefreshTier();
}

} // namespace Pelanor
