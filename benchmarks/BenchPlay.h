#pragma once

#include "benchmarks/BenchGame.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Input.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/Currency.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/dungeons/world/DungeonEnemyZone.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/cargo/CargoStorage.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <optional>
#include <vector>

/// Areas lie one after another up the coast.
inline constexpr float AreaSpacing = 44;
inline constexpr float AreaRadius = 22;

inline Engine::Vec3 AreaCentre(int area) { return {0, 0, AreaSpacing * static_cast<float>(area - 1)}; }

inline float FlatDistance(Engine::Vec3 a, Engine::Vec3 b) { return glm::length(Engine::Vec2(a.x - b.x, a.z - b.z)); }

/// A crab far up both coasts, strong enough to hunt anywhere without falling.
inline void StartLateGame()
{
    StartEngine();
    for (const char* key : {"Experience_save_data", "cum_Experience_save_data"})
        Kestra::SaveSystem::SetString(key, "80000");
    for (const char* stat : {"PlayerHealth", "PlayerDamage"})
        Kestra::SaveSystem::SetString(stat, "60");
    Kestra::SaveSystem::SetString("PlayerColdGuard", "10");
    // Past the lessons, with the daily gift waiting out its cooldown, so no popup asks for a tap.
    for (const char* key : {"SSK_Onboarded", "SHOWED_STAT_TUTORIAL", "SSK_UpgradeButtonUnlock",
                            "UpgradedPlayerStatForFirstTime", "DailyReward_Unlocked"})
        Kestra::SaveSystem::SetBool(key, true);
    StartGame();
}

inline void GoTo(Pelanor::ChapterId chapter)
{
    if (Pelanor::LevelManager::Instance->CurrentChapterId() == chapter)
        return;
    Pelanor::LevelManager::Instance->LoadChapter(chapter);
    StepUntilLoaded(Pelanor::LevelManager::Instance->ChapterLoadedCounter + 1);
}

/// Puts the crab on the ground nearest a place. A chapter just loaded sets it at its start a few frames on, so this
/// waits until the crab stays put.
inline void PutCrab(Engine::Vec3 place)
{
    const Engine::Vec3 ground = Engine::Navigation::Sample(place, 10).value_or(place);
    for (int tries = 0; tries < 20; ++tries) {
        Pelanor::LevelController::Instance->PlayerEntity->GetComponent<Engine::NavAgent>()->Warp(ground);
        for (int frame = 0; frame < 10; ++frame)
            Engine::Runner::StepHeadless();
        if (FlatDistance(Pelanor::LevelController::Instance->PlayerEntity->GetTransform()->Position(), ground) < 3)
            return;
    }
}

/// The joystick answers.
inline bool HasControl()
{
    using namespace Pelanor;
    return LevelController::Instance && LevelController::Instance->IsLevelLoaded && SceneLoadingUI::Instance &&
           !SceneLoadingUI::Instance->IsShowing && JoystickController::Instance &&
           JoystickController::Instance->IsInputEnable();
}

/// Plays as a thumb would: steers the crab with the joystick to the nearest prey, picks up what drops near it and
/// walks to the nearest base when the hold is full. The crab strikes by itself once in reach.
class BenchHunter {
public:
    /// Sets the stick for the next frame of hunting prey within `radius` of `centre`, or else of walking to `rest`.
    void Steer(Engine::Vec3 centre, float radius) { Steer(centre, radius, centre); }
    void Steer(Engine::Vec3 centre, float radius, Engine::Vec3 rest)
    {
        if (Pelanor::StartingPopupManager::Instance && Pelanor::StartingPopupManager::Instance->IsCurrentlyRunning)
            return Dismiss();
        const Engine::Vec3 here = Crab();
        std::optional<Engine::Vec3> goal;
        float within = ClawReach;
        if (Pelanor::CargoStorage::Instance && Pelanor::CargoStorage::Instance->IsStorageFull()) {
            goal = Nearest<Pelanor::PlayerBase>(here, 1e9f, [](const Pelanor::PlayerBase&) { return true; });
            within = 0.5f;
        }
        if (!goal) {
            goal = Nearest<Pelanor::BaseCollectible>(here, LootDetour, [](const Pelanor::BaseCollectible& loot) {
                return loot.IsReadyToCollect && !loot.IsCollected;
            });
            within = 0.3f;
        }
        if (!goal) {
            goal = Nearest<Pelanor::EnemyEntity>(centre, radius,
                                                 [](const Pelanor::EnemyEntity& enemy) { return !enemy.IsDead; });
            within = ClawReach;
        }
        Approach(goal.value_or(rest), within);
    }

    void Release()
    {
        if (Engine::Input::PointerHeld())
            Engine::Input::InjectPointerUp(Engine::Input::PointerPosition());
    }

    /// Closes an offer, or takes a reward in the plain way, without an ad.
    void Dismiss()
    {
        for (const char* button : {"Close", "Claim", "Collect"})
            if (Tap(button))
                return;
    }

    /// Presses the button of that name where a touch reaches it, or lets go of the last press; a tap takes two frames.
    bool Tap(std::string_view name)
    {
        if (Engine::Input::PointerHeld()) {
            Release();
            return true;
        }
        for (const Engine::Ref<Engine::RectTransform>& rect : Engine::FindComponents<Engine::RectTransform>()) {
            if (rect->Name() != name)
                continue;
            const Engine::Vec2 point = rect->ScreenRect().Center();
            const Engine::Ref<Engine::SceneObject> hit = Engine::Pointer::Raycast(point);
            if (hit && hit->GetTransform()->IsChildOf(rect)) {
                Engine::Input::InjectPointerDown(point);
                return true;
            }
        }
        return false;
    }

    static Engine::Vec3 Crab() { return Pelanor::LevelController::Instance->PlayerEntity->GetTransform()->Position(); }

private:
    static constexpr float ClawReach = 1.4f;
    static constexpr float LootDetour = 8;

    static Engine::Vec2 Flat(Engine::Vec3 offset) { return {offset.x, offset.z}; }
    static float Distance(Engine::Vec3 a, Engine::Vec3 b) { return glm::length(Flat(a - b)); }

    template<class T, class Accepts>
    static std::optional<Engine::Vec3> Nearest(Engine::Vec3 from, float radius, Accepts accepts)
    {
        std::optional<Engine::Vec3> best;
        float bestDistance = radius;
        for (const Engine::Ref<T>& thing : Engine::FindComponents<T>()) {
            if (!accepts(*thing))
                continue;
            const Engine::Vec3 position = thing->GetTransform()->Position();
            if (const float distance = Distance(position, from); distance < bestDistance) {
                bestDistance = distance;
                best = position;
            }
        }
        return best;
    }

    void Approach(Engine::Vec3 goal, float within)
    {
        const Engine::Vec3 here = Crab();
        if (Distance(goal, here) <= within)
            return Release();
        Engine::Vec3 next = goal;
        for (const Engine::Vec3& corner : Engine::Navigation::FindPath(here, goal).corners) {
            next = corner;
            if (Distance(corner, here) > 0.3f)
                break;
        }
        Tilt(Engine::Math::Normalize(Flat(next - here)));
    }

    void Tilt(Engine::Vec2 direction)
    {
        const Engine::Ref<Engine::FloatingJoystick> joystick = Engine::FindComponent<Engine::FloatingJoystick>();
        if (!joystick)
            return;
        if (!joystick->IsHeld()) {
            Release();
            const std::optional<Engine::Vec2> spot = joystick->FreeSpot();
            // A popup covers the stick: a player would close it.
            if (!spot)
                return Dismiss();
            m_Origin = *spot;
            Engine::Input::InjectPointerDown(m_Origin);
            return;
        }
        Engine::Input::InjectPointerMove(m_Origin + direction * joystick->ScreenRadius());
    }

    Engine::Vec2 m_Origin{};
};

/// Takes the crab into a dungeon and through it, room by room, wave by wave.
class DungeonCrawl {
public:
    /// Pays the ticket and goes in; false if the crab did not get there.
    bool Enter(Engine::Ref<Pelanor::DungeonLevel> dungeon, int tier)
    {
        using namespace Pelanor;
        DungeonManager::Instance->UnlockHub();
        dungeon->TicketCurrency()->AddToAccount(1);
        DungeonManager::Instance->EnterDungeon(dungeon, tier, true);
        // A dungeon of the other chapter may first ask to download its content.
        for (int frame = 0; frame < 60 * 60 && !(LevelManager::Instance->IsInDungeon() && HasControl()); ++frame) {
            m_Hunter.Tap("Action");
            Engine::Runner::StepHeadless();
        }
        m_Hunter.Release();
        m_Run = DungeonManager::Instance->CurrentRun();
        for (const Engine::Ref<DungeonEnemyZone>& zone :
             Engine::FindComponents<DungeonEnemyZone>(Engine::Inactive::Include)) {
            const Engine::Vec3 place = zone->GetTransform()->Position();
            if (std::ranges::none_of(m_Rooms, [&](Engine::Vec3 room) { return FlatDistance(room, place) < 1; }))
                m_Rooms.push_back(place);
        }
        std::ranges::sort(m_Rooms, {}, &Engine::Vec3::z);
        return m_Run && !m_Rooms.empty();
    }

    /// Sets the stick for the next frame; false once the run is over, or after five minutes.
    bool Steer()
    {
        if (!m_Run || !m_Run->IsInRun() || ++m_Frames > 5 * 60 * 60) {
            m_Hunter.Release();
            return false;
        }
        m_Live = static_cast<int>(std::ranges::count_if(Engine::FindComponents<Pelanor::EnemyEntity>(),
                                                        [](const auto& enemy) { return !enemy->IsDead; }));
        // Waves come a moment after the last falls: wait there a second and a half before walking on.
        m_Calm = !m_Live && FlatDistance(BenchHunter::Crab(), m_Rooms[m_Room]) < 2 ? m_Calm + 1 : 0;
        if (m_Calm > 90 && m_Room + 1 < m_Rooms.size()) {
            ++m_Room;
            m_Calm = 0;
        }
        m_Hunter.Steer(BenchHunter::Crab(), 30, m_Rooms[m_Room]);
        return true;
    }

    /// Back to the chapter, once the joystick answers there.
    void Leave()
    {
        using namespace Pelanor;
        DungeonManager::Instance->ExitDungeon();
        for (int frame = 0; frame < 60 * 60 && (LevelManager::Instance->IsInDungeon() || !HasControl()); ++frame)
            Engine::Runner::StepHeadless();
    }

    size_t Rooms() const { return m_Rooms.size(); }
    size_t Room() const { return m_Room; }
    /// The enemies standing, as of the last `Steer`.
    int Live() const { return m_Live; }
    bool Cleared() const { return m_Run && m_Run->State() == Pelanor::DungeonRunState::Cleared; }

private:
    BenchHunter m_Hunter;
    Pelanor::DungeonRunPtr m_Run;
    std::vector<Engine::Vec3> m_Rooms;
    size_t m_Room = 0;
    int m_Live = 0, m_Calm = 0, m_Frames = 0;
};

/// The cost of each frame, as the 99th percentile and the worst: by the wall clock, and by this thread's own CPU time,
/// which other programs on a busy machine do not inflate.
class FrameTimes {
public:
    template<class Step>
    void Time(Step step)
    {
        const auto began = std::chrono::steady_clock::now();
        const double cpuBegan = ThreadMilliseconds();
        step();
        m_Cpu.push_back(ThreadMilliseconds() - cpuBegan);
        m_Wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }

    double Wall(double fraction) const { return Percentile(m_Wall, fraction); }
    double Cpu(double fraction) const { return Percentile(m_Cpu, fraction); }
    double LastWall() const { return m_Wall.back(); }
    double LastCpu() const { return m_Cpu.back(); }
    size_t Count() const { return m_Wall.size(); }

    /// The figures that every frame benchmark reports.
    void Report(benchmark::State& state) const
    {
        state.counters["p99 ms"] = Wall(0.99);
        state.counters["max ms"] = Wall(1);
        state.counters["cpu p99 ms"] = Cpu(0.99);
        state.counters["cpu max ms"] = Cpu(1);
        state.counters["median ms"] = Wall(0.5);
        state.counters["frames over 4 ms"] =
            static_cast<double>(std::ranges::count_if(m_Wall, [](double ms) { return ms > 4; }));
        state.counters["frames"] = static_cast<double>(Count());
    }

private:
    static double ThreadMilliseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    static double Percentile(std::vector<double> values, double fraction)
    {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
        return values[std::min(index, values.size() - 1)];
    }

    std::vector<double> m_Wall, m_Cpu;
};
