#include "game/chests/rewards/RewardCardUIFx.h"
#include "game/chests/rewards/RewardCardFxSO.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/items/cards/ItemRarityBasedVisual.h"

namespace Pelanor {

namespace {

/// Above the screens, under the overlays.
constexpr int FlightSortingOrder = 200;

void Decorate(Ref<SceneObject> part, bool shown, Rarity rarity, bool isBack = false)
{
    if (!part)
        return;
    part->SetActive(shown);
    const Ref<ItemRarityBasedVisual> visual = part->GetComponent<ItemRarityBasedVisual>();
    if (visual && isBack)
        visual->UpdateBacksideVisual(rarity);
    else if (visual)
        visual->UpdateVisual(rarity);
}

void RestartParticleSystems(Ref<SceneObject> effect, bool isEnabled)
{
    if (!effect || !isEnabled)
        return;
    effect->SetActive(true);
    for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>())
        system->Restart();
}

} // namespace

REGISTER(RewardCardUIFx, m_FrontsideTransform, m_BacksideTransform, m_FrontsideCanvasGroup, m_BacksideCanvasGroup,
         m_CardShine, m_BaseFrontsideBg, m_BaseBacksideBg, m_CommonSetup, m_UncommonSetup, m_RareSetup, m_EpicSetup,
         m_LegendarySetup, m_ArrivalParticles, m_Trail, m_FlyStartSFX, m_CollectedSFX);

Ref<CanvasGroup> RewardCardUIFx::RootGroup() const { return GetSceneObject()->GetOrAddComponent<CanvasGroup>(); }

const RewardCardUIFx::RarityFxSetup& RewardCardUIFx::GetRaritySetup(Rarity rarity) const
{
    switch (rarity) {
    case Rarity::Uncommon: return m_UncommonSetup;
    case Rarity::Rare: return m_RareSetup;
    case Rarity::Epic: return m_EpicSetup;
    case Rarity::Legendary: return m_LegendarySetup;
    default: return m_CommonSetup;
    }
}

bool RewardCardUIFx::IsFrontsideVisible() const
{
    return m_FrontsideTransform->GetSceneObject()->IsActiveInHierarchy() && m_FrontsideCanvasGroup->Alpha() > 0.99f &&
           m_BacksideCanvasGroup->Alpha() <= 0.01f;
}

const RewardCardUIFx::RarityFxSetup& RewardCardUIFx::CurrentSetup() const
{
    static const RarityFxSetup none;
    return _currentRarity ? GetRaritySetup(*_currentRarity) : none;
}

void RewardCardUIFx::RefreshForReward(std::optional<Rarity> rarity)
{
    Tween::KillOf(AnimationRoot());
    RestPose();
    _currentRarity = rarity;
    UpdateSpecialRarityVisualState();
    StopEffects();
    m_Trail->SetActive(false);
    m_ArrivalParticles->StopAndClear();
}

void RewardCardUIFx::UpdateSpecialRarityVisualState()
{
    for (const RarityFxSetup* setup : {&m_CommonSetup, &m_UncommonSetup, &m_RareSetup, &m_EpicSetup, &m_LegendarySetup})
        for (const auto& part :
             {setup->m_FrontsideBgOverride, setup->m_BacksideBgOverride, setup->m_BorderFx, setup->m_ImpactBg})
            if (part)
                part->SetActive(false);

    const Rarity rarity = _currentRarity.value_or(Rarity::Common);
    const RarityFxSetup& setup = GetRaritySetup(rarity);
    Decorate(m_BaseFrontsideBg, !(setup.m_EnableFrontsideBgOverride && setup.m_FrontsideBgOverride), rarity);
    Decorate(m_BaseBacksideBg, !(setup.m_EnableBacksideBgOverride && setup.m_BacksideBgOverride), rarity, true);
    Decorate(setup.m_FrontsideBgOverride, setup.m_EnableFrontsideBgOverride, rarity);
    Decorate(setup.m_BacksideBgOverride, setup.m_EnableBacksideBgOverride, rarity, true);
    Decorate(setup.m_BorderFx, setup.m_EnableBorderFx, rarity);
    Decorate(setup.m_ImpactBg, setup.m_EnableImpactFx, rarity);
}

void RewardCardUIFx::StopEffects()
{
    for (const RarityFxSetup* setup : {&m_CommonSetup, &m_UncommonSetup, &m_RareSetup, &m_EpicSetup, &m_LegendarySetup})
        for (const auto& effect : {setup->m_BackGlowFx, setup->m_RarityFx, setup->m_BigRevealFx})
            if (effect)
                effect->SetActive(false);
}

void RewardCardUIFx::PlayBackGlowFx()
{
    RestartParticleSystems(CurrentSetup().m_BackGlowFx, CurrentSetup().m_EnableBackGlow);
}

void RewardCardUIFx::PlayRewardDisplayFx()
{
    // Drawn over the other glows, so that a great find's shows whole.
    if (const RarityFxSetup& setup = CurrentSetup(); setup.m_EnableBackGlow && setup.m_BackGlowFx)
        setup.m_BackGlowFx->GetTransform()->SetAsLastSibling();
    PlayBackGlowFx();
    RestartParticleSystems(CurrentSetup().m_RarityFx,
                           CurrentSetup().m_EnableRarityFx && _currentRarity >= Rarity::Rare);
}

void RewardCardUIFx::RestartRevealFx()
{
    PlayBackGlowFx();
    RestartParticleSystems(CurrentSetup().m_RarityFx, CurrentSetup().m_EnableRarityFx);
    RestartParticleSystems(CurrentSetup().m_BigRevealFx, CurrentSetup().m_EnableBigReveal);
}

void RewardCardUIFx::SetImpactColorFilterIntensity(float value)
{
    if (const RarityFxSetup& setup = CurrentSetup(); setup.m_ImpactColorEffect)
        setup.m_ImpactColorEffect->SetIntensity(Math::Clamp01(value) * setup.m_ImpactColorIntensity);
}

void RewardCardUIFx::RestPose()
{
    if (IsBeingDestroyed())
        return;
    SetImpactColorFilterIntensity(0);
    for (const Ref<Transform>& part : {m_FrontsideTransform, m_BacksideTransform, AnimationRoot()}) {
        part->SetLocalScale(1);
        part->SetLocalRotation(Math::Identity);
        RectOf(part)->SetAnchoredPosition({0, 0});
    }
}

void RewardCardUIFx::ShowFace(bool front)
{
    RootGroup()->SetAlpha(1);
    m_FrontsideCanvasGroup->SetAlpha(front ? 1 : 0);
    m_BacksideCanvasGroup->SetAlpha(front ? 0 : 1);
    RestPose();
}

void RewardCardUIFx::ShowBacksideImmediate()
{
    ShowFace(false);
    PlayBackGlowFx();
}

void RewardCardUIFx::CompleteFrontsideRevealImmediate()
{
    for (const Ref<Transform>& part : {m_FrontsideTransform, m_BacksideTransform, AnimationRoot()})
        Tween::KillOf(part);
    m_FrontsideTransform->SetObjectActive(true);
    ShowFace(true);
    RestartRevealFx();
}

void RewardCardUIFx::PrepareBacksideShowAnimation()
{
    ShowFace(false);
    m_BacksideTransform->SetLocalScale(0);
}

Tween RewardCardUIFx::PlayBacksideShowAnimation(float duration)
{
    return Tween::Scale(m_BacksideTransform, 1, duration).SetEase(Ease::OutBack).Unscaled();
}

void RewardCardUIFx::PrepareBacksideEntranceAnimation(float startOffsetY)
{
    ShowFace(false);
    RootGroup()->SetAlpha(0);
    m_BacksideTransform->SetLocalScale(3);
    RectOf(m_BacksideTransform)->SetAnchoredPosition({0, startOffsetY});
}

Tween RewardCardUIFx::PlayBacksideEntranceAnimation(float moveDuration, const RewardCardFxSO& settings,
                                                    bool playDropSound)
{
    const float impact = std::max(CardEntranceMinImpactDuration, moveDuration);
    return Sequence::Create(this)
        .Append(Tween::Scale(m_BacksideTransform, 1, moveDuration).SetEase(settings.CardEntranceEase))
        .Join(Tween::AnchoredMove(RectOf(m_BacksideTransform), {0, 0}, moveDuration).SetEase(settings.CardEntranceEase))
        .Join(Tween::Fade(RootGroup(), 1, std::max(0.06f, 0.35f * impact)).SetEase(settings.CardEntranceFadeEase))
        .InsertCallback(0, this, [sound = playDropSound ? settings.CardFallSFX : ""] { PlayIfExists(sound); })
        .InsertCallback(impact, this, &RewardCardUIFx::PlayRewardDisplayFx)
        .OnComplete(this, &RewardCardUIFx::SettleEntrance)
        .OnKill(this, &RewardCardUIFx::SettleEntrance)
        .Unscaled();
}

void RewardCardUIFx::SettleEntrance()
{
    // Cut short or played out, the card lands whole: opaque, full size, faces in place and upright.
    if (IsBeingDestroyed())
        return;
    RootGroup()->SetAlpha(1);
    m_BacksideTransform->SetLocalScale(1);
    for (const Ref<Transform>& face : {m_FrontsideTransform, m_BacksideTransform}) {
        face->SetLocalRotation(Math::Identity);
        RectOf(face)->SetAnchoredPosition({0, 0});
    }
}

void RewardCardUIFx::PlayRevealCompletionShiny()
{
    if (m_CardShine && m_CardShine->IsActiveAndEnabled())
        m_CardShine->Play();
}

void RewardCardUIFx::SendRewardCard(Ref<RewardClaimCardView> owner, Ref<RectTransform> target, const Action& onComplete)
{
    const Ref<RewardClaimCardView> clone =
        Instantiate(owner, owner->GetTransform()->Position(), Math::Identity, target);
    clone->ShowFrontsideImmediate();
    const Ref<Canvas> canvas = clone->AnimationRoot()->GetSceneObject()->GetOrAddComponent<Canvas>();
    canvas->SetSortingOrder(FlightSortingOrder);
    canvas->ReceivesInput = false;
    m_FrontsideTransform->SetObjectActive(false);
    StopEffects();
    clone->Fx()->Fly(clone->GetSceneObject(), onComplete);
}

void RewardCardUIFx::Fly(Ref<SceneObject> card, const Action& onComplete)
{
    const Ref<Transform> body = card->GetTransform();
    const Vec3 destination(RectOf(body->Parent())->GetRect().Center(), 0);
    const float wait = Random::Range(0.25f, 0.5f);
    const float flight = Random::Range(0.6f, 0.8f);
    Sequence::Create(this)
        .AppendInterval(wait)
        .AppendCallback(this, [this] { AudioManager::Play(m_FlyStartSFX); })
        .Append(Tween::Scale(m_FrontsideTransform, 1.25f, 0.15f))
        .Join(Tween::LocalMoveY(body, 50, 0.15f).Relative())
        .AppendCallback(this, [this] { m_Trail->SetActive(true); })
        .Append(Tween::LocalMove(body, destination, flight).SetEase(Ease::InQuad))
        .Join(Tween::Scale(m_FrontsideTransform, 0.6f, 0.6f).SetEase(Ease::Linear))
        .Join(Tween::Scale(m_FrontsideTransform, 0.15f, 0.15f).SetEase(Ease::OutSine).SetDelay(0.6f))
        .AppendCallback(this, &RewardCardUIFx::Arrive)
        .AppendInterval(1)
        .Unscaled()
        .OnComplete(this, [card, onComplete] {
            onComplete();
            Destroy(card);
        });
}

void RewardCardUIFx::Arrive()
{
    StopEffects();
    m_ArrivalParticles->Restart();
    m_FrontsideTransform->SetObjectActive(false);
    m_Trail->SetActive(false);
    AudioManager::Play(m_CollectedSFX);
}

} // namespace Pelanor
