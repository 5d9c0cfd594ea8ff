/*
 * Decides when and where forage items appear. ForageManagerHelper passes the areas to Initialize,
 * after which Update has them check their spots every few seconds once the player's level is high
 * enough. An area fills spots that are empty and out of view, and each collection starts a new
 * random rest. Reaching the area's unlock level fills spots at once through SpawnForcefully, which
 * skips both the rest and the chance roll.
 */
#include "game/world/foraging/ForageManager.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/controls/CameraController.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/world/areas/Area.h"

namespace Pelanor::Forage {

REGISTER(ForageArea, m_AreaId, m_MaxActiveSpawners);
REGISTER(ForageManager, m_InitialDelay, m_CollectionDelayRange, m_StartsFromXPLevel, m_ForageTypeByObjectPoolKey);
REGISTER(ForageManagerHelper);

void ForageArea::OnCreate()
{
    // Gathered here rather than in Start, because the helper's Start leads to Initialize, which
    // walks this list.
    _forageSpawners = GetComponentsInChildren<ForageSpawner>();
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, [this](int level) {
        if (level == AreaManager::Instance->GetXpLevelForUnlock(m_AreaId))
            SpawnForcefully();
    });
}

// With _lastCollectedTime at -1, the first rest is counted from about the start of the clock: a
// delay of 100 ends at second 99.
void ForageArea::Start() { _collectionDelay = ForageManager::Instance->GetRandomCollectionDelay(); }

void ForageArea::OnDestroy()
{
    // The level manager may already be gone when the scene is torn down.
    if (PlayerLevelManager::Instance)
        PlayerLevelManager::Instance->OnPlayerLevelledUp.UnsubscribeAll(this);
}

int ForageArea::GetCurrentActiveSpawnersCount() const
{
    return static_cast<int>(std::ranges::count_if(_forageSpawners, [](const auto& spot) { return spot->IsActive; }));
}

std::vector<Ref<ForageSpawner>> ForageArea::HiddenEmptySpots() const
{
    // Filters a copy, so the area keeps its full list of spots.
    std::vector<Ref<ForageSpawner>> spots = _forageSpawners;
    std::erase_if(spots, [](const auto& spot) { return spot->IsActive || ForageManager::IsInView(*spot); });
    return spots;
}

void ForageArea::CheckForSpawning()
{
    if (!AreaManager::Instance->IsUnlocked(m_AreaId) || SecondsToWait() > 0)
        return;
    for (const Ref<ForageSpawner>& spot : HiddenEmptySpots()) {
        // Counted afresh for each spot, since every spawn in this loop raises the number. With a
        // limit of 2 and one active, the loop ends after one more spawn.
        if (m_MaxActiveSpawners >= 1 && GetCurrentActiveSpawnersCount() >= m_MaxActiveSpawners)
            return;
        if (spot->CheckForSpawning())
            spot->SpawnForageItem({this, &ForageArea::ForageItemGotCollected});
    }
}

void ForageArea::SpawnForcefully()
{
    // With 6 spots, a limit of -1 and 2 active, up to 4 random spots are filled, fewer if some are
    // in view.
    const int limit = m_MaxActiveSpawners < 0 ? Count(_forageSpawners) : m_MaxActiveSpawners;
    for (const auto& spot :
         RandomNumber::GetRandomElements(HiddenEmptySpots(), limit - GetCurrentActiveSpawnersCount()))
        spot->SpawnForageItem({this, &ForageArea::ForageItemGotCollected});
}

void ForageArea::ForageItemGotCollected(Ref<ForageSpawner>)
{
    Log::Info("ForageItemGotCollected");
    _lastCollectedTime = Time::UnscaledNow();
    _collectionDelay = ForageManager::Instance->GetRandomCollectionDelay();
}

void ForageArea::PrintStatus() const
{
    Log::Info("{}: {} of {} spots active, {:.0f} s to wait", m_AreaId.ToString(), GetCurrentActiveSpawnersCount(),
              _forageSpawners.size(), std::max(0.0f, SecondsToWait()));
}

void ForageManager::Initialize(std::vector<Ref<ForageArea>> areas)
{
    _forageAreas = std::move(areas);
    const Ref<AreaManagerHelper> numbered = AreaManagerHelper::Instance;
    // The parent area has to be set before a spot first spawns, because the spot hands it on when
    // it creates its zone.
    for (const Ref<ForageArea>& area : _forageAreas)
        for (const Ref<ForageSpawner>& spot : area->ForageSpawners())
            spot->SetParentArea(numbered ? numbered->GetAreaByAreaNumber(area->AreaId().AreaNumber) : nullptr);
    _isInitialized = true;
    _nextForageCheckTime = Time::UnscaledNow() + static_cast<float>(m_InitialDelay);
}

void ForageManager::Update()
{
    if (!_isInitialized || PlayerLevelManager::Instance->CurrentPlayerXPLevel() < m_StartsFromXPLevel ||
        Time::UnscaledNow() < _nextForageCheckTime)
        return;
    for (const Ref<ForageArea>& area : _forageAreas)
        if (area)
            area->CheckForSpawning();
    _nextForageCheckTime = Time::UnscaledNow() + static_cast<float>(NEXT_CHECK_DELAY);
}

bool ForageManager::IsInView(const ForageSpawner& spot)
{
    // Without a camera nothing counts as seen, so spots may fill.
    if (!CameraController::Instance)
        return false;
    const Vec3 point = CameraController::Instance->Camera()->WorldToViewportPoint(spot.GetTransform()->Position());
    // The point must lie in front of the camera. The 0.2 margin around the 0 to 1 range also
    // counts spots just off the edge as seen: x = 1.1 is in view, x = 1.3 is not.
    return point.z > 0 && std::min(point.x, point.y) >= -0.2f && std::max(point.x, point.y) <= 1.2f;
}

int ForageManager::GetRandomCollectionDelay() const
{
    return RandomNumber::GetNextRandomNumber(m_CollectionDelayRange);
}

void ForageManager::PrintForageStatus() const
{
    for (const Ref<ForageArea>& area : _forageAreas)
        area->PrintStatus();
}

void ForageManager::ResetForageTime()
{
    // Clears only the current rest; the next collection draws a new delay.
    for (const Ref<ForageArea>& area : _forageAreas)
        area->ResetTime();
}

} // namespace Pelanor::Forage
