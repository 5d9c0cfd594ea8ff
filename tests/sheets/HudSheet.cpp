/*
 * Describes the play screen's overlays for a screen sheet: score toasts, bars, boosters, guides,
 * speech bubbles, combat numbers and the weapon loan. Most entries call the responsible controller
 * directly, which spares playing up to the moment, and wait just long enough to catch the overlay
 * in the wanted stage. Entries without a closing step leave their overlay to the sheet. The final
 * three form one sequence and must keep their order.
 */
#include "engine/text/TextWobble.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/liveops/packs/WeaponPack.h"
#include "game/liveops/tryout/WeaponTryOut.h"
#include "game/objectives/hud/ArrowIndicator.h"
#include "game/ui/feedback/DamageNumberController.h"
#include "game/ui/feedback/PlayerStatDeltaUI.h"
#include "game/ui/toasts/ToasterNotificationUI.h"
#include "game/world/boosters/StatBoostManager.h"
#include "game/world/boosters/StatBoosterPopUpUI.h"
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

// Places the player relative to a named object, so the entry still works if the object is moved in
// the scene.
void Near(Player& player, std::string_view object, Vec3 offset)
{
    ScreenSheet::Teleport(player, SceneObject::Find(object)->GetTransform()->Position() + offset);
}

} // namespace

SCREEN_SHEET(Hud)
{
    return {
        {"play", [](Player& player) { player.Advance(0.5); }},
        {"joystick",
         [](Player& player) {
             // The stick is held for 40 frames so that the player is under way in the picture; the
             // closing step lets go.
             for (int frame = 0; frame < 40; ++frame)
                 player.HoldStick({0.4f, 1});
         },
         [](Player& player) { player.Release(); }},
        {"score toast",
         [](Player& player) {
             // The toast's object may be inactive while nothing is shown, so the search has to
             // include inactive ones.
             FindComponent<PlayerStatDeltaUI>(Inactive::Include)->ShowStatDeltaUI(1240, 1385);
             player.Advance(0.6);
         }},
        // Counted up to a score a digit longer than the one its box was fitted to.
        {"score toast counted up a digit",
         [](Player& player) {
             // From 98760 to 104230 the number grows from five digits to six. The wait is longer
             // than in the plain toast so that the count gets past 100000.
             FindComponent<PlayerStatDeltaUI>(Inactive::Include)->ShowStatDeltaUI(98760, 104230);
             player.Advance(1.7);
         }},
        {"score toast falling under the quest list",
         [](Player& player) {
             // The quest list is opened before the toast starts, so both are on screen together.
             // The score drops by 9, from 1257 to 1248, which shows the falling form.
             player.Tap("Banner Button");
             player.Advance(1);
             FindComponent<PlayerStatDeltaUI>(Inactive::Include)->ShowStatDeltaUI(1257, 1248);
             player.Advance(0.6);
         },
         [](Player& player) { player.Tap("Banner Button"); }},
        {"toast",
         [](Player& player) {
             ToasterNotificationUI::Instance->ShowNotification("Not enough meat");
             player.Advance(0.4);
         },
         [](Player& player) { player.Advance(3); }},
        {"score toast over item info",
         [](Player& player) {
             player.Tap("Inventory Button");
             player.Tap("Inventory/Item 1");
             player.Tap("Item Info/Equip");
             // Opens the same item again at once, because the toast set off by equipping must
             // still be visible above its info panel.
             player.Tap("Inventory/Item 1");
             player.Advance(0.5);
         }},
        {"score toast over blessings",
         [](Player& player) {
             player.Tap("Blessing Button");
             player.Advance(1.5);
             // Starting a blessing is what raises the score here, so the toast comes from real
             // play instead of a direct call.
             player.Tap("Blessing Screen/Damage/Start");
             player.Advance(1);
         }},
        {"currency bar opened",
         [](Player& player) {
             // The same button opens and closes the bar, so the closing step must tap it exactly
             // once.
             player.Tap("Balances/Expand");
             player.Advance(0.6);
         },
         [](Player& player) { player.Tap("Balances/Expand"); }},
        {"quest list",
         [](Player& player) {
             player.Tap("Banner Button");
             player.Advance(1);
         },
         [](Player& player) { player.Tap("Banner Button"); }},
        {"boosters",
         [](Player& player) {
             // Three boosters run at the same time, to show their displays side by side.
             const Ref<StatBoostManager> boosts = StatBoostManager::Instance;
             boosts->DamageStatBooster()->Activate();
             boosts->CargoStatBooster()->Activate();
             boosts->MovementStatBooster()->Activate();
             player.Advance(1.2);
         }},
        {"booster offer",
         [](Player& player) {
             StatBoosterPopUpUI::Instance->Init(StatBoostManager::Instance->CargoStatBooster(), 20);
             player.Advance(1);
         },
         [](Player& player) { player.Tap("Booster Popup/Close"); }},
        {"guide arrow",
         [](Player& player) {
             // The arrow stays until it is told to hide, so the closing step does that explicitly.
             ArrowIndicator::Instance->Show(SceneObject::Find("Map Boat")->GetTransform());
             player.Advance(0.6);
         },
         [](Player&) { ArrowIndicator::Instance->Hide(); }},
        {"bark",
         [](Player& player) {
             Near(player, "Chatty Gull", {-2, 0, -1});
             // The gull speaks in its own time, hence a longer wait than for the board's bubble.
             player.Advance(4);
         }},
        {"board bubble",
         [](Player& player) {
             Near(player, "Boss Board", {0, 0, -1.5f});
             player.Advance(1.5);
         }},
        {"combat numbers",
         [](Player& player) {
             (void)player.HuntUntil("Snail Zone", [] { return false; }, 3);
             const Ref<DamageNumberController> numbers = DamageNumberController::Instance;
             const Ref<Transform> crab = LevelController::Instance->PlayerEntity->GetTransform();
             // The hunt before this has a condition that is never true, so it runs to its limit
             // and fills the screen with damage numbers. A dodge depends on chance in a fight, so
             // it is called up by hand, and the short wait catches it before it fades.
             numbers->ShowDodge(crab);
             player.Advance(0.2);
         }},
        // Last: the loan runs on under every screen after it.
        {.name = "weapon on loan",
         .open =
             [](Player& player) {
                 WeaponTryOutController::Instance->ShowTryOutPopup(
                     Assets::Load<WeaponPackOfferData>("Frying Pan Pack"));
                 player.Advance(1.5);
                 // Declines first, which does not end the offer: the step waits until Get can be
                 // tapped and then accepts the loan.
                 player.Tap("Frying Pan Try Out/No Thanks");
                 (void)player.StepUntil([&] { return player.CanTap("Frying Pan Try Out/Get"); }, 3);
                 player.Advance(1);
                 player.Tap("Frying Pan Try Out/Get");
                 player.Advance(1.2);
             },
         .keep = true},
        // The pack that follows the loan, then again from its button a minute on: its clock runs on between.
        {.name = "weapon pack after the loan",
         .open =
             [](Player& player) {
                 (void)player.StepUntil([&] { return player.CanTap("Frying Pan Pack/Close"); }, 150);
                 // The wait before this goes up to 150, because the pack shows itself only once
                 // the loan has run out.
                 player.Advance(0.6);
             },
         .keep = true},
        {"weapon pack a minute later",
         [](Player& player) {
             player.Tap("Frying Pan Pack/Close");
             // A minute must pass with the pack closed, so that its clock visibly differs from the
             // entry before. Popups that came up meanwhile are put away, or they could cover the
             // button tapped next.
             player.Advance(60);
             PutAwayPopups();
             player.Tap("Frying Pan Pack Button");
             player.Advance(1.5);
         }},
    };
}
