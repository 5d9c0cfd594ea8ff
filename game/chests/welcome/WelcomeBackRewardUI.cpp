#include "game/chests/welcome/WelcomeBackRewardUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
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
REGISTER(WelcomeBackRewardUI, m_CardPrefab, m_CardsRoot, m_CollectButton, m_Fx);

void WelcomeBackRewardUIFx::OnCreate()
{
    m_Title->OnGlyphsPlaced.Subscribe(this, [this](TextInfo& info) {
        for (int i = 0; i < Count(info.glyphs); ++i) {
            const float hop =
                (_letterProgress - 0.55f * static_cast<float>(i) / static_cast<float>(info.glyphs.size())) / 0.45f;
            for (Vec3& corner : info.glyphs[i].corners)
                corner.y += std::sin(Math::Clamp01(hop) * Math::Pi) * 58;
        }
    });
}

void WelcomeBackRewardUIFx::ResetFx()
{
    _sequence.Kill();
    _letterProgress = 1;
    m_Title->MarkGlyphsDirty();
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
    for (const Ref<SceneObject>& effect : std::exchange(_effects, {})) {
        Tween::KillOf(effect->GetTransform());
        Destroy(effect);
    }
}

void WelcomeBackRewardUIFx::Sparkles(Vec3 position, int count)
{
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
        const float angle = static_cast<float>(i) * 360 / static_cast<float>(count) * Math::Deg2Rad;
        const Vec3 away = position + Vec3(std::cos(angle), std::sin(angle), 0) * 70.f * rect->WorldScale().x;
        Tween::Move(rect, away, 0.4f).SetEase(Ease::OutQuad).Unscaled();
        Tween::Fade(image, 0, 0.4f).Unscaled().OnComplete(sparkle, [sparkle] { sparkle->SetActive(false); });
    }
}

void WelcomeBackRewardUIFx::SetAmount(Ref<RewardClaimCardView> card, int64_t value)
{
    const std::string text = Helper::GetRoundUpNumbersAsString(value);
    if (text == card->AmountText()->GetText())
        return;
    card->AmountText()->SetText(text);
    const Ref<Transform> label = card->AmountText()->GetTransform();
    Tween::CompleteOf(label);
    Tween::PunchScale(label, 0.08f, 0.18f, 2).Unscaled();
}

void WelcomeBackRewardUIFx::PlayEntrance(const std::vector<Ref<RewardClaimCardView>>& cards,
                                         const std::vector<PendingReward>& rewards, Action onComplete)
{
    ResetFx();
    _letterProgress = 0;
    if (m_Popup)
        m_Popup->SetLocalScale(0.65f);
    m_CollectButton->SetLocalScale(0);
    const auto wave = [this](float progress) {
        _letterProgress = progress;
        m_Title->MarkGlyphsDirty();
    };
    _sequence =
        Sequence::Create(this).Unscaled().Insert(0.16f, Tween::Value(this, 0.f, 1, 0.65f, wave).SetEase(Ease::Linear));
    if (m_Popup)
        _sequence.Insert(0, Tween::Scale(m_Popup, 1, 0.28f).SetEase(Ease::OutBack));
    float start = m_CardStart;
    for (int i = 0; i < Count(rewards); ++i, start += m_CardStagger) {
        const auto count = [card = cards[i], amount = rewards[i].Amount](float t) {
            SetAmount(card, static_cast<int64_t>(static_cast<double>(amount) * t));
        };
        count(0);
        const Ref<Transform> card = cards[i]->GetTransform();
        _sequence.Insert(start, Tween::Scale(card, 1, 0.26f).From(0).SetEase(Ease::OutBack, 2.1f))
            .InsertCallback(start, this, [this, card] { Sparkles(card->Position(), 5); })
            .Insert(start + 0.18f, Tween::Value(this, 0.f, 1, m_CountDuration, count).SetEase(Ease::Linear))
            .InsertCallback(1.65f + 0.16f * static_cast<float>(i), cards[i],
                            &RewardClaimCardView::PlayRevealCompletionShiny);
    }
    _sequence
        .Insert(std::max(m_CollectStart, start + m_CountDuration),
                Tween::Scale(m_CollectButton, 1, 0.2f).From(0).SetEase(Ease::OutBack))
        .OnComplete(onComplete);
}

void WelcomeBackRewardUI::Start()
{
    UIPanel::Start();
    m_CollectButton->OnClick.Subscribe(this, &WelcomeBackRewardUI::Collect);
    if (const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Running()) {
        controller->Changed.Subscribe(this, &WelcomeBackRewardUI::Refresh);
        for (const TimedCurrencyRewardEntry& entry : controller->Rewards())
            if (entry.IsValid())
                entry.Currency()->Update.Subscribe(this, &WelcomeBackRewardUI::Refresh);
    }
    const auto check = [this] {
        if (MayPresent() && IsAvailableNow())
            ShowPopup();
    };
    CallEvery(0, 0.5f, check, TimeMode::Unscaled);
}

bool WelcomeBackRewardUI::MayPresent() const
{
    const bool isPlaying =
        LevelController::Instance->IsLevelLoaded && TutorialManager::IsDone() && !LevelManager::Instance->IsInDungeon();
    const bool isGreeting = StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning;
    return isPlaying && !isGreeting && !IsOpeningUI() && !UINavigator::Instance->IsAnyFullFocusUIOpen();
}

bool WelcomeBackRewardUI::IsAvailableNow()
{
    const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Running();
    return controller && !controller->GetPendingRewards().empty();
}

void WelcomeBackRewardUI::ShowPopup()
{
    if (_unfinished > 0)
        return;
    const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Running();
    _rewards = controller ? controller->GetPendingRewards() : std::vector<PendingReward>();
    if (_rewards.empty())
        return OnPopupClosed.Raise();
    _unfinished = 1;
    PlayShow();
    Present();
}

void WelcomeBackRewardUI::Present()
{
    while (_cards.size() < _rewards.size())
        _cards.push_back(Instantiate(m_CardPrefab, m_CardsRoot));
    for (int i = 0; i < Count(_cards); ++i) {
        _cards[i]->SetObjectActive(InRange(_rewards, i));
        if (!InRange(_rewards, i))
            continue;
        _cards[i]->Init(std::make_shared<CurrencyRewardData>(_rewards[i].Entry->Currency(), _rewards[i].Amount),
                        RewardProcessType::GiveAtEnd);
        _cards[i]->ShowFrontsideImmediate();
    }
    m_CollectButton->SetInteractable(false);
    m_Fx->PlayEntrance(_cards, _rewards, {this, [this] { m_CollectButton->SetInteractable(true); }});
}

bool WelcomeBackRewardUI::Refresh()
{
    if (_rewards.empty())
        return false;
    const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Running();
    std::vector<PendingReward> current = controller ? controller->GetPendingRewards() : std::vector<PendingReward>();
    if (current == _rewards)
        return false;
    _rewards = std::move(current);
    if (_rewards.empty())
        PlayHide();
    else
        Present();
    return true;
}

void WelcomeBackRewardUI::Collect()
{
    if (_rewards.empty() || Refresh())
        return;
    AudioManager::ButtonClick();
    const std::vector<PendingReward> claimed = std::exchange(_rewards, {});
    _unfinished += Count(claimed);
    for (int i = 0; i < Count(claimed); ++i)
        _cards[i]->Collect("Welcome Back Reward", {this, &WelcomeBackRewardUI::FinishOne});
    if (const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Running())
        controller->AcknowledgeClaim(claimed);
    PlayHide();
}

void WelcomeBackRewardUI::FinishOne()
{
    if (_unfinished > 0 && --_unfinished == 0)
        OnPopupClosed.Raise();
}

void WelcomeBackRewardUI::BeforeShow()
{
    AdManager::Instance->SuppressBanner(this);
    UIController::Instance->HideHud(this);
}

void WelcomeBackRewardUI::BeforeHide()
{
    _rewards.clear();
    m_Fx->ResetFx();
    AdManager::Instance->UnsuppressBanner(this);
    UIController::Instance->ShowHud(this);
}

} // namespace Pelanor
