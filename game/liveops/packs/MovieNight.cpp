/*
 * Unlocks the movie night offer and runs its popup, where the first reward of a cycle is free and
 * the later ones come by the ad button. The controller unlocks on a level-and-day check or when
 * the meat farm screen closes with an upgrade ready. Popup and strip take their progress from the
 * offer's saved reward index: Grant gives the reward at that index, moves it on, then refreshes
 * strip and buttons. Update compares the index with the buttons while the popup is visible.
 */
#include "game/liveops/packs/MovieNight.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/boot/levels/LevelController.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/remote/RemoteConfigDataField.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/liveops/packs/PackOfferData.h"
#include "game/ui/ads/AdButton.h"
#include "game/world/farms/MeatFarmUI.h"

namespace Pelanor {

using namespace Controllers;
using namespace UI;

REGISTER(MovieNightController, m_MovieNightXPLevel, m_MovieNightAtDay);
REGISTER(ProgressBar, m_ActiveVisual, m_TagText, m_Icon);
REGISTER(ProgressPanel, m_Bars);
REGISTER(MovieNightUI, m_AdButton, m_FreeButton, m_ProgressPanel, m_DimmedScreenCanvasGroup, m_CenterTextCanvasGroup,
         m_MovieNightBannerRect, m_TimerRect, m_BuyButtonRect, m_FreeButtonRect, m_CloseButtonRect, m_ProgressPanelRect,
         m_PopUpRect, m_PopUpRectInitialHeight, m_PopUpRectInitialYPos, m_PopUpRectFinalHeight, m_PopUpRectFinalYPos,
         m_Bars);

// The controller

void MovieNightController::OnCreate()
{
    Instance = this;
    m_PackOfferData->RegisterForFastForwardCallback();
    RepeatablePackController::OnCreate();
    // The farm belongs to the chapter's scene, which is not there yet.
    LevelController::WhenGameplaySceneLoaded({this, &MovieNightController::FindMeatFarm});
    if (!m_PackOfferData->IsUnlocked())
        StartBound(UnlockWhenDue());
}

// Subscribes when both the farm's upgrade controller and its screen are found, switched-off
// objects included. Otherwise the level-and-day check remains the one way to unlock from here.
void MovieNightController::FindMeatFarm()
{
    _meatFarmLevel = FindComponent<MeatFarmUpgradeController>(Inactive::Include);
    if (_meatFarmLevel)
        _meatFarmUI = FindComponent<MeatFarmUI>(Inactive::Include);
    if (_meatFarmLevel && _meatFarmUI)
        _meatFarmUI->OnHideCompletedEvent.Subscribe(this, &MovieNightController::OnMeatFarmHidden);
}

// Checks once, a frame after it was started, and does not keep watching. Both thresholds are
// inclusive and both must be met: with level 5 and day 2 set, level 5 on day 2 unlocks, level 9 on
// day 1 does not.
Routine MovieNightController::UnlockWhenDue()
{
    co_await NextFrame();
    if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_MovieNightXPLevel->GetValue() &&
        GamePlayDataManager::Instance->RetentionDayCount >= m_MovieNightAtDay->GetValue())
        Unlock();
}

void MovieNightController::OnMeatFarmHidden()
{
    if (!_meatFarmLevel || !_meatFarmLevel->IsReadyForNextLevelUpgrade())
        return;
    // Stays subscribed until the farm is ready, then unsubscribes before unlocking, so later
    // closings do not open the popup again.
    _meatFarmUI->OnHideCompletedEvent.Unsubscribe(this, &MovieNightController::OnMeatFarmHidden);
    UnlockAndShow();
}

// The strip

void ProgressBar::SetState(bool claimed) { m_ActiveVisual->SetObjectActive(claimed); }

void ProgressBar::SetupTag(const std::string& text) { m_TagText->SetText(text); }

void ProgressBar::SetupIcon(Ref<Sprite> icon)
{
    if (m_Icon && icon)
        m_Icon->SetSprite(icon);
}

// Does not set the claimed marks; RefreshUI does that. With five bars and three rewards, bars 3
// and 4 are switched off. The reward entries must not be null, since they are read without a test.
void ProgressPanel::Setup(Ref<MovieNightOfferData> data)
{
    Data = data;
    if (!Data)
        return;
    for (size_t i = 0; i < m_Bars.size(); ++i) {
        const bool used = i < Data->Rewards.size();
        m_Bars[i]->SetObjectActive(used);
        if (!used)
            continue;
        m_Bars[i]->SetupTag(Format::Composite("{0}", Data->Rewards[i]->GetRewardAmount()));
        m_Bars[i]->SetupIcon(Data->Rewards[i]->GetRewardIcon());
    }
}

void ProgressPanel::RefreshUI()
{
    if (!Data)
        return;
    const size_t claimed = static_cast<size_t>(Data->CurrentRewardIndex());
    // The index counts the claimed rewards, so at 2 the bars 0 and 1 are lit.
    for (size_t i = 0; i < m_Bars.size() && i < Data->Rewards.size(); ++i)
        m_Bars[i]->SetState(i < claimed);
}

// The popup

void MovieNightUI::OnCreate()
{
    OfferPopUpUI::OnCreate();
    m_AdButton->OnClick.Subscribe(this, &MovieNightUI::OnAdButtonClicked);
    m_FreeButton->OnClick.Subscribe(this, &MovieNightUI::GrantFree);
}

void MovieNightUI::Start()
{
    OfferPopUpUI::Start();
    UpdateButton();
}

void MovieNightUI::Update()
{
    OfferPopUpUI::Update();
    // A new cycle may begin while the popup is open.
    if (IsVisible() && Data && m_FreeButton->GetSceneObject()->IsActiveSelf() != (Data->CurrentRewardIndex() == 0)) {
        UpdateButton();
        m_ProgressPanel->RefreshUI();
    }
}

// Data stays empty for another kind of offer, and Grant then gives nothing.
void MovieNightUI::SetupInternal(Ref<PackOfferData> packData)
{
    Data = dynamic_cast<MovieNightOfferData*>(packData.Get());
    m_ProgressPanel->Setup(Data ? Ref<MovieNightOfferData>(Data) : Ref<MovieNightOfferData>());
}

void MovieNightUI::UpdateButton()
{
    // Both ways, so that a new cycle within one scene brings the free reward back.
    const bool free = Data && Data->CurrentRewardIndex() == 0;
    m_FreeButton->SetObjectActive(free);
    m_AdButton->SetObjectActive(!free);
}

void MovieNightUI::BeforeShow()
{
    if (IsVisible())
        return;
    // A new cycle may have begun while it was hidden; the buttons follow the reward index both ways.
    UpdateButton();
    OfferPopUpUI::BeforeShow();
    m_ProgressPanel->RefreshUI();
    if (m_AdButton->IsAdButton())
        m_AdButton->RvButtonShowed(RVAdID::MULTI_RV_REWARD_OFFER);
}

void MovieNightUI::OnAdButtonClicked()
{
    // A button that is not in ad mode grants directly; passing true still refreshes the ad
    // button's look afterwards.
    if (!m_AdButton->IsAdButton())
        return Grant(true);
    AdManager::Instance->ShowRewardedAd(RVAdID::MULTI_RV_REWARD_OFFER, {this, [this] { Grant(true); }});
}

// The reward is fetched before the index moves, or the player would get the following one. The
// index is saved before the handover, so a second press works on the next reward. At index 0,
// Rewards[0] is given and the index becomes 1, which makes UpdateButton swap the free button for
// the ad button. Past the last reward it returns early.
void MovieNightUI::Grant(bool afterAd)
{
    if (!Data || !Data->IsRewardAvailable())
        return;
    const std::shared_ptr<CurrencyRewardData> reward = Data->GetNextReward();
    Data->SetCurrentRewardIndex(Data->CurrentRewardIndex() + 1);
    CollectRewardUI::Instance->Init(std::shared_ptr<IRewardData>(reward), "Movie Night",
                                    RewardProcessType::GiveSecretlyAtBeginning);
    m_ProgressPanel->RefreshUI();
    if (afterAd)
        m_AdButton->ForceUpdateButtonVisual();
    else
        UpdateButton();
}

// Kills running sequences first, so that two do not drive the same rects, and puts the start
// values in place before the new tweens are built.
void MovieNightUI::PopUpAnimationSequence()
{
    _popUpSequence.Kill();
    _barItemPopSequence.Kill();
    for (const Ref<RectTransform>& rect : {m_MovieNightBannerRect, m_TimerRect, m_BuyButtonRect, m_FreeButtonRect,
                                           m_CloseButtonRect, m_ProgressPanelRect})
        rect->SetLocalScale(Vec3(0));
    m_DimmedScreenCanvasGroup->SetAlpha(0);
    m_CenterTextCanvasGroup->SetAlpha(0);
    m_PopUpRect->SetSize(Axis::Vertical, m_PopUpRectInitialHeight);
    m_PopUpRect->SetAnchoredPosition({m_PopUpRect->AnchoredPosition().x, m_PopUpRectInitialYPos});
    for (const Ref<RectTransform>& bar : m_Bars)
        bar->SetLocalScale(Vec3(0));
    // Built paused and started by the callback at 0.45 s. With a delay of 0.05 s and 0.25 s of
    // scaling, the bars finish at 0.75 s, when the buttons begin to grow.
    _barItemPopSequence = Sequence::Create(this).Unscaled().Paused();
    for (const Ref<RectTransform>& bar : m_Bars)
        _barItemPopSequence.Join(Tween::Scale(bar, 1, 0.25f).SetEase(Ease::OutBack).SetDelay(0.05f));
    // Width and x keep their current values, so the popup grows and moves along the vertical
    // alone.
    const Vec2 finalSize{m_PopUpRect->SizeDelta().x, m_PopUpRectFinalHeight};
    const float finalX = m_PopUpRect->AnchoredPosition().x;
    _popUpSequence =
        Sequence::Create(this)
            .Unscaled()
            .Insert(0, Tween::Fade(m_DimmedScreenCanvasGroup, 1, 0.2f).SetEase(Ease::OutSine))
            .Insert(0, Tween::Scale(m_MovieNightBannerRect, 1, 0.3f).SetEase(Ease::OutBack))
            .Insert(0.15f, Tween::Size(m_PopUpRect, finalSize, 0.3f).SetEase(Ease::OutBack))
            .Insert(0.15f,
                    Tween::AnchoredMove(m_PopUpRect, {finalX, m_PopUpRectFinalYPos}, 0.3f).SetEase(Ease::OutBack))
            .Insert(0.35f, Tween::Fade(m_CenterTextCanvasGroup, 1, 0.2f).SetEase(Ease::OutSine))
            .Insert(0.35f, Tween::Scale(m_TimerRect, 1, 0.25f).SetEase(Ease::OutBack))
            .Insert(0.35f, Tween::Scale(m_ProgressPanelRect, 1, 0.3f).SetEase(Ease::OutBack))
            .InsertCallback(0.45f, this, [this] { _barItemPopSequence.Restart(); })
            .Insert(0.75f, Tween::Scale(m_BuyButtonRect, 1, 0.3f).SetEase(Ease::OutBack))
            .Insert(0.75f, Tween::Scale(m_FreeButtonRect, 1, 0.3f).SetEase(Ease::OutBack))
            .Insert(0.75f, Tween::Scale(m_CloseButtonRect, 1, 0.3f).SetEase(Ease::OutBack));
}

} // namespace Pelanor
