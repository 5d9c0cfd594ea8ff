/*
 * Dresses a reward card for its rarity, shows either face, plays the drop, and flies a copy of the
 * card to where it is collected. RefreshForReward comes first for a new reward, since it sets the
 * current rarity from which backgrounds, glows and particles are chosen. The Prepare methods set
 * the starting pose and the matching Play methods animate out of it. Resting positions and the
 * root's scale and rotation are cached once, and all later resets return to them, so they must be
 * read before anything moves. Particle effects get materials that interface masks can clip.
 */
#include "game/chests/rewards/RewardCardUIFx.h"
#include "game/chests/rewards/RewardCardFxSO.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/items/cards/ItemRarityBasedVisual.h"

namespace Pelanor::ObjectiveSystem {

namespace {

/// Above the screens, under the overlays.
constexpr int FlightSortingOrder = 200;

/// Objects are switched only when their state changes.
void Switch(const Ref<SceneObject>& part, bool active)
{
    // Looks at the object's own flag, not at the hierarchy, so a part under a switched-off parent
    // is still set correctly for when that parent comes on. A missing part is ignored.
    if (part && part->IsActiveSelf() != active)
        part->SetActive(active);
}

// A part without ItemRarityBasedVisual keeps its look, so a background need not depend on rarity.
void UpdateRarityImage(const Ref<SceneObject>& part, Rarity rarity, bool back)
{
    if (!part)
        return;
    const Ref<ItemRarityBasedVisual> visual = part->GetComponent<ItemRarityBasedVisual>();
    if (visual && back)
        visual->UpdateBacksideVisual(rarity);
    else if (visual)
        visual->UpdateVisual(rarity);
}

} // namespace

REGISTER(RewardCardUIFx, m_FrontsideTransform, m_BacksideTransform, m_FrontsideCanvasGroup, m_BacksideCanvasGroup,
         m_CardShine, m_BaseFrontsideBg, m_BaseBacksideBg, m_CommonSetup, m_UncommonSetup, m_RareSetup, m_EpicSetup,
         m_LegendarySetup, m_ArrivalParticles, m_Trail, m_FlyStartSFX, m_CollectedSFX);

// Created on first use with the defaults of the class and shared from then on, so a change made to
// it would reach all users of the default.
const RewardCardFxSO& RewardCardUIFx::GetDefaultFxSO()
{
    if (!DefaultFxSO)
        DefaultFxSO = Assets::Create<RewardCardFxSO>();
    return *DefaultFxSO;
}

// Lets the methods that take settings by reference go without a null check.
const RewardCardFxSO& RewardCardUIFx::SettingsOr(Ref<RewardCardFxSO> settings)
{
    return settings ? *settings : GetDefaultFxSO();
}

// Scales a fraction by the peak set for the rarity: 0.5 with a peak of 0.8 gives 0.4. Values
// outside 0 to 1 are clamped first, so an overshooting ease cannot exceed the peak.
void RewardCardUIFx::RarityFxSetup::SetImpactColorIntensity(float value) const
{
    if (m_ImpactColorEffect)
        m_ImpactColorEffect->SetIntensity(Math::Clamp01(value) * m_ImpactColorIntensity);
}

// The root is cached here, before an animation of this class can have moved it.
void RewardCardUIFx::OnCreate()
{
    CacheAnimationRootTransform();
    EnsureMaskableParticleMaterials(GetSceneObject());
}

// Prefers the parent of the front, so that a movement carries both faces; without a parent it is
// the front, and without a front the component's own transform. Callers use the result without a
// check.
Ref<Transform> RewardCardUIFx::AnimationRoot() const
{
    if (m_FrontsideTransform && m_FrontsideTransform->Parent())
        return m_FrontsideTransform->Parent();
    return m_FrontsideTransform ? Ref<Transform>(m_FrontsideTransform) : GetTransform();
}

Ref<CanvasGroup> RewardCardUIFx::RootCanvasGroup()
{
    if (!_rootCanvasGroup)
        _rootCanvasGroup = GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    return _rootCanvasGroup;
}

// The back is looked up by name just while its canvas group is missing, and the lookup then
// replaces m_BacksideTransform too. A back found without a canvas group is searched for again on
// the next call.
void RewardCardUIFx::EnsureSideCanvasGroups()
{
    if (!m_FrontsideCanvasGroup && m_FrontsideTransform)
        m_FrontsideCanvasGroup = m_FrontsideTransform->GetComponent<CanvasGroup>();
    if (m_BacksideCanvasGroup)
        return;
    if (const Ref<Transform> back = AnimationRoot()->Find("Backside")) {
        m_BacksideTransform = back;
        m_BacksideCanvasGroup = back->GetComponent<CanvasGroup>();
    }
}

// Each face has its own flag, so a back that turns up later is still cached although the front was
// done before. Once taken, a position is not read again; a call in the middle of a movement would
// otherwise store a displaced one.
void RewardCardUIFx::CacheSideLocalPositions()
{
    if (m_FrontsideTransform && !_hasCachedFrontsideLocalPosition) {
        _frontsideLocalPosition = m_FrontsideTransform->LocalPosition();
        _hasCachedFrontsideLocalPosition = true;
    }
    if (m_BacksideTransform && !_hasCachedBacksideLocalPosition) {
        _backsideLocalPosition = m_BacksideTransform->LocalPosition();
        _hasCachedBacksideLocalPosition = true;
    }
}

void RewardCardUIFx::CacheAnimationRootTransform()
{
    // The exchange sets the flag and returns its old value, so the body runs on the first call
    // alone and later calls cannot take an animated pose for the resting one.
    if (std::exchange(_hasCachedAnimationRootTransform, true))
        return;
    _animationRootLocalScale = AnimationRoot()->LocalScale();
    _animationRootLocalRotation = AnimationRoot()->LocalRotation();
}

// Does nothing before the first caching, when the stored values mean nothing yet. Position is not
// part of what is cached or restored.
void RewardCardUIFx::RestoreAnimationRootTransform()
{
    if (!_hasCachedAnimationRootTransform || IsBeingDestroyed())
        return;
    AnimationRoot()->SetLocalScale(_animationRootLocalScale);
    AnimationRoot()->SetLocalRotation(_animationRootLocalRotation);
}

// Missing pieces count in favour of the front: with neither transform nor canvas groups the answer
// is true. The margins allow for fades that stop just short: 0.995 for the front and 0.005 for the
// back pass, while halves in mid-flip do not.
bool RewardCardUIFx::IsFrontsideVisible() const
{
    const bool front = !m_FrontsideTransform || (m_FrontsideTransform->GetSceneObject()->IsActiveInHierarchy() &&
                                                 (!m_FrontsideCanvasGroup || m_FrontsideCanvasGroup->Alpha() > 0.99f));
    return front && (!m_BacksideCanvasGroup || m_BacksideCanvasGroup->Alpha() <= 0.01f);
}

// Points into this component, so the pointer is valid no longer than the component is. An empty or
// unlisted rarity gives null, which callers have to check.
const RewardCardUIFx::RarityFxSetup* RewardCardUIFx::GetRaritySetup(std::optional<Rarity> rarity) const
{
    if (!rarity)
        return nullptr;
    switch (*rarity) {
    case Rarity::Common: return &m_CommonSetup;
    case Rarity::Uncommon: return &m_UncommonSetup;
    case Rarity::Rare: return &m_RareSetup;
    case Rarity::Epic: return &m_EpicSetup;
    case Rarity::Legendary: return &m_LegendarySetup;
    default: return nullptr;
    }
}

std::array<const RewardCardUIFx::RarityFxSetup*, 5> RewardCardUIFx::GetRaritySetups() const
{
    return {&m_CommonSetup, &m_UncommonSetup, &m_RareSetup, &m_EpicSetup, &m_LegendarySetup};
}

// Resets scale and rotation of both faces and makes the whole card opaque, besides setting the two
// alphas. A caller that wants another starting pose has to set it afterwards, as both Prepare
// methods do. Positions are left alone.
void RewardCardUIFx::SetFaces(float front, float back)
{
    EnsureSideCanvasGroups();
    RootCanvasGroup()->SetAlpha(1);
    if (m_FrontsideCanvasGroup)
        m_FrontsideCanvasGroup->SetAlpha(front);
    if (m_BacksideCanvasGroup)
        m_BacksideCanvasGroup->SetAlpha(back);
    for (const Ref<Transform>& face : {m_FrontsideTransform, m_BacksideTransform})
        if (face) {
            face->SetLocalScale(1);
            face->SetLocalRotation(Math::Identity);
        }
}

// Makes the card ready for another reward. Tweens on the root are killed before it is restored, or
// a running one would move it again. The rarity is stored before the calls below, which choose
// their parts by it.
void RewardCardUIFx::RefreshForReward(std::optional<Rarity> rarity)
{
    EnsureMaskableParticleMaterials(GetSceneObject());
    Tween::KillOf(AnimationRoot());
    RestoreAnimationRootTransform();
    _currentRarity = rarity;
    const RarityFxSetup* chosen = GetRaritySetup(rarity);
    for (const RarityFxSetup* setup : GetRaritySetups())
        Switch(setup->m_RarityFx, setup == chosen && setup->m_EnableRarityFx);
    UpdateSpecialRarityVisualState();
    StopAllCardFx();
    SetImpactColorFilterIntensity(0);
    Switch(m_Trail, false);
    if (m_ArrivalParticles)
        m_ArrivalParticles->StopAndClear();
}

void RewardCardUIFx::UpdateSpecialRarityVisualState()
{
    // A reward that is no item dresses as a common one.
    const Rarity rarity = _currentRarity.value_or(Rarity::Common);
    const RarityFxSetup* setup = GetRaritySetup(rarity);
    // The base background gives way just when the override is both enabled and present. An
    // override enabled without an object leaves the base showing, so the card is not left bare.
    const bool showFront = !(setup && setup->m_EnableFrontsideBgOverride && setup->m_FrontsideBgOverride);
    const bool showBack = !(setup && setup->m_EnableBacksideBgOverride && setup->m_BacksideBgOverride);
    // Everything is cleared before the chosen setup is switched on. The other way round, an object
    // used by two setups could be switched off again by the one not chosen.
    for (const RarityFxSetup* each : GetRaritySetups()) {
        for (const Ref<SceneObject>& part :
             {each->m_FrontsideBgOverride, each->m_BacksideBgOverride, each->m_BorderFx, each->m_ImpactBg})
            Switch(part, false);
        each->SetImpactColorIntensity(0);
    }
    Switch(m_BaseFrontsideBg, showFront);
    UpdateRarityImage(m_BaseFrontsideBg, rarity, false);
    Switch(m_BaseBacksideBg, showBack);
    UpdateRarityImage(m_BaseBacksideBg, rarity, true);
    if (setup) {
        Switch(setup->m_FrontsideBgOverride, setup->m_EnableFrontsideBgOverride);
        Switch(setup->m_BacksideBgOverride, setup->m_EnableBacksideBgOverride);
        Switch(setup->m_BorderFx, setup->m_EnableBorderFx);
        Switch(setup->m_ImpactBg, setup->m_EnableImpactFx);
        UpdateRarityImage(setup->m_FrontsideBgOverride, rarity, false);
        UpdateRarityImage(setup->m_BorderFx, rarity, false);
        UpdateRarityImage(setup->m_BacksideBgOverride, rarity, true);
    }
    // The glow stays dark until ShowBacksideImmediate, the drop or a reveal starts it.
    SetBackGlowFxActive(false);
}

// The first glow that has a parent stands for the rest, so the glows are expected to lie under one
// common object.
OptionalRef<Transform> RewardCardUIFx::BackGlowRoot() const
{
    for (const RarityFxSetup* setup : GetRaritySetups())
        if (setup->m_BackGlowFx && setup->m_BackGlowFx->GetTransform()->Parent())
            return setup->m_BackGlowFx->GetTransform()->Parent();
    return nullptr;
}

// With false, the glows of all rarities and their parent go off. To light the current rarity's
// glow alone there is StartBackGlowFx.
void RewardCardUIFx::SetBackGlowFxActive(bool active)
{
    for (const RarityFxSetup* setup : GetRaritySetups())
        Switch(setup->m_BackGlowFx, active && setup->m_EnableBackGlow);
    if (const Ref<Transform> root = BackGlowRoot())
        Switch(root->GetSceneObject(), active);
}

void RewardCardUIFx::StartBackGlowFx()
{
    const RarityFxSetup* setup = CurrentSetup();
    if (!setup || !setup->m_EnableBackGlow || !setup->m_BackGlowFx)
        return;
    // The parent comes first: a glow under a switched-off parent would stay unseen although its
    // own flag is on.
    if (const Ref<Transform> root = BackGlowRoot())
        Switch(root->GetSceneObject(), true);
    RestartParticleSystems(setup->m_BackGlowFx, false);
}

OptionalRef<SceneObject> RewardCardUIFx::GetActiveBackGlowFx() const
{
    const RarityFxSetup* setup = CurrentSetup();
    return setup && setup->m_EnableBackGlow ? setup->m_BackGlowFx : nullptr;
}

void RewardCardUIFx::StartDropPhaseFx()
{
    // Drawn over the other glows, so that a great find's shows whole.
    if (const Ref<SceneObject> glow = GetActiveBackGlowFx())
        glow->GetTransform()->SetAsLastSibling();
    StartBackGlowFx();
    const RarityFxSetup* setup = CurrentSetup();
    // An empty optional compares lower than any value, so a reward without a rarity does not pass.
    // The test leans on the order of the Rarity values.
    if (_currentRarity >= Rarity::Rare && setup && setup->m_EnableRarityFx && setup->m_RarityFx)
        RestartParticleSystems(setup->m_RarityFx, false);
}

// Stops and clears the particles of all five setups, not just the current one, so leftovers of an
// earlier reward go too. The glow objects are also switched off, while the rarity and big reveal
// objects keep their active state.
void RewardCardUIFx::StopAllCardFx()
{
    for (const RarityFxSetup* setup : GetRaritySetups())
        StopParticleSystems(setup->m_RarityFx);
    for (const RarityFxSetup* setup : GetRaritySetups())
        StopParticleSystems(setup->m_BackGlowFx);
    SetBackGlowFxActive(false);
    for (const RarityFxSetup* setup : GetRaritySetups())
        StopParticleSystems(setup->m_BigRevealFx);
}

// The big reveal is reset by being switched off and on, so whatever in it starts on activation
// runs again. The rarity effect, which may already be active from the drop, just has its particles
// restarted.
void RewardCardUIFx::RestartRevealFx(std::optional<Rarity> rarity)
{
    const RarityFxSetup* setup = GetRaritySetup(rarity);
    if (!setup)
        return;
    if (setup->m_EnableRarityFx && setup->m_RarityFx)
        RestartParticleSystems(setup->m_RarityFx, false);
    if (setup->m_EnableBigReveal && setup->m_BigRevealFx)
        RestartParticleSystems(setup->m_BigRevealFx, true);
}

void RewardCardUIFx::SetImpactColorFilterIntensity(float value)
{
    if (const RarityFxSetup* setup = CurrentSetup())
        setup->SetImpactColorIntensity(value);
}

// Leaves the effect active whatever its state was before. With reset, the first condition switches
// an active effect off and the second switches it on again.
void RewardCardUIFx::RestartParticleSystems(Ref<SceneObject> effect, bool reset)
{
    if (!effect)
        return;
    EnsureMaskableParticleMaterials(effect);
    if (reset && effect->IsActiveSelf())
        effect->SetActive(false);
    if (!effect->IsActiveSelf())
        effect->SetActive(true);
    // Inactive children are included, so systems on parts switched off at the moment are cleared
    // and restarted as well.
    for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        system->StopAndClear();
        system->Clear();
        system->Restart();
    }
}

void RewardCardUIFx::StopParticleSystems(Ref<SceneObject> effect)
{
    if (!effect)
        return;
    for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
        system->StopAndClear();
}

void RewardCardUIFx::EnsureMaskableParticleMaterials(Ref<SceneObject> root)
{
    if (!root)
        return;
    for (const Ref<ParticleImage>& particles : root->GetComponentsInChildren<ParticleImage>(Inactive::Include)) {
        const Ref<Material> maskable = GetMaskableParticleMaterial(particles->GetMaterial());
        // An image without a material gets null back and is left as it is.
        if (!maskable)
            continue;
        particles->SetMaterial(maskable);
        particles->Maskable = true;
        particles->MarkMeshDirty();
    }
}

// Makes a copy of a particle material that can be masked in the interface, once per source; images
// with the same source then share it, and later changes to the source are not carried over.
// Materials that already use the interface shader are returned unchanged.
Ref<Material> RewardCardUIFx::GetMaskableParticleMaterial(Ref<Material> source)
{
    if (!source || source->Shader == ShaderKind::Interface)
        return source;
    if (const auto cached = MaskableParticleMaterials.find(source); cached != MaskableParticleMaterials.end())
        return cached->second;

    const auto named = [&](std::string_view part) { return Strings::ContainsIgnoreCase(source->Name(), part); };
    // Shaders here are known by kind, not by name: an alpha-blended source shader is one that blends by alpha.
    const bool alpha = named("Alpha Blended") || named("_AB") || source->Blend == BlendMode::Alpha;
    // A material is taken as additive unless its name or blend mode says alpha. The name test
    // ignores case, so Glow_AB and glow_ab both count as alpha even when the blend mode says
    // otherwise.
    const ParticleShader shader = alpha ? MaskableAlphaParticleShader : MaskableAdditiveParticleShader;
    const Ref<Material> maskable = Assets::Create<Material>(source->Name() + " UI Maskable");
    maskable->Shader = shader.Kind;
    maskable->Blend = shader.Blend;

    const ShaderValues& from = source->Properties;
    if (const Ref<Texture> texture = from.GetTexture("_MainTex"))
        maskable->Properties.SetTexture("_MainTex", texture);
    else if (const Ref<Texture> base = from.GetTexture("_BaseMap")) {
        // The copy knows its texture as _MainTex, so a source that has just _BaseMap is
        // translated, along with its tiling and offset.
        maskable->Properties.SetTexture("_MainTex", base);
        if (from.Has("_BaseMap_ST"))
            maskable->Properties.SetVector("_MainTex_ST", from.GetVector("_BaseMap_ST"));
    }
    // The first colour present wins and is stored as _Color: a source with both _TintColor and
    // _BaseColor passes on the tint. Without the break a later name would overwrite an earlier
    // one.
    for (const std::string_view colour : {"_Color", "_TintColor", "_BaseColor"})
        if (from.Has(colour)) {
            maskable->Properties.SetColor("_Color", from.GetColor(colour));
            break;
        }
    MaskableParticleMaterials.emplace(source, maskable);
    return maskable;
}

void RewardCardUIFx::PlaySound(std::string_view sound)
{
    if (AudioManager::Exists(sound))
        AudioManager::Play(sound, 1);
}

void RewardCardUIFx::ShowBacksideImmediate()
{
    SetFaces(0, 1);
    StartBackGlowFx();
}

void RewardCardUIFx::ShowFrontsideImmediate() { SetFaces(1, 0); }

// Jumps to the end of a reveal. The tweens on faces, root and canvas groups are killed before
// values are written, or they would overwrite them on the next update. Glow and reveal effects are
// then started as at a played impact, so a skipped reveal still has its show.
void RewardCardUIFx::CompleteFrontsideRevealImmediate()
{
    EnsureSideCanvasGroups();
    CacheSideLocalPositions();
    for (const Ref<Transform>& part : {m_FrontsideTransform, m_BacksideTransform, OptionalRef(AnimationRoot())})
        if (part)
            Tween::KillOf(part);
    for (const Ref<CanvasGroup>& group :
         {m_FrontsideCanvasGroup, m_BacksideCanvasGroup, OptionalRef(RootCanvasGroup())})
        if (group)
            Tween::KillOf(group);
    RestoreAnimationRootTransform();
    // SendRewardCard and PlayArrival switch the front object off, and alpha alone would not bring
    // it back.
    if (m_FrontsideTransform)
        m_FrontsideTransform->SetObjectActive(true);
    SetFaces(1, 0);
    if (m_FrontsideTransform)
        m_FrontsideTransform->SetLocalPosition(_frontsideLocalPosition);
    if (m_BacksideTransform)
        m_BacksideTransform->SetLocalPosition(_backsideLocalPosition);
    SetImpactColorFilterIntensity(0);
    for (const RarityFxSetup* setup : GetRaritySetups())
        StopParticleSystems(setup->m_RarityFx);
    StartBackGlowFx();
    RestartRevealFx(_currentRarity);
}

void RewardCardUIFx::PrepareBacksideShowAnimation()
{
    // A back found by name only now must have its resting place taken before it is moved.
    EnsureSideCanvasGroups();
    CacheSideLocalPositions();
    SetFaces(0, 1);
    if (m_BacksideTransform) {
        // Follows SetFaces, which sets the scale to 1. PlayBacksideShowAnimation grows the back
        // from this 0.
        m_BacksideTransform->SetLocalScale(0);
        m_BacksideTransform->SetLocalPosition(_backsideLocalPosition);
    }
    if (m_FrontsideTransform)
        m_FrontsideTransform->SetLocalPosition(_frontsideLocalPosition);
}

// Expects PrepareBacksideShowAnimation to have run; from a scale of 1 there would be nothing to
// grow. Without a back the returned tween is empty.
Tween RewardCardUIFx::PlayBacksideShowAnimation(float duration)
{
    EnsureSideCanvasGroups();
    if (!m_BacksideTransform)
        return {};
    return Tween::Scale(m_BacksideTransform, 1, duration).SetEase(Ease::OutBack).Unscaled();
}

// Sets the pose from which a card drops: whole card transparent, back at three times its size and
// moved along y. An offset of 220 puts it 220 from its resting place. The alpha is set after
// SetFaces, which makes the root opaque.
void RewardCardUIFx::PrepareBacksideEntranceAnimation(float startOffset)
{
    EnsureSideCanvasGroups();
    CacheSideLocalPositions();
    SetFaces(0, 1);
    RootCanvasGroup()->SetAlpha(0);
    if (m_FrontsideTransform)
        m_FrontsideTransform->SetLocalPosition(_frontsideLocalPosition);
    if (m_BacksideTransform) {
        m_BacksideTransform->SetLocalScale(3);
        m_BacksideTransform->SetLocalPosition(_backsideLocalPosition + Vec3(0, startOffset, 0));
    }
}

// A very short move is stretched to the minimum, so the impact keeps some time of its own.
// PlayBacksideEntranceAnimation works out the same value, and the two have to agree for callers to
// wait correctly.
float RewardCardUIFx::GetBacksideEntranceDuration(float moveDuration, const RewardCardFxSO&) const
{
    return std::max(CardEntranceMinImpactDuration, moveDuration);
}

float RewardCardUIFx::GetBacksideImpactDuration(float moveDuration, const RewardCardFxSO& settings) const
{
    return GetBacksideEntranceDuration(moveDuration, settings);
}

Tween RewardCardUIFx::PlayBacksideEntranceAnimation(float moveDuration, const RewardCardFxSO& settings,
                                                    bool playDropSound)
{
    EnsureSideCanvasGroups();
    CacheSideLocalPositions();
    if (!m_BacksideTransform)
        return {};
    const float impact = std::max(CardEntranceMinImpactDuration, moveDuration);
    // The card is opaque after about a third of the drop, but not sooner than 0.06: an impact time
    // of 0.2 gives 0.07, while 0.1 would give 0.035 and is raised to 0.06.
    const float fade = std::max(0.06f, 0.35f * impact);
    const Sequence timeline = Sequence::Create(this).Unscaled();
    if (playDropSound)
        timeline.InsertCallback(0, this, [sound = settings.CardFallSFX] { PlaySound(sound); });
    return timeline
        .Insert(0, Tween::Scale(m_BacksideTransform, 1, moveDuration).From(3).SetEase(settings.CardEntranceEase))
        .Insert(0, Tween::LocalMove(m_BacksideTransform, _backsideLocalPosition, moveDuration)
                       .SetEase(settings.CardEntranceEase))
        .Insert(0, Tween::Fade(RootCanvasGroup(), 1, fade).SetEase(settings.CardEntranceFadeEase))
        .InsertCallback(impact, this, &RewardCardUIFx::StartDropPhaseFx)
        .OnComplete(this, &RewardCardUIFx::SettleEntrance)
        .OnKill(this, &RewardCardUIFx::SettleEntrance);
}

// Runs at the end of the drop and when it is killed, so a card cut short still lies in place,
// opaque and at full size. It relies on the positions cached before the drop, and unlike SetFaces
// it does not change which face shows.
void RewardCardUIFx::SettleEntrance()
{
    if (IsBeingDestroyed())
        return;
    RootCanvasGroup()->SetAlpha(1);
    if (m_BacksideTransform)
        m_BacksideTransform->SetLocalScale(1);
    for (const auto& [face, at] : {std::pair{m_FrontsideTransform, _frontsideLocalPosition},
                                   std::pair{m_BacksideTransform, _backsideLocalPosition}})
        if (face) {
            face->SetLocalPosition(at);
            face->SetLocalRotation(Math::Identity);
        }
}

void RewardCardUIFx::PlayRevealCompletionShiny()
{
    if (m_CardShine && m_CardShine->IsActiveAndEnabled())
        m_CardShine->Play(true);
}

// Sends a clone of the whole view on its way while this card stays behind with its front hidden.
// onComplete is called before the clone is destroyed: at the end of the flight, or at once if the
// clone has no front to fly.
void RewardCardUIFx::SendRewardCard(Ref<RewardClaimCardView> owner, Ref<RectTransform> rectTransform,
                                    const Action& onComplete)
{
    const Ref<Transform> from = owner->GetTransform();
    const Ref<RewardClaimCardView> clone = Instantiate(owner, from->Position(), from->Rotation(), rectTransform);
    // Dividing the world scales keeps the size on screen under the new parent: a card of world
    // scale 2 in a parent of 4 gets a local scale of 0.5.
    clone->GetTransform()->SetLocalScale(from->WorldScale() / rectTransform->WorldScale());
    if (GameLayerTag::Instance)
        clone->GetSceneObject()->SetLayerWithChildren(GameLayerTag::Instance->UILayer());
    clone->ShowFrontsideImmediate();
    const Ref<Canvas> canvas = clone->AnimationRoot()->GetSceneObject()->GetOrAddComponent<Canvas>();
    canvas->SetSortingOrder(FlightSortingOrder);
    // A card in flight must not catch the taps meant for what lies below it.
    canvas->ReceivesInput = false;
    // Done after the cloning, so that the copy does not start out with its front switched off.
    if (m_FrontsideTransform)
        m_FrontsideTransform->SetObjectActive(false);

    const Ref<RewardCardUIFx> fx = clone->Fx();
    const Ref<Transform> front = fx ? fx->FrontsideTransform() : nullptr;
    if (!front) {
        if (onComplete)
            onComplete();
        Destroy(clone->GetSceneObject());
        return;
    }
    // The timeline is made on the clone's component, and its callbacks hold copies of the sound
    // names and no pointer to this card, so they do not need it during the flight.
    const Ref<Transform> body = clone->GetTransform();
    const Vec3 raised = body->LocalPosition() + Vec3(0, 50, 0);
    // Wait and flight vary from card to card, so several sent together do not move as one. With a
    // wait of 0.3 the card rises until 0.45, then moves towards its parent's origin while
    // shrinking to 0.6 by 1.05 and to 0.15 by 1.2.
    const float wait = Random::Range(0.25f, 0.5f);
    const float flight = Random::Range(0.6f, 0.8f);
    const float moveAt = wait + 0.15f;
    // The flight sounds are the owner's, played as they are.
    Sequence::Create(fx)
        .Unscaled()
        .AppendInterval(wait)
        .AppendCallback(fx, [sound = std::string(m_FlyStartSFX)] { AudioManager::Play(sound); })
        .Append(Tween::Scale(front, 1.25f, 0.15f).SetEase(Ease::OutQuad))
        .Join(Tween::LocalMove(body, raised, 0.15f).SetEase(Ease::OutQuad))
        .AppendCallback(fx, [fx] { Switch(fx->m_Trail, true); })
        .Insert(moveAt, Tween::LocalMove(body, Vec3(0), flight).SetEase(Ease::InQuad))
        .Insert(moveAt, Tween::Scale(front, 0.6f, 0.6f).SetEase(Ease::Linear))
        .Insert(moveAt + 0.6f, Tween::Scale(front, 0.15f, 0.15f).SetEase(Ease::OutSine))
        .AppendCallback(fx,
                        [fx, sound = std::string(m_CollectedSFX)] {
                            // Arrival hides front and trail. The interval of 1 that follows gives
                            // the arrival particles time to play before the clone is destroyed.
                            fx->PlayArrival();
                            AudioManager::Play(sound);
                        })
        .AppendInterval(1)
        .OnComplete(fx, [card = clone->GetSceneObject(), onComplete] {
            if (onComplete)
                onComplete();
            Destroy(card);
        });
}

// The card's own effects stop before the arrival particles start, and these live outside the
// rarity setups, so StopAllCardFx does not reach them.
void RewardCardUIFx::PlayArrival()
{
    StopAllCardFx();
    if (m_ArrivalParticles)
        RestartParticleSystems(m_ArrivalParticles->GetSceneObject(), false);
    if (m_FrontsideTransform)
        m_FrontsideTransform->SetObjectActive(false);
    Switch(m_Trail, false);
}

} // namespace Pelanor::ObjectiveSystem
