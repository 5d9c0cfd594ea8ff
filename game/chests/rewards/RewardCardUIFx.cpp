#include "game/chests/rewards/RewardCardUIFx.h"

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

/// Above the screens, under the overlays.
constexpr int FlightSortingOrder = 200;

REGISTER(RewardCardUIFx, m_FrontsideTransform, m_BacksideTransform, m_FrontsideCanvasGroup, m_BacksideCanvasGroup,
         m_CardShine, m_BaseBacksideBg, m_CommonSetup, m_UncommonSetup, m_RareSetup, m_EpicSetup, m_LegendarySetup,
         m_ArrivalParticles, m_Trail, m_FlyStartSFX, m_CollectedSFX);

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

void RewardCardUIFx::RefreshForReward(std::optional<Rarity> rarity)
{
    _currentRarity = rarity;
    if (const Ref<ItemRarityBasedVisual> back = m_BaseBacksideBg->GetComponent<ItemRarityBasedVisual>())
        back->UpdateBacksideVisual(rarity.value_or(Rarity::Common));
    StopGlows();
    m_Trail->SetActive(false);
    m_ArrivalParticles->StopAndClear();
}

void RewardCardUIFx::StopGlows()
{
    for (const RarityFxSetup* setup : {&m_CommonSetup, &m_UncommonSetup, &m_RareSetup, &m_EpicSetup, &m_LegendarySetup})
        if (setup->m_BackGlowFx)
            setup->m_BackGlowFx->SetActive(false);
}

void RewardCardUIFx::PlayBackGlowFx()
{
    if (!_currentRarity)
        return;
    if (const RarityFxSetup& setup = GetRaritySetup(*_currentRarity); setup.m_EnableBackGlow && setup.m_BackGlowFx)
        setup.m_BackGlowFx->SetActive(true);
}

void RewardCardUIFx::ShowFace(bool front)
{
    RootGroup()->SetAlpha(1);
    m_FrontsideCanvasGroup->SetAlpha(front ? 1 : 0);
    m_BacksideCanvasGroup->SetAlpha(front ? 0 : 1);
    for (const Ref<Transform>& face : {m_FrontsideTransform, m_BacksideTransform}) {
        face->SetLocalScale(1);
        face->SetLocalRotation(Math::Identity);
        RectOf(face)->SetAnchoredPosition({0, 0});
    }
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
    PlayBackGlowFx();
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

Tween RewardCardUIFx::PlayBacksideEntranceAnimation(float moveDuration)
{
    const float impact = std::max(CardEntranceMinImpactDuration, moveDuration);
    return Sequence::Create(this)
        .Append(Tween::Scale(m_BacksideTransform, 1, moveDuration).SetEase(Ease::InCubic))
        .Join(Tween::AnchoredMove(RectOf(m_BacksideTransform), {0, 0}, moveDuration).SetEase(Ease::InCubic))
        .Join(Tween::Fade(RootGroup(), 1, std::max(0.06f, 0.35f * impact)))
        .InsertCallback(impact, this, &RewardCardUIFx::PlayBackGlowFx)
        .Unscaled();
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
    StopGlows();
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
            Destroy(card);
            onComplete();
        });
}

void RewardCardUIFx::Arrive()
{
    StopGlows();
    m_ArrivalParticles->Restart();
    m_FrontsideTransform->SetObjectActive(false);
    m_Trail->SetActive(false);
    AudioManager::Play(m_CollectedSFX);
}

} // namespace Pelanor
