/*
 * Describes the boss screens for a screen sheet: the intro on approach, the quest board and the
 * offer to fight a beaten boss again. Each entry walks the player to a place in the world, waits
 * for its screen and shares one closing step that returns to the nest. The last entry must kill
 * the boss first and sit out what follows before its offer can be tapped.
 */
#include "engine/core/Time.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/controls/JoystickController.h"
#include "game/characters/health/HealthComponent.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/objectives/bosses/BossScreens.h"
#include "game/world/bosses/BossPreyZone.h"
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

const Vec3 Nest{0, 0, -11};

// The offset is added to the place's own position. After the move the world gets a moment to
// react, and popups raised by the arrival are put away.
void GoNear(Player& player, std::string_view place, Vec3 offset)
{
    GameTest::Teleport(player, SceneObject::Find(place)->GetTransform()->Position() + offset);
    player.Advance(1);
    PutAwayPopups();
}

// Serves the three entries alike: it closes whichever of their screens can be tapped, waits for
// control to return and then moves away, so that the next entry arrives from outside the zone.
void Leave(Player& player)
{
    for (const char* close : {"Boss Intro/Fight", "Boss Quest/Close", "Resummon Screen/Close"})
        if (player.CanTap(close)) {
            player.Tap(close);
            player.Advance(1);
        }
    (void)player.StepUntil([] { return JoystickController::Instance->IsInputEnable(); }, 4);
    GameTest::Teleport(player, Nest);
    player.Advance(2);
}

} // namespace

// A crab that lives through the boss's greeting, and a lobster it has beaten before.
SHEET_SEEDS(Bosses, {{"SSK_BossResummonUnlocked", "1"},
                     {"BossResummon_King Lobster Data_HighestUnlockedTier", "2"},
                     {"PlayerHealth", "40"}});

SCREEN_SHEET(Bosses)
{
    return {
        {"boss intro",
         [](Player& player) {
             GoNear(player, "Snapper Zone", {0, 0, -5});
             (void)player.StepUntil([] { return BossIntroUI::Instance->IsVisible(); }, 8);
             player.Advance(1);
         },
         Leave},
        {"boss board",
         [](Player& player) {
             GoNear(player, "Boss Board", {0, 0, -1.5f});
             player.Tap("Boss Board/Interaction/Button");
             player.Advance(1.2);
         },
         Leave},
        {"resummon",
         [](Player& player) {
             GoNear(player, "King Lobster Zone", {0, 0, -4});
             const Ref<BossPreyZone> zone = SceneObject::Find("King Lobster Zone")->GetComponent<BossPreyZone>();
             // The damage is set far above need so that one hit should do for each boss in the
             // zone.
             for (const auto& boss : zone->Entities())
                 boss->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
             // Its greeting and its drops come first: the first kill's bottle, finds that pause the game a second
             // after they are picked up, and their panels. The offer is tapped once all that has been quiet a while.
             const auto busy = [] {
                 // Busy means that game time is stopped or that a panel claiming the full focus is
                 // visible.
                 return Time::Scale() == 0 ||
                        std::ranges::any_of(FindComponents<UIPanel>(), [](const Ref<UIPanel>& panel) {
                            return panel->IsFullFocusUI() && panel->IsVisible();
                        });
             };
             // Counts the unbroken calm: four calm rounds of 0.5 reach the 2 that is asked for,
             // and one busy round sets it back to 0.
             double quiet = 0;
             for (int i = 0; i < 60 && (quiet < 2 || !player.CanTap("King Lobster Zone/Offer/Button")); ++i) {
                 // These panels turn up in no fixed order, so each round taps whichever of them is
                 // ready.
                 for (const char* button : {"Rare Item/Continue", "Reward Panel/Collect", "Boss Intro/Fight"})
                     if (player.CanTap(button))
                         player.Tap(button);
                 player.Advance(0.5);
                 quiet = busy() ? 0 : quiet + 0.5;
                 // The offer greets a crab that walks in.
                 if (i % 8 == 7 && !player.CanTap("King Lobster Zone/Offer/Button")) {
                     // Reached in rounds 7, 15, 23 and so on while the offer is still missing;
                     // leaving and coming back makes a fresh arrival.
                     GameTest::Teleport(player, Nest);
                     GoNear(player, "King Lobster Zone", {0, 0, -4});
                 }
             }
             PutAwayPopups();
             player.Tap("King Lobster Zone/Offer/Button");
             player.Advance(1.5);
         },
         Leave},
    };
}
