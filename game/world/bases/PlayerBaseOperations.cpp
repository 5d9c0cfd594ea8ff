/*
 * Reacts when this object's trigger meets a base: HandlePlayerBaseEntry remembers the base, banks
 * the cargo, starts the healing, tells the subscribers and backs up the save, in that order. The
 * default base is looked up once the scenes are loaded, or on demand, and stands in until a base
 * has been entered. HealthRefillOnPlayerEnterBase listens to the same entry event, and to
 * respawns, to fill the health of its own object.
 */
#include "game/world/bases/PlayerBaseOperations.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

REGISTER(PlayerBaseOperations, m_CargoStorage, m_PlayerHealthComponent, m_HealthGenerationTime,
         m_HealthGenerationParticle, m_LifeStealParticleDuration, m_DepositSfx);
REGISTER(HealthRefillOnPlayerEnterBase);

void PlayerBaseOperations::OnCreate()
{
    Instance = this;
    // A level that is already loaded is searched at once, otherwise the search waits for the
    // loader's event. With neither at hand, the first call of DefaultPlayerBase does the search.
    if (LevelController::Instance && LevelController::Instance->IsLevelLoaded)
        FindDefaultPlayerBase();
    else if (SceneLoader::Instance)
        SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.Subscribe(
            this, &PlayerBaseOperations::OnAllScenesLoaded);
}

void PlayerBaseOperations::OnAllScenesLoaded()
{
    // Hears one load only; if that search finds no base, DefaultPlayerBase tries again when asked.
    SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.Unsubscribe(
        this, &PlayerBaseOperations::OnAllScenesLoaded);
    FindDefaultPlayerBase();
}

void PlayerBaseOperations::OnDestroy()
{
    if (SceneLoader::Instance)
        SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.Unsubscribe(
            this, &PlayerBaseOperations::OnAllScenesLoaded);
}

void PlayerBaseOperations::FindDefaultPlayerBase()
{
    if (_ranFindDefaultPlayerBase)
        return;
    const std::vector<Ref<PlayerBase>> bases = FindComponents<PlayerBase>();
    // With no base at all, the chapter's scene may still be on its way.
    _ranFindDefaultPlayerBase = !bases.empty();
    // The first match wins. If there are bases but none is marked as default, the search still
    // counts as done and the default stays null.
    const auto found = std::ranges::find_if(bases, [](const auto& base) { return base->IsDefaultBase(); });
    if (found != bases.end())
        _defaultPlayerBase = *found;
}

Ref<PlayerBase> PlayerBaseOperations::DefaultPlayerBase()
{
    FindDefaultPlayerBase();
    return _defaultPlayerBase;
}

Ref<PlayerBase> PlayerBaseOperations::GetLastUsedPlayerBaseOrDefault()
{
    return _lastUsedPlayerBase ? _lastUsedPlayerBase : DefaultPlayerBase();
}

void PlayerBaseOperations::HandlePlayerBaseEntry(const Collider& other)
{
    // Colliders without a PlayerBase of their own are ignored, so they neither bank cargo nor
    // change the last used base.
    const Ref<PlayerBase> base = other.GetComponent<PlayerBase>();
    if (!base)
        return;
    _lastUsedPlayerBase = base;
    ItemCollection();
    HealthGeneration();
    PlayerEnterBaseEvent.Raise();
    SaveSystem::CreateBackup();
}

void PlayerBaseOperations::ItemCollection()
{
    // Space taken without an amount to show for it would otherwise stay taken for good.
    if (m_CargoStorage->CollectibleItemDataToAmount.empty() && m_CargoStorage->IsStorageEmpty())
        return;
    AudioManager::Play(m_DepositSfx);
    m_CargoStorage->CollectAllCurrencyAndClearStorage();
}

void PlayerBaseOperations::HealthGeneration()
{
    // The exchange returns the old value, so an entry during a running refill leaves here and no
    // second tween starts. The flag is cleared in OnKill below.
    if (std::exchange(_isRegeneratingHealth, true))
        return;
    if (m_HealthGenerationParticle)
        m_HealthGenerationParticle->Play();

    // A point a frame is only for show: the end fills it up.
    const int missing = m_PlayerHealthComponent->MaxHealth - m_PlayerHealthComponent->Health;
    // The callback ignores the tweened value and adds one point per call. With 40 points missing
    // and 30 calls in the given time, 30 are added on the way and OnComplete supplies the last 10.
    Tween::Value(this, 0, missing, m_HealthGenerationTime, [this](int) { m_PlayerHealthComponent->IncreaseHealth(1); })
        .OnComplete(this, [this] { m_PlayerHealthComponent->SetHealthToMaximum(); })
        // Also when the crab goes before the end, or no later entry would refill it.
        .OnKill(this, [this] {
            _isRegeneratingHealth = false;
            if (m_HealthGenerationParticle)
                m_HealthGenerationParticle->Stop();
        });
}

void PlayerBaseOperations::PlayHealthGenerationParticles()
{
    if (!m_HealthGenerationParticle)
        return;
    m_HealthGenerationParticle->Play();
    // Counted in unscaled time, so a slowed or paused game does not stretch the effect.
    CallAfter(
        m_LifeStealParticleDuration,
        [this] {
            // HealthGeneration uses the same particle system and may have stopped it in the
            // meantime.
            if (m_HealthGenerationParticle->IsPlaying())
                m_HealthGenerationParticle->Stop();
        },
        TimeMode::Unscaled);
}

void HealthRefillOnPlayerEnterBase::Start()
{
    // Instance is set in PlayerBaseOperations::OnCreate, which must have run before this.
    _playerBaseOperations = PlayerBaseOperations::Instance;
    _healthComponent = GetComponent<HealthComponent>();
    _playerBaseOperations->PlayerEnterBaseEvent.Subscribe(this, &HealthRefillOnPlayerEnterBase::Refill);
    // The crab is reached through PlayerBaseOperations, which sits on the same object as
    // PlayerEntity.
    const Ref<PlayerEntity> crab = _playerBaseOperations->GetComponent<PlayerEntity>();
    // True means a revive, which leaves this object's health as it is; only false fills it.
    crab->ReviveHandler()->OnPlayerRespawn.Subscribe(this, [this](bool isRevive) {
        if (!isRevive)
            Refill();
    });
}

void HealthRefillOnPlayerEnterBase::OnDestroy()
{
    // Empty if Start never ran, and then there is no subscription to remove.
    if (_playerBaseOperations)
        _playerBaseOperations->PlayerEnterBaseEvent.Unsubscribe(this, &HealthRefillOnPlayerEnterBase::Refill);
}

void HealthRefillOnPlayerEnterBase::Refill() { _healthComponent->SetHealthToMaximum(); }

} // namespace Pelanor
