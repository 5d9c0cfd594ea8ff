/*
 * Plays the opening of a shop chest and hands the rolled rewards on. InitializeAndShow picks the
 * artwork that matches the chest and shows the panel; AfterShow then starts a timeline that calls
 * back twice, first to prepare the rewards and later to complete the hand-over. A skip, or a
 * missing driver or artwork, runs both steps at once through ShowRewards. Two flags let each step
 * take effect once per showing, whichever path gets there first. The timeline holds a raw pointer
 * to the artwork entry, so the panel's list of entries must stay put while it runs.
 */
#include "game/shops/chests/ShopChestUnlockUI.h"

#include "analytics/game/MeaningfulEvents.h"
#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/contents/ChestOpener.h"
#include "game/chests/reveal/ShopTreasureRewardUI.h"
#include "game/chests/rewards/RewardCardFxSO.h"
#include "game/chests/shop/ShopChestData.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/shops/screen/ShopUI.h"

namespace Pelanor {

REGISTER(ShopChestUnlockFx, m_PreDropDelay, m_PopDuration, m_PopStartScale, m_PopPeakScale, m_PopFadeDuration,
         m_FloatUpDistance, m_FloatUpDuration, m_FloatDownDuration, m_ShakeStartDelay, m_ShakeRampDuration,
         m_ShakeRampStrengthMultiplier, m_ShakeDuration, m_ShakeStrength, m_ShakeRotation, m_SparkleScaleDuration,
         m_SparkleScaleMultiplier, m_ClimaxDuration, m_ClimaxShakeStrength, m_ClimaxRotation,
         m_RevealParticleHoldDuration, m_PanelFadeStartDelay, m_PanelFadeDuration, m_RewardTransitionOverlapDuration,
         m_RewardCardFxSO);
namespace Shops {
REGISTER(ShopChestUnlockUI, m_TapToContinue, m_SkipButton, m_SkipChestSfxFadeOutDuration, m_State, m_UnlockFx);
}

namespace {

// Depth-first search below root, which must not be null and is never matched itself. A child is
// tested before its own descendants, and those before the next sibling, so with two objects of the
// same name the one in the earlier branch wins. Gives null when nothing matches.
Ref<SceneObject> FindDeep(Ref<SceneObject> root, std::string_view name)
{
    for (const Ref<Transform>& child : root->GetTransform()->Children()) {
        if (child->GetSceneObject()->Name() == name)
            return child->GetSceneObject();
        if (const Ref<SceneObject> found = FindDeep(child->GetSceneObject(), name))
            return found;
    }
    return nullptr;
}

} // namespace

// The artwork of one chest

Ref<SceneObject> ShopChestUnlockVisualState::Child(std::string_view name) const
{
    return ChestState ? FindDeep(ChestState, name) : nullptr;
}

// Only a hit is kept: while the chest image is missing, each call searches again and returns null.
Ref<RectTransform> ShopChestUnlockVisualState::GetChestTransform()
{
    if (!_chest)
        if (const Ref<SceneObject> chest = Child("Chest Image"))
            _chest = RectOf(chest->GetTransform());
    return _chest;
}

Ref<CanvasGroup> ShopChestUnlockVisualState::GetStateCanvasGroup()
{
    if (!_group && ChestState)
        _group = ChestState->GetComponent<CanvasGroup>();
    return _group;
}

Ref<RectTransform> ShopChestUnlockVisualState::TryGetSparkleTransform()
{
    if (!_sparkle)
        if (const Ref<SceneObject> sparkle = Child("ItemSparkle"))
            _sparkle = RectOf(sparkle->GetTransform());
    return _sparkle;
}

Ref<SceneObject> ShopChestUnlockVisualState::Glow()
{
    if (!_glow)
        _glow = Child("Fx_Glow");
    return _glow;
}

// The first read that finds the chest fixes its rest position for good, so it has to happen before
// anything moves the chest. ResetVisualState, which runs ahead of the animation, sees to that.
// Without a chest the result is zero and nothing is stored.
Vec2 ShopChestUnlockVisualState::InitialLocalPosition()
{
    if (!_initialLocalPosition)
        if (const Ref<RectTransform> chest = GetChestTransform())
            _initialLocalPosition = chest->AnchoredPosition();
    return _initialLocalPosition.value_or(Vec2{0});
}

// Unlike the position, the fallback is stored too: if the sparkle is missing on the first call,
// the scale stays 1 from then on.
Vec3 ShopChestUnlockVisualState::SparkleBaseScale()
{
    if (!_sparkleBaseScale) {
        const Ref<RectTransform> sparkle = TryGetSparkleTransform();
        _sparkleBaseScale = sparkle ? sparkle->LocalScale() : Vec3{1};
    }
    return *_sparkleBaseScale;
}

// Puts the artwork back to its rest pose and leaves it invisible, ready for the timeline to fade
// in. Without a chest image it returns early and leaves the group, sparkle and glow untouched.
void ShopChestUnlockVisualState::ResetVisualState()
{
    const Ref<RectTransform> chest = GetChestTransform();
    if (!chest)
        return;
    // Tweens end before the pose is written; one still running would overwrite the values on its
    // next update.
    Tween::KillOf(chest);
    chest->SetAnchoredPosition(InitialLocalPosition());
    chest->SetLocalScale(1);
    chest->SetLocalRotation(Quat{1, 0, 0, 0});
    if (const Ref<CanvasGroup> group = GetStateCanvasGroup()) {
        group->SetAlpha(0);
        group->Interactable = false;
        group->BlocksRaycasts = false;
    }
    if (const Ref<RectTransform> sparkle = TryGetSparkleTransform()) {
        Tween::KillOf(sparkle);
        sparkle->SetLocalScale(SparkleBaseScale());
        // The list already holds nested systems, inactive ones included, so each is stopped
        // without its children to avoid handling them twice.
        for (const Ref<ParticleSystem>& system : sparkle->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
            system->StopAndClear(WithChildren::No);
    }
    if (const Ref<SceneObject> glow = Glow())
        for (const Ref<ParticleSystem>& system : glow->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
            system->StopAndClear(WithChildren::No);
    SetChestEffectIntensity(0);
}

void ShopChestUnlockVisualState::PlaySparkle()
{
    if (const Ref<RectTransform> sparkle = TryGetSparkleTransform()) {
        // The object is activated first, since particles on an inactive object would not play.
        sparkle->GetSceneObject()->SetActive(true);
        for (const Ref<ParticleSystem>& system : sparkle->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
            system->Clear(WithChildren::No);
            system->Play(WithChildren::No);
        }
    }
}

void ShopChestUnlockVisualState::PlayGlow()
{
    if (const Ref<SceneObject> glow = Glow()) {
        glow->SetActive(true);
        for (const Ref<ParticleSystem>& system : glow->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
            system->Clear(WithChildren::No);
            system->Play(WithChildren::No);
        }
    }
}

// Values outside 0 to 1 are clamped, so 1.2 acts as 1. Artwork without the effect component is
// simply left unchanged.
void ShopChestUnlockVisualState::SetChestEffectIntensity(float value)
{
    const Ref<RectTransform> chest = GetChestTransform();
    if (!_effect && chest)
        _effect = chest->GetComponent<ColorEffect>();
    if (_effect)
        _effect->SetIntensity(Math::Clamp01(value));
}

// The timeline

void ShopChestUnlockFx::OnCreate()
{
    _revealParticleFx = FindDeep(GetSceneObject(), "Reveal Particle");
    // Keeps the burst from showing before the timeline restarts it. A missing object is fine here,
    // as the helper returns on null.
    StopParticleSystems(_revealParticleFx);
}

// Settings named on this driver win; otherwise one default object is created on first need and
// reused. Being static, it can be assigned from this const method.
Ref<RewardCardFxSO> ShopChestUnlockFx::FxSO() const
{
    if (m_RewardCardFxSO)
        return m_RewardCardFxSO;
    if (!DefaultFxSO)
        DefaultFxSO = Assets::Create<RewardCardFxSO>("Default Reward Card Fx");
    return DefaultFxSO;
}

void ShopChestUnlockFx::RestartParticleSystems(Ref<SceneObject> effect)
{
    if (!effect)
        return;
    effect->SetActive(true);
    for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        system->StopAndClear(WithChildren::No);
        system->Simulate(0, WithChildren::No);
        system->Play(WithChildren::No);
    }
}

void ShopChestUnlockFx::StopParticleSystems(Ref<SceneObject> effect)
{
    if (!effect)
        return;
    for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
        system->StopAndClear(WithChildren::No);
}

// Position and rotation shake side by side for the same duration, so the result takes up duration
// once, not twice, when appended to a timeline.
Sequence ShopChestUnlockFx::CreateChestShakeTween(Ref<RectTransform> rect, float duration, float x, float y,
                                                  float rotation)
{
    return Sequence::Create(this)
        .Append(Tween::ShakeAnchored(rect, Vec2{x, y}, duration, 24, 90, true))
        .Join(Tween::ShakeRotation(rect, Vec3{0, 0, rotation}, duration, 24, 90, true))
        .Unscaled();
}

// Builds the whole timeline up front. With the default values, a state group and a sparkle,
// onPrepare fires at 2.802: 0.08 + 0.16 + 0.18 + 0.162 + 0.2 + 0.24 + 0.08 + 0.18 + 0.45 + 0.45 +
// 0.62. With a panel group onComplete follows 0.75 later, at 3.552; without one it follows after
// 0.45, at 3.252.
void ShopChestUnlockFx::PlayRevealAnimation(ShopChestUnlockVisualState& state, Ref<CanvasGroup> panelCanvasGroup,
                                            Action onPrepare, Action onComplete)
{
    const Ref<RectTransform> chest = state.GetChestTransform();
    // With nothing to animate, both callbacks still run, in their usual order, so the rewards are
    // not held back.
    if (!chest) {
        onPrepare();
        onComplete();
        return;
    }
    // The reset must come before the start scale below, because it sets the scale to 1.
    state.ResetVisualState();
    StopParticleSystems(_revealParticleFx);
    chest->SetLocalScale(m_PopStartScale);
    const Ref<CanvasGroup> group = state.GetStateCanvasGroup();
    if (group) {
        group->SetAlpha(0);
        group->Interactable = false;
        group->BlocksRaycasts = false;
    }

    // A timeline still running would keep animating the chest and be out of StopFx's reach once replaced.
    _preDropSequence.Kill();
    // The float uses absolute heights from the rest position, so the chest lands exactly where it
    // began: from 100 it rises to 116 and returns to 100 at the default distance.
    const Vec2 start = state.InitialLocalPosition();
    Sequence s = Sequence::Create(this).Unscaled();
    s.AppendInterval(m_PreDropDelay);
    s.AppendCallback(this, [this] {
        if (const std::string sound = FxSO()->ChestOpenAnticipationSFX; AudioManager::Exists(sound))
            AudioManager::Play(sound);
    });
    if (group)
        s.Append(Tween::Fade(group, 1, m_PopFadeDuration).SetEase(Ease::OutSine));
    s.Append(Tween::Scale(chest, m_PopPeakScale, m_PopDuration).SetEase(Ease::OutBack));
    s.Append(Tween::Scale(chest, 1, 0.9f * m_PopDuration).SetEase(Ease::OutQuad));
    s.Append(Tween::AnchoredMoveY(chest, start.y + m_FloatUpDistance, m_FloatUpDuration).SetEase(Ease::OutSine));
    s.Append(Tween::AnchoredMoveY(chest, start.y, m_FloatDownDuration).SetEase(Ease::InOutSine));
    s.AppendInterval(m_ShakeStartDelay);
    // The callbacks keep this pointer instead of a copy, so the caller's state has to outlive the
    // timeline.
    ShopChestUnlockVisualState* visual = &state;
    s.AppendCallback(this, [visual] {
        visual->PlaySparkle();
        visual->PlayGlow();
    });
    // A weaker shake leads into the full one: at the defaults 3.5 by 4.2 with rotation 1.75, then
    // 10 by 12 with rotation 5.
    const float ramp = m_ShakeRampStrengthMultiplier;
    s.Append(CreateChestShakeTween(chest, m_ShakeRampDuration, m_ShakeStrength.x * ramp, m_ShakeStrength.y * ramp,
                                   m_ShakeRotation * ramp));
    s.Append(CreateChestShakeTween(chest, m_ShakeDuration, m_ShakeStrength.x, m_ShakeStrength.y, m_ShakeRotation));
    // Without a sparkle this whole stage drops out and the timeline gets shorter by
    // m_SparkleScaleDuration.
    if (const Ref<RectTransform> sparkle = state.TryGetSparkleTransform()) {
        const Vec3 base = state.SparkleBaseScale();
        s.AppendCallback(this, [sparkle, base] { sparkle->SetLocalScale(base); });
        s.Append(Tween::Scale(sparkle, base * m_SparkleScaleMultiplier, m_SparkleScaleDuration).SetEase(Ease::OutQuad));
        // Joined to the sparkle's growth, the chest shakes harder than before: 12 by 14.4 with
        // rotation 6.75 at the defaults.
        s.Join(CreateChestShakeTween(chest, m_SparkleScaleDuration, m_ShakeStrength.x * 1.2f, m_ShakeStrength.y * 1.2f,
                                     m_ShakeRotation * 1.35f));
    }
    s.AppendCallback(this, [visual] { visual->SetChestEffectIntensity(0); });
    // The ease makes the effect build late: halfway through the climax the intensity is only 0.25,
    // and it reaches 1 just as the burst starts.
    s.Append(Tween::Value(this, 0.f, 1.f, m_ClimaxDuration, [visual](float t) {
                 visual->SetChestEffectIntensity(t);
             }).SetEase(Ease::InQuad));
    s.Join(CreateChestShakeTween(chest, m_ClimaxDuration, m_ClimaxShakeStrength.x, m_ClimaxShakeStrength.y,
                                 m_ClimaxRotation));
    // The rewards are prepared along with the burst, while the chest is still on screen, so the
    // list is ready before the hand-over.
    s.AppendCallback(this, [this, onPrepare] {
        RestartParticleSystems(_revealParticleFx);
        onPrepare();
    });
    if (panelCanvasGroup) {
        s.AppendInterval(m_PanelFadeStartDelay);
        // Completion comes before the fade, so the reward panel can appear while this one is
        // fading out.
        s.AppendCallback(onComplete);
        // The longer of the two durations counts: 0.28 against 0.24 by default, so the fade never
        // ends before the overlap does.
        s.Append(Tween::Fade(panelCanvasGroup, 0, std::max(m_PanelFadeDuration, m_RewardTransitionOverlapDuration))
                     .SetEase(Ease::OutQuad));
        // An empty delay that only keeps the timeline open: the default hold of 0.45 outlasts the
        // 0.28 fade beside it.
        s.Join(Tween::Delay(this, m_RevealParticleHoldDuration, [] {}));
    } else {
        s.AppendInterval(m_RevealParticleHoldDuration);
        s.AppendCallback(onComplete);
    }
    _preDropSequence = s;
}

// Callbacks the timeline has not reached are dropped with it, so stopping early delivers no
// rewards; the caller has to do that, as the skip handler does. It is also called before any
// timeline has been built.
void ShopChestUnlockFx::StopFx()
{
    _preDropSequence.Kill();
    StopParticleSystems(_revealParticleFx);
}

// Leaves the chest in whatever pose the kill caught it; the next ResetVisualState restores it. A
// negative fade time is treated as 0.
void ShopChestUnlockFx::SkipRevealAnimation(float fadeOutDuration)
{
    _preDropSequence.Kill();
    StopParticleSystems(_revealParticleFx);
    const std::string sound = FxSO()->ChestOpenAnticipationSFX;
    if (AudioManager::Exists(sound))
        AudioManager::FadeOut(sound, std::max(0.f, fadeOutDuration));
}

// The panel

void ShopChestUnlockUI::OnCreate()
{
    // The screen base hides the panel and takes its rectangle here; without it the panel could not show.
    Base::OnCreate();
    Instance = this;
    if (m_SkipButton)
        m_SkipButton->OnClick.Subscribe(this, &ShopChestUnlockUI::OnSkipButtonClicked);
}

void ShopChestUnlockUI::Start()
{
    Base::Start();
    m_TapToContinue->SetInteractable(false);
    // This is the group the timeline fades. If the button has none above it, the reference stays
    // null and the reveal ends without a panel fade.
    _panelCanvasGroup = m_TapToContinue->GetComponentInParent<CanvasGroup>();
    if (const Ref<SceneObject> label = FindDeep(m_TapToContinue->GetSceneObject(), "Tap To Continue"))
        label->SetActive(false);
    // A driver assigned beforehand is kept; otherwise one on the same object is used, and if that
    // is missing too, rewards come without animation.
    if (!m_UnlockFx)
        m_UnlockFx = GetComponent<ShopChestUnlockFx>();
}

void ShopChestUnlockUI::InitializeAndShow(Ref<ShopChestData> shopChestData, int openCount)
{
    _shopChestData = shopChestData;
    // Zero and negative counts become 1, so a showing always covers at least one opening.
    _openCount = openCount < 2 ? 1 : openCount;
    _activeState = nullptr;
    _preparedRewardData.clear();
    _hasPreparedRewardTransition = _hasCompletedRewardTransition = false;
    // Every entry is reset, not just the matching one, so nothing from an earlier chest stays
    // visible. If several entries name the same chest, the last becomes the active one.
    for (ShopChestUnlockVisualState& state : m_State) {
        const bool mine = state.ChestData == shopChestData;
        if (state.ChestState)
            state.ChestState->SetActive(mine);
        state.ResetVisualState();
        if (mine)
            _activeState = &state;
    }
    if (m_UnlockFx)
        m_UnlockFx->StopFx();
    // The previous reveal may have faded this group to 0, which would leave the panel invisible on
    // its next showing.
    if (_panelCanvasGroup) {
        _panelCanvasGroup->SetAlpha(1);
        _panelCanvasGroup->Interactable = true;
        _panelCanvasGroup->BlocksRaycasts = true;
    }
    if (m_SkipButton) {
        m_SkipButton->SetObjectActive(true);
        m_SkipButton->SetInteractable(true);
    }
    PlayShow();
}

void ShopChestUnlockUI::AfterShow()
{
    if (ShopUI::Instance)
        ShopUI::Instance->InstantHide();
    // Both the driver and matching artwork are needed; if either is missing, the rewards follow at
    // once.
    if (m_UnlockFx && _activeState)
        m_UnlockFx->PlayRevealAnimation(*_activeState, _panelCanvasGroup,
                                        {this, &ShopChestUnlockUI::PrepareRewardTransition},
                                        {this, &ShopChestUnlockUI::CompleteRewardTransition});
    else
        ShowRewards();
}

void ShopChestUnlockUI::AfterHide()
{
    if (m_UnlockFx)
        m_UnlockFx->StopFx();
}

// Either step may already have run from the timeline; the flags turn a repeat into a no-op.
void ShopChestUnlockUI::ShowRewards()
{
    PrepareRewardTransition();
    CompleteRewardTransition();
}

// Asks the opener once per opening, so a second call would gather a new set. Openings that give 50
// of a currency, an item and 30 of the same currency result in the item followed by one entry of
// 80.
RewardList ShopChestUnlockUI::GetGroupedRewards() const
{
    RewardList others;
    std::vector<std::shared_ptr<CurrencyRewardData>> currencies;
    for (int i = 0; i < _openCount; ++i) {
        for (const std::shared_ptr<IRewardData>& reward :
             ChestOpener::Instance->GetRewards(_shopChestData->m_ChestConfig)) {
            const auto currency = std::dynamic_pointer_cast<CurrencyRewardData>(reward);
            if (!currency) {
                others.push_back(reward);
                continue;
            }
            const auto same = std::ranges::find_if(
                currencies, [&](const auto& listed) { return listed->Currency() == currency->Currency(); });
            // The first reward of a currency stands for all of them: later amounts are added to
            // that object itself, not to a copy.
            if (same == currencies.end())
                currencies.push_back(currency);
            else
                (*same)->AddAmount(currency->GetRewardAmount());
        }
    }
    others.insert(others.end(), currencies.begin(), currencies.end());
    return others;
}

// The rewards are gathered once per showing, so the list that is shown, given and reported is the
// same one.
void ShopChestUnlockUI::PrepareRewardTransition()
{
    if (_hasPreparedRewardTransition)
        return;
    _preparedRewardData = GetGroupedRewards();
    if (ShopUI::Instance)
        ShopUI::Instance->PlayHide();
    _hasPreparedRewardTransition = true;
}

void ShopChestUnlockUI::CompleteRewardTransition()
{
    if (_hasCompletedRewardTransition)
        return;
    // Set before any other work, so a call arriving during the hand-over returns at once and
    // nothing is given twice.
    _hasCompletedRewardTransition = true;
    // Fills the list if completion is reached without preparation; otherwise it does nothing.
    PrepareRewardTransition();
    if (m_SkipButton)
        m_SkipButton->SetInteractable(false);
    // Exactly one side gives the rewards: the panel, told to do so at its beginning, or the loop
    // below when there is no panel.
    if (ShopTreasureRewardUI::Instance)
        ShopTreasureRewardUI::Instance->Init(_preparedRewardData, "Shop Chest Open",
                                             RewardProcessType::GiveSecretlyAtBeginning);
    else // The chest is paid for: its rewards are not lost with a missing panel.
        for (const std::shared_ptr<IRewardData>& reward : _preparedRewardData)
            reward->GiveReward();
    PlayHide();
    MeaningfulEvents::SendGachaEvent(Strings::ToLower(_shopChestData->m_ChestName), _preparedRewardData);
}

void ShopChestUnlockUI::OnSkipButtonClicked()
{
    // Once the rewards are handed over a late click has nothing left to skip. A click between the
    // two steps keeps the list already prepared.
    if (_hasCompletedRewardTransition)
        return;
    if (m_SkipButton)
        m_SkipButton->SetInteractable(false);
    // The timeline is stopped before the rewards are shown, so its shakes and fades do not run on
    // during the hand-over.
    if (m_UnlockFx)
        m_UnlockFx->SkipRevealAnimation(m_SkipChestSfxFadeOutDuration);
    ShowRewards();
}

} // namespace Pelanor
