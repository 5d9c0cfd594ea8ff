/*
 * Polls for a moment when pending welcome-back rewards may be shown, then presents them as cards
 * whose amounts count up, and pays them when the player collects. The screen copies the pending
 * list from the controller, binds a pooled card to each reward and hands both to the effects
 * component, which unlocks the collect button through a callback once its sequence ends.
 * Collecting compares the list with the controller's once more, starts the cards' own collection,
 * acknowledges the claim and hides the panel. After a claim, closing is announced only when the
 * panel has hidden and the last card has reported back.
 */
#include "game/chests/welcome/WelcomeBackRewardUI.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/UINavigator.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/boot/screens/UIController.h"
#include "game/chests/welcome/WelcomeBackRewardController.h"
#include "game/data/currencies/Currency.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/shops/ads/AdManager.h"

#include <cmath>

namespace Pelanor {

REGISTER(WelcomeBackRewardUIFx, m_Popup, m_Title, m_CollectButton, m_FlightRoot, m_DestinationRoot, m_DestinationIcons,
         m_SparkleSprite, m_CardStart, m_CardStagger, m_CountDuration, m_CollectStart);
REGISTER(WelcomeBackRewardUI, m_CardPrefab, m_CardsRoot, m_CardsLayout, m_CollectButton, m_Fx);

void WelcomeBackRewardUIFx::OnCreate()
{
    m_Title->OnGlyphsPlaced.Subscribe(this, [this](TextInfo& info) {
        // Spaces count in the order of the hops, though they draw nothing.
        const float count = static_cast<float>(std::max<size_t>(1, info.characters.size()));
        for (TextInfo::Glyph& glyph : info.glyphs) {
            // A hop lasts 0.45 of the progress and the starts are spread over the first 0.55, so
            // even the last letter has landed by 1. In a title of 10 characters, character 5
            // leaves at 0.275, peaks at 0.5 and lands at 0.725. The clamp keeps a letter at rest
            // before and after its hop, because the sine is zero at both ends.
            const float hop = (_letterProgress - static_cast<float>(glyph.character) / count * 0.55f) / 0.45f;
            for (Vec3& corner : glyph.corners)
                corner.y += std::sin(Math::Clamp01(hop) * Math::Pi) * 58;
        }
    });
}

// Moves nothing itself: it stores the progress and marks the glyphs dirty, and the handler
// subscribed in OnCreate shifts the corners when they are next placed. Progress 0 and 1 both leave
// the title flat, which is why RestoreTitle can simply pass 1.
void WelcomeBackRewardUIFx::ApplyTitleWave(float progress)
{
    _letterProgress = progress;
    m_Title->MarkGlyphsDirty();
}

void WelcomeBackRewardUIFx::ResetFx(const std::vector<Ref<RewardClaimCardView>>& cards)
{
    // The sequence has to end first, or it would go on writing the scales that are restored below.
    _sequence.Kill();
    RestoreTitle();
    if (m_Popup)
        m_Popup->SetLocalScale(1);
    m_CollectButton->SetLocalScale(1);
    if (m_DestinationRoot)
        m_DestinationRoot->SetObjectActive(false);
    for (const Ref<Image>& icon : m_DestinationIcons) {
        const Ref<Transform> holder = icon->GetTransform()->Parent();
        Tween::KillOf(holder);
        holder->SetLocalScale(1);
    }
    // Sparkles that have faded are only deactivated, so they pile up in the list until this loop
    // destroys them. The tweens on the transform and on the image are ended separately, before
    // their object goes.
    for (const Ref<SceneObject>& effect : std::exchange(_effects, {})) {
        if (!effect)
            continue;
        Tween::KillOf(effect->GetTransform());
        if (const Ref<Image> image = effect->GetComponent<Image>())
            Tween::KillOf(image);
        Destroy(effect);
    }
    // Only the cards passed in are put back, so the caller must include those that an earlier
    // entrance may have left half scaled.
    for (const Ref<RewardClaimCardView>& card : cards) {
        const Ref<Transform> label = card->AmountText()->GetTransform();
        Tween::KillOf(label);
        label->SetLocalScale(1);
        card->GetTransform()->SetLocalScale(1);
        card->GetTransform()->SetLocalRotation(Math::Identity);
    }
}

void WelcomeBackRewardUIFx::Sparkles(Vec3 position, int count)
{
    // Both references are optional; without either one the entrance simply plays with no sparkles.
    if (!m_FlightRoot || !m_SparkleSprite)
        return;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> sparkle = SceneObject::Create<RectTransform>("Ticket Sparkle", m_FlightRoot);
        _effects.push_back(sparkle);
        const Ref<Image> image = sparkle->AddComponent<Image>();
        image->SetSprite(m_SparkleSprite);
        image->SetPreserveAspect(true);
        image->RaycastTarget = false;
        image->SetColor({1, 0.95f, 0.65f, 1});
        const Ref<RectTransform> rect = RectOf(sparkle);
        rect->SetSize({22, 22});
        rect->SetPosition(position);
        // Spreads the sparkles evenly around a circle: with a count of 5 they fly off at 0, 72,
        // 144, 216 and 288 degrees.
        const float angle = static_cast<float>(i) * 360 / static_cast<float>(count) * Math::Deg2Rad;
        // 70 canvas units, in the world units that positions use.
        const Vec3 away = position + Vec3(std::cos(angle), std::sin(angle), 0) * 70.f * rect->WorldScale().x;
        Tween::Move(rect, away, 0.4f).SetEase(Ease::OutQuad).Unscaled();
        Tween::Fade(image, 0, 0.4f).Unscaled().OnComplete(sparkle, [sparkle] { sparkle->SetActive(false); });
    }
}

void WelcomeBackRewardUIFx::SetAmount(Ref<RewardClaimCardView> card, int64_t value)
{
    card->AmountText()->SetText(Helper::GetRoundUpNumbersAsString(value, 2));
    // Zero is what BindCard writes before the count begins, so it changes the text without a
    // punch.
    if (value <= 0)
        return;
    const Ref<Transform> label = card->AmountText()->GetTransform();
    // A punch moves the scale relative to where it starts, so one left running would make the next one grow.
    Tween::KillOf(label);
    label->SetLocalScale(1);
    Tween::PunchScale(label, 0.08f, 0.18f, 2, 1).Unscaled();
}

Sequence WelcomeBackRewardUIFx::PlayEntrance(const std::vector<Ref<RewardClaimCardView>>& cards,
                                             const std::vector<PendingReward>& rewards, Action onComplete)
{
    // Clears what an earlier run left behind before the starting poses are set; in the other order
    // the reset would undo them.
    ResetFx(cards);
    if (m_Popup)
        m_Popup->SetLocalScale(0.65f);
    m_CollectButton->SetLocalScale(0);
    if (m_DestinationRoot)
        m_DestinationRoot->SetObjectActive(false);
    ApplyTitleWave(0);
    _sequence = Sequence::Create(this).Unscaled();
    if (m_Popup)
        _sequence.Insert(0, Tween::Scale(m_Popup, 1, 0.28f).SetEase(Ease::OutBack));
    _sequence.Insert(0.16f,
                     Tween::Value(this, 0.f, 1, 0.65f, [this](float p) { ApplyTitleWave(p); }).SetEase(Ease::Linear));
    // Cards and amounts are paired by index, so the shorter list decides how many are animated.
    const int count = std::min(Count(cards), Count(rewards));
    for (int i = 0; i < count; ++i) {
        const float start = m_CardStart + m_CardStagger * static_cast<float>(i);
        const Ref<Transform> card = cards[i]->GetTransform();
        card->SetLocalScale(0);
        // Turns the tween's 0 to 1 into a whole amount, rounded down, and writes it only when it
        // changes, so the label is not punched on every frame. An amount of 3 stays at 0 until a
        // third of the time has passed, then shows 1, 2 and, at the end, 3. The last value shown
        // lives behind a shared pointer because the lambda is const and copies of it must agree.
        const auto counter = [card = cards[i], amount = rewards[i].Amount,
                              shown = std::make_shared<int64_t>(0)](float t) {
            const auto whole = static_cast<int64_t>(static_cast<double>(amount) * t);
            if (whole != std::exchange(*shown, whole))
                SetAmount(card, whole);
        };
        // With the default timings the second card pops at 0.68 seconds, counts from 0.86 to 1.46
        // and shines at 1.81. The shine has fixed times of its own, so longer delays or counts set
        // in the fields do not push it back.
        _sequence.Insert(start, Tween::Scale(card, 1, 0.26f).SetEase(Ease::OutBack, 2.1f))
            .InsertCallback(start, this, [this, card] { Sparkles(card->Position(), 5); })
            .Insert(start + 0.18f, Tween::Value(this, 0.f, 1, m_CountDuration, counter).SetEase(Ease::Linear))
            .InsertCallback(1.65f + 0.16f * static_cast<float>(i), cards[i],
                            &RewardClaimCardView::PlayRevealCompletionShiny);
    }
    // The button waits for the last count to finish. With the defaults, three cards give 1.64, so
    // the minimum of 1.9 applies; five cards give 2.0, exactly when the fifth card stops counting.
    const float buttonStart =
        std::max(m_CollectStart, m_CardStart + m_CardStagger * static_cast<float>(count) + m_CountDuration);
    _sequence.Insert(buttonStart, Tween::Scale(m_CollectButton, 1, 0.2f).SetEase(Ease::OutBack))
        .OnComplete(this, [this, onComplete] {
            RestoreTitle();
            onComplete();
        });
    return _sequence;
}

// The screen

void WelcomeBackRewardUI::OnCreate()
{
    UIPanel::OnCreate();
    m_CollectButton->OnClick.Subscribe(this, &WelcomeBackRewardUI::OnCollectClicked);
    Localization::OnLocaleChanged().Subscribe(this, &WelcomeBackRewardUI::HandleLocaleChanged);
    StartingPopupManager::OnStartingPopupFlowFinished.Subscribe(this, &WelcomeBackRewardUI::OnPopupFlowFinished);
    TryBindController();
    // Lets the first pass of Presentation look for rewards without waiting for an event.
    _requested = true;
}

void WelcomeBackRewardUI::Start()
{
    UIPanel::Start();
    _presentation = StartRoutine(Presentation());
}

// Looks the controller up, even an inactive one, but reports success only while it is enabled.
// Callers that get false must treat the pending list as empty. It is called again before each
// reading, so a controller that appears late is still picked up.
bool WelcomeBackRewardUI::TryBindController()
{
    if (!_controller)
        _controller = FindComponent<WelcomeBackRewardController>(Inactive::Include);
    if (!_controller || !_controller->IsActiveAndEnabled())
        return false;
    // The screen may be created before the controller is enabled; it listens from the first time it finds it
    // running, or it would never hear of amounts that come while the game is open.
    if (!std::exchange(_listening, true))
        _controller->Changed.Subscribe(this, &WelcomeBackRewardUI::OnControllerChanged);
    return true;
}

Routine WelcomeBackRewardUI::Presentation()
{
    while (true) {
        // A request survives for as long as the moment is wrong, since the flag is cleared only
        // once CanPresent agrees. It is then spent even if nothing is pending, and the controller
        // is not asked again until an event sets the flag anew.
        if (_requested && !IsVisible() && CanPresent()) {
            _requested = false;
            if (IsAvailableNow())
                ShowPopup();
        }
        co_await RealSeconds(0.5f);
    }
}

// Keeps the screen from opening over a claim in progress, an unloaded level, an unfinished
// tutorial, a dungeon, the starting popups or another full-focus panel.
bool WelcomeBackRewardUI::CanPresent()
{
    if (_collecting || !TryBindController())
        return false;
    const Ref<LevelController> level = LevelController::Instance;
    if (!level || !level->IsLevelLoaded || !TutorialManager::IsDone() || LevelManager::Instance->IsInDungeon())
        return false;
    if (StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning)
        return false;
    return !IsOpeningUI() && !UINavigator::Instance->IsAnyFullFocusUIOpen(UIViewId::None);
}

bool WelcomeBackRewardUI::IsAvailableNow()
{
    if (!TryBindController())
        return false;
    // Reads into the scratch list, so that a mere question does not disturb the rewards the cards
    // are bound to.
    _controller->GetPendingRewards(_checkRewards);
    return !_checkRewards.empty();
}

void WelcomeBackRewardUI::ShowPopup()
{
    if (IsVisible() || _collecting)
        return;
    if (TryBindController())
        _controller->GetPendingRewards(_rewards);
    else
        _rewards.clear();
    // The closing event is raised even though nothing was shown, so that a listener waiting for
    // this popup is not left hanging.
    if (_rewards.empty())
        return OnPopupClosed.Raise();
    _requested = false;
    _entranceFinished = false;
    _collecting = false;
    m_CollectButton->SetInteractable(false);
    PlayShow();
    BindCards();
    PlayEntrance();
}

void WelcomeBackRewardUI::PlayEntrance()
{
    // The pool may hold more cards than there are rewards, left from a longer list; only the bound
    // ones at the front take part. BindCards must have run first, or the range could pass the end
    // of the pool.
    const std::vector<Ref<RewardClaimCardView>> shown(_cards.begin(), _cards.begin() + Count(_rewards));
    m_Fx->PlayEntrance(shown, _rewards, {this, [this] {
                                             _entranceFinished = true;
                                             m_CollectButton->SetInteractable(true);
                                         }});
}

void WelcomeBackRewardUI::BindCards()
{
    // Resets the whole pool, including cards about to be switched off, so that none returns later
    // with a stale scale or rotation.
    m_Fx->ResetFx(_cards);
    while (_cards.size() < _rewards.size())
        _cards.push_back(Instantiate(m_CardPrefab, m_CardsRoot));
    m_CardsLayout->SetEnabled(true);
    for (int i = 0; i < Count(_cards); ++i) {
        _cards[i]->SetObjectActive(i < Count(_rewards));
        if (i < Count(_rewards))
            BindCard(_cards[i], _rewards[i]);
    }
    LayOutCards();
}

void WelcomeBackRewardUI::BindCard(Ref<RewardClaimCardView> card, const PendingReward& reward)
{
    card->Init(std::make_shared<CurrencyRewardData>(reward.Entry->Currency(), reward.Amount),
               RewardProcessType::GiveAtEnd);
    card->SetRewardPreviewEnabled(true);
    card->ShowFrontsideImmediate();
    WelcomeBackRewardUIFx::SetAmount(card, 0);
}

void WelcomeBackRewardUI::LayOutCards()
{
    m_CardsLayout->SetEnabled(true);
    // The rebuild happens at once, while the group is on, so the positions are final before it is
    // switched off again.
    Layout::RebuildNow(RectOf(m_CardsRoot));
    m_CardsLayout->SetEnabled(false);
}

// Order matters, and lists of different lengths differ. A reward without an entry matches nothing,
// not even itself.
bool WelcomeBackRewardUI::SameRewards(const std::vector<PendingReward>& a, const std::vector<PendingReward>& b)
{
    return std::ranges::equal(a, b, [](const PendingReward& x, const PendingReward& y) {
        return x.Entry && y.Entry && x.Entry->m_Id == y.Entry->m_Id && x.Amount == y.Amount;
    });
}

void WelcomeBackRewardUI::RefreshDisplay(bool force)
{
    _checkRewards = TryBindController() ? _controller->GetPendingRewards() : std::vector<PendingReward>();
    // Changed amounts make the cards start over with the button locked, so the player cannot
    // collect figures that have not been counted up yet. An empty list closes the screen instead.
    if (!SameRewards(_checkRewards, _rewards)) {
        _rewards = _checkRewards;
        if (_rewards.empty()) {
            PlayHide();
        } else {
            BindCards();
            _entranceFinished = false;
            m_CollectButton->SetInteractable(false);
            PlayEntrance();
        }
    } else if (force) {
        for (int i = 0; i < Count(_rewards); ++i) {
            BindCard(_cards[i], _rewards[i]);
            // BindCard has just set the label to zero, and after the entrance no counter is left
            // to raise it again, so the full amount is written directly.
            if (_entranceFinished)
                _cards[i]->AmountText()->SetText(Helper::GetRoundUpNumbersAsString(_rewards[i].Amount, 2));
        }
        LayOutCards();
    }
    m_CollectButton->SetInteractable(_entranceFinished);
}

void WelcomeBackRewardUI::OnControllerChanged()
{
    // A change that arrives during a claim is not lost, because FinishPopup requests another look
    // when the claim ends.
    if (_collecting)
        return;
    _requested = true;
    if (IsVisible())
        RefreshPlain();
}

void WelcomeBackRewardUI::HandleLocaleChanged(const Locale&)
{
    if (IsVisible() && !_collecting)
        RefreshForced();
}

void WelcomeBackRewardUI::OnCurrencyUpdated()
{
    if (IsVisible() && !_collecting)
        RefreshForced();
}

// Must be called with true and false in pairs around the time on screen; a currency update in
// between redraws the cards.
void WelcomeBackRewardUI::SubscribeCurrencies(bool subscribe)
{
    if (!_controller)
        return;
    for (const TimedCurrencyRewardEntry& entry : _controller->Rewards()) {
        if (!entry.m_Reward || !entry.Currency())
            continue;
        if (subscribe)
            entry.Currency()->Update.Subscribe(this, &WelcomeBackRewardUI::OnCurrencyUpdated);
        else
            entry.Currency()->Update.Unsubscribe(this, &WelcomeBackRewardUI::OnCurrencyUpdated);
    }
}

void WelcomeBackRewardUI::OnCollectClicked()
{
    if (!_entranceFinished || _collecting || !m_CollectButton->Interactable())
        return;
    _checkRewards = TryBindController() ? _controller->GetPendingRewards() : std::vector<PendingReward>();
    // The amounts may have moved since the cards were bound. In that case the click pays nothing
    // and only refreshes the screen.
    if (!SameRewards(_checkRewards, _rewards))
        return RefreshPlain();
    _collecting = true;
    _hideFinished = false;
    // Set before any card starts, so that a callback arriving straight away is already counted.
    _remainingCollections = Count(_rewards);
    m_CollectButton->SetInteractable(false);
    AudioManager::ButtonClick();
    for (int i = 0; i < Count(_rewards); ++i)
        _cards[i]->Collect("Welcome Back Reward", {this, &WelcomeBackRewardUI::OnCardCollected});
    // Needs the list as it was shown, so it must come before the clear.
    _controller->AcknowledgeClaim(_rewards);
    _rewards.clear();
    PlayHide();
}

void WelcomeBackRewardUI::OnCardCollected()
{
    if (!_collecting)
        return;
    // The last card and the end of hiding may come in either order, and whichever is later
    // finishes. If two of three cards report before the panel has hidden, AfterHide finds one
    // outstanding and leaves the finish to the third.
    if (--_remainingCollections <= 0 && _hideFinished)
        FinishPopup();
}

void WelcomeBackRewardUI::FinishPopup()
{
    // Cleared before the event, since ShowPopup turns away any caller while a claim is in
    // progress.
    _collecting = false;
    _requested = true;
    OnPopupClosed.Raise();
}

void WelcomeBackRewardUI::BeforeShow()
{
    AdManager::Instance->SuppressBanner(this);
    UIController::Instance->HideHud(this);
    SubscribeCurrencies(true);
}

void WelcomeBackRewardUI::BeforeHide()
{
    SubscribeCurrencies(false);
    m_Fx->ResetFx(_cards);
    AdManager::Instance->UnsuppressBanner(this);
    UIController::Instance->ShowHud(this);
}

void WelcomeBackRewardUI::AfterHide()
{
    UIPanel::AfterHide();
    m_CardsLayout->SetEnabled(false);
    _hideFinished = true;
    // A screen that closes without a claim has no cards to wait for and finishes here at once.
    if (!_collecting || _remainingCollections <= 0)
        FinishPopup();
}

void WelcomeBackRewardUI::OnDestroy()
{
    _presentation.Stop();
    m_CollectButton->OnClick.Unsubscribe(this, &WelcomeBackRewardUI::OnCollectClicked);
    Localization::OnLocaleChanged().Unsubscribe(this, &WelcomeBackRewardUI::HandleLocaleChanged);
    StartingPopupManager::OnStartingPopupFlowFinished.Unsubscribe(this, &WelcomeBackRewardUI::OnPopupFlowFinished);
    if (_controller)
        _controller->Changed.Unsubscribe(this, &WelcomeBackRewardUI::OnControllerChanged);
    // From here on this repeats the undoing in BeforeHide, for a screen destroyed while it is
    // still open.
    SubscribeCurrencies(false);
    m_Fx->ResetFx(_cards);
    if (UIController::Instance)
        UIController::Instance->ShowHud(this);
    // The ads service may be torn down first when scenes unload; throwing here would skip the panel's own
    // clean-up and leave it listed as a blocking panel after it is freed.
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
    UIPanel::OnDestroy();
}

} // namespace Pelanor
