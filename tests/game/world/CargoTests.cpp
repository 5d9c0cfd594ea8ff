/*
 * Follows cargo from pickup through the crab's hold to the nest that banks it, and checks the
 * arithmetic, the save record and the screen messages on the way. Most tests fill the one shared
 * CargoStorage through PickUpMeat and then read it back through Hold and CarriedMeat, or through
 * the texts of the cargo bar. The hold keeps amounts per item apart from the records that take up
 * space, and many checks make sure the two stay in step. The last tests turn to healing places and
 * to the panel that lists an enemy's drops.
 */
#include "engine/audio/Audio.h"
#include "engine/content/Node.h"
#include "engine/content/Register.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/rewards/EnemyKillRewardBehaviour.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/cargo/CargoCapacityUI.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/cargo/DroppableItemUI.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "game/world/zones/PreyZone.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using Cargo = GameTest;

// Away from the nests, so that cargo picked up here stays in the hold until a test banks or drops
// it.
constexpr Vec3 OpenSand{0, 0, -5};

// Looked up on each call rather than kept, because a test may run several sessions one after
// another.
CargoStorage& Hold() { return *CargoStorage::Instance; }
Ref<Currency> Meat() { return CurrencyManager::Instance->MeatCurrency; }
// Reads zero when the hold has no entry for meat, which the damaged-record test relies on.
int64_t CarriedMeat() { return Hold().CollectibleItemDataToAmount.ValueOr(Meat()); }

// Hands a pickup straight to the hold, without the crab walking to it. Value and space are set
// apart, so a test can make meat that is worth something but takes no room, or the reverse. Both
// must be set before CollectCollectible, which works from them. The pickup is returned because a
// hold that is nearly full takes only part of it, and the caller can then look at the rest.
Ref<BaseCollectible> PickUpMeat(int64_t value, int64_t space)
{
    const Ref<BaseCollectible> pickup = Meat()->GetCollectible();
    pickup->GetTransform()->SetPosition({8, 0, -12});
    pickup->SetValue(value, nullptr);
    pickup->SetCargoSpace(space);
    Hold().CollectCollectible(pickup);
    return pickup;
}

TEST(CargoRecord, GivesUpItsAmountInProportion)
{
    // `taken` is the space asked for and held; a record that gives no amount keeps all it has.
    struct Case {
        int64_t space, amount, asked, taken, amountTaken, spaceLeft;
    };
    for (const Case& c : {Case{4, 40, 2, 2, 20, 2},
                          {4, 41, 9, 4, 41, 0},
                          {2, 5, 1, 1, 2, 1},
                          {2, 7, 1, 1, 4, 1},
                          {5, 1, 1, 1, 0, 4},
                          {3, 0, 2, 2, 0, 3},
                          {3, 9, 0, 0, 0, 3}}) {
        DroppableItemCargoData record{nullptr, c.space, c.amount};
        // Starts at a value no case expects, so a call that fails to set it is caught even where
        // the answer is 0.
        int64_t taken = -1;
        EXPECT_EQ(record.TakeByCargoSpace(c.asked, taken), c.amountTaken) << c.space << "/" << c.amount;
        EXPECT_EQ(taken, c.taken);
        // The call also shrinks the record itself: 4 spaces with 40, asked for 2, leaves 2 spaces
        // with 20.
        EXPECT_EQ(record, (DroppableItemCargoData{nullptr, c.spaceLeft, c.amount - c.amountTaken}));
    }
}

// Three sessions on one save: fill the hold and quit, bank it and die, then visit the nest again.
// The total has to stay 20 all the way, neither lost on the quit nor paid twice after the death.
TEST_F(Cargo, AFullHoldSurvivesAQuitAndIsPaidOnceEvenAfterAKill)
{
    Start([](Player& player) {
        player.HuntUntilCargoFull("Snail Zone");
        player.Advance(0.5);
        EXPECT_EQ(player.Reads("Cargo Bar/Capacity"), "Cargo full!");
        player.Screenshot("cargo_full");
    });
    Start([](Player& player) {
        // The crab may have woken in the nest, which then has already paid.
        EXPECT_EQ(CarriedMeat() + Meat()->CurrencyInAccount(), 20);
        player.WalkTo("Nest");
        player.Advance(0.3);
        player.Screenshot("cargo_banked");
        EXPECT_EQ(Meat()->CurrencyInAccount(), 20);
        EXPECT_EQ(player.Reads("Cargo Bar/Capacity"), "Cargo (0/20)");
        EXPECT_TRUE(std::filesystem::exists(SaveSystem::GetBackupPath()));
        EXPECT_EQ(Audio::TimesPlayed("deposit"), 1);
        player.Kill();
    });
    Start([](Player& player) {
        player.WalkTo("Nest");
        EXPECT_EQ(Meat()->CurrencyInAccount(), 20);
        EXPECT_TRUE(Hold().IsStorageEmpty());
        // An empty hold banks nothing, so it makes no sound.
        EXPECT_EQ(Audio::TimesPlayed("deposit"), 0);
    });
}

TEST_F(Cargo, WhatDoesNotFitStaysOnTheGroundAndShakesTheBarAtMostEveryTwoSeconds)
{
    Start([](Player& player) {
        Teleport(player, OpenSand);
        int timesFull = 0;
        Hold().CargoFullEvent.Subscribe(Owner::Process(), [&] { ++timesFull; });
        PickUpMeat(17, 17);
        // The first pickup leaves 3 of 20 spaces free, so this one gives up 3 of its 5 spaces and
        // 50 * 3 / 5 = 30 of its meat. The hold then has 17 + 30 = 47, and 20 stay on the ground.
        const Ref<BaseCollectible> rest = PickUpMeat(50, 5);
        EXPECT_EQ(CarriedMeat(), 47);
        EXPECT_FALSE(rest->IsCollected);
        EXPECT_EQ(rest->Value, 20);

        const Ref<Transform> shaker = SceneObject::Find("Cargo Bar/Canvas/Body/Wide Drop/Hold/Shaker")->GetTransform();
        // The tries fall at about 0, 1.1 and 2.2 seconds. The second comes within two seconds of
        // the first shake and is ignored; the third is late enough to shake again.
        for (const bool shakes : {true, false, true}) {
            Hold().CollectCollectible(rest);
            EXPECT_EQ(Tween::IsTweening(shaker), shakes);
            player.Advance(1.1);
        }
        // The event marks the moment the hold becomes full. The three refused tries on a hold that
        // is already full must not raise it again.
        EXPECT_EQ(timesFull, 1);

        // A pickup that needs no space gets in even when the hold is full: 47 + 1203 = 1250, shown
        // shortened as 1.25K.
        PickUpMeat(1203, 0);
        player.Step(2);
        EXPECT_EQ(player.Reads("Cargo Bar/Rows"), "1.25K");
    });
}

TEST_F(Cargo, BotsTakeTheNewestFirstAndNoSpaceIsLeftBehind)
{
    Start([](Player& player) {
        Teleport(player, OpenSand);
        PickUpMeat(40, 4);
        PickUpMeat(60, 6);
        // The later record of 6 spaces goes whole. The 2 spaces still wanted come from the older
        // one, which gives 40 * 2 / 4 = 20 and keeps 2 spaces with 20.
        EXPECT_EQ(Hold().DropItemsBySize(8), (std::vector<DroppableItemCargoData>{{Meat(), 6, 60}, {Meat(), 2, 20}}));
        EXPECT_EQ(Hold().CurrentStorage(), 2);
        EXPECT_EQ(CarriedMeat(), 20);

        // Worth nothing, yet it takes space: that goes with the last of its kind.
        PickUpMeat(0, 3);
        // Asks for more than is there. One record comes back, for the meat that has worth, and the
        // 3 worthless spaces must be gone with it.
        EXPECT_EQ(Count(Hold().DropItemsBySize(20)), 1);
        EXPECT_TRUE(Hold().IsStorageEmpty());

        // Now there is only worthless cargo, with no amount to pay out, and the nest still has to
        // free its space.
        PickUpMeat(0, 3);
        player.WalkTo("Nest");
        EXPECT_TRUE(Hold().IsStorageEmpty());
    });
}

TEST_F(Cargo, ClearingKeepsWhatOutlastsTheOccasion)
{
    Start([](Player& player) {
        Teleport(player, OpenSand);
        const Ref<Currency> starfish = Assets::Load<Currency>("Starfish Currency");
        const Ref<MainQuestItem> bottle = Assets::Load<MainQuestItem>("Sun Crown Bottle");
        const Ref<QuestCurrency> shells = Assets::Load<QuestCurrency>("Lost Shell Currency");
        int emptied = 0;
        bool seenBeforeRemoval = false;
        // Listeners are told when the space already reads 0 but the amounts are still listed, so
        // they can still see what the hold had in it.
        Hold().CargoEmptiedEvent.Subscribe(&Hold(), [&] {
            ++emptied;
            seenBeforeRemoval = Hold().CurrentStorage() == 0 && Hold().CollectibleItemDataToAmount.contains(Meat());
        });

        // A death without the revive keeps what lasts till the base; banking keeps only what is put down by hand.
        struct Case {
            bool includePersistantTillBase, keepsStarfish;
            int emptied;
        };
        for (const Case& c : {Case{false, true, 0}, {true, false, 1}}) {
            emptied = 0;
            PickUpMeat(10, 2);
            // Written straight into the maps, so these items have no space record. Only the meat
            // counts towards the storage, and the clearing has to treat each kind by its own rule.
            Hold().CollectibleItemDataToAmount[starfish] = 3;
            Hold().CollectibleItemDataToAmount[bottle] = 1;
            Hold().QuestItemDataToAmount[shells] = 2;
            Hold().ClearStorage(c.includePersistantTillBase);
            EXPECT_EQ(emptied, c.emptied);
            // The flag can only be set by the event, so it must stay false in the case where no
            // event is due.
            EXPECT_EQ(seenBeforeRemoval, c.emptied == 1);
            EXPECT_FALSE(Hold().CollectibleItemDataToAmount.contains(Meat()));
            EXPECT_EQ(Hold().CollectibleItemDataToAmount.contains(starfish), c.keepsStarfish);
            EXPECT_TRUE(Hold().CollectibleItemDataToAmount.contains(bottle));
            EXPECT_TRUE(Hold().QuestItemDataToAmount.contains(shells));
            EXPECT_TRUE(Hold().DroppableItemCargoDatas().empty());
            EXPECT_EQ(Hold().CurrentStorage(), 0);
            seenBeforeRemoval = false;
        }
        // Both survive even the full clearing, so they have to be taken out one by one to leave
        // the hold empty.
        Hold().CollectibleItemDataToAmount.erase(bottle);
        Hold().RemoveQuestItem(shells);
    });
}

TEST_F(Cargo, AFullHoldSaysSoWhenTheCrabTakesOnACreatureAndBreathesOnceItHasLanded)
{
    Start([](Player& player) {
        Teleport(player, OpenSand);
        PickUpMeat(20, 20);
        ASSERT_TRUE(Hold().IsStorageFull());
        const Ref<SceneObject> note =
            SceneObject::Find("Cargo Bar")->GetTransform()->FindDescendant("No Space")->GetSceneObject();
        ASSERT_TRUE(player.HuntUntil("Snail Zone", [note] { return note->IsActiveSelf(); }, 30));
        // A hold of 20 is past the size at which the note suggests a bigger one.
        EXPECT_EQ(note->GetComponent<Text>()->GetText(), LocalizedString("world/no_space").Get());

        // Scaled in and moved to its place within half a second; it breathes from 0.3 s after that.
        const Ref<Transform> rect = note->GetTransform();
        player.Advance(0.5);
        const float resting = rect->LocalScale().x;
        // This lands at 0.7 seconds, after the note has settled and before the breathing sets in
        // at 0.8, so the scale must not have moved.
        player.Advance(0.2);
        EXPECT_NEAR(rect->LocalScale().x, resting, 0.001f);
        float largest = 0;
        // Keeps the largest scale over 40 frames, because the frame on which a breath peaks is not
        // known beforehand. It has to pass the resting size by more than 4 percent.
        for (int frame = 0; frame < 40; ++frame) {
            player.Step();
            largest = std::max(largest, rect->LocalScale().x);
        }
        EXPECT_GT(largest, resting * 1.04f);
        player.Screenshot("no_space");

        // Empties all 20 spaces, after which the note has no reason to stay and must be gone
        // within half a second.
        Hold().DropItemsBySize(20);
        player.Advance(0.5);
        EXPECT_FALSE(note->IsActiveSelf());
    });
}

TEST_F(Cargo, AFullHoldWarnsOnceForTheCreaturesAtHandAndAgainOnlyForANewOne)
{
    Start([](Player& player) {
        Teleport(player, OpenSand);
        PickUpMeat(20, 20);
        ASSERT_TRUE(Hold().IsStorageFull());
        const Ref<SceneObject> note =
            SceneObject::Find("Cargo Bar")->GetTransform()->FindDescendant("No Space")->GetSceneObject();
        const Ref<PlayerAttackController> claw = LevelController::Instance->PlayerAttackController;
        const Ref<EnemySpawnZone> zone =
            InstantiateYaml("{name: Zone, id: test_zone, position: [0, 0, 10], EnemySpawnZone: {}}")
                ->GetComponent<EnemySpawnZone>();
        const auto boarAt = [&](Vec3 offset) {
            const Ref<EnemyEntity> boar = zone->SpawnEntityInProperPlace(Assets::Load<ObjectPoolKey>("Boar Pool"));
            // With its brain off the boar stays where it is put, so the claw's list of targets
            // changes only when the test wants it to.
            boar->GetComponent<EnemyBrain>()->SetEnabled(false);
            boar->GetTransform()->SetPosition(claw->GetTransform()->Position() + offset);
            return boar;
        };
        int shown = 0;
        SceneObject::Find("Cargo Bar")->GetComponent<CargoCapacityUI>()->OnNoTextAnimationShown.Subscribe(claw, [&] {
            ++shown;
        });

        const Ref<EnemyEntity> first = boarAt({1, 0, 0}), second = boarAt({-1, 0, 0});
        ASSERT_TRUE(player.StepUntil([&] { return note->IsActiveSelf(); }, 3));
        // Both boars must already be known to the claw. One that was noticed later would count as
        // new and bring up a second note.
        ASSERT_TRUE(Contains(claw->EnemyTargets, first) && Contains(claw->EnemyTargets, second));
        ASSERT_TRUE(player.StepUntil([&] { return !note->IsActiveSelf(); }, 5));

        // Turning between the two it was already told about brings nothing back.
        for (const Ref<EnemyEntity>& target : {second, first, second}) {
            claw->SetCurrentTarget(target);
            player.Advance(0.3);
        }
        EXPECT_FALSE(note->IsActiveSelf());
        // The count also catches a note that came up and went away again between two looks at it.
        EXPECT_EQ(shown, 1);

        const Ref<EnemyEntity> third = boarAt({0, 0, 1});
        // Time for the claw to notice the newcomer; it has to be in the target list before it is
        // made the current target.
        player.Advance(0.2);
        ASSERT_TRUE(Contains(claw->EnemyTargets, third));
        claw->SetCurrentTarget(third);
        player.Step();
        EXPECT_TRUE(note->IsActiveSelf());
        EXPECT_EQ(shown, 2);
    });
}

TEST_F(Cargo, ADamagedRecordGivesWhatCanBeRead)
{
    // Each row pairs a saved record with the space that should be read from it. Broken text gives
    // nothing, and neither do space records without a list of amounts. In the last row the unknown
    // item is skipped in both lists, and the space is added up from the records that remain, 3,
    // instead of taken from the stored 9.
    const std::pair<const char*, int> cases[] = {
        {"{broken", 0},
        {R"({"DroppableItemToAmount":[{"Name":"Meat Currency","Amount":9,"CargoSpace":3}]})", 0},
        {R"({"CollectibleItemToAmount":[{"Name":"Gone","Amount":5},{"Name":"Meat Currency","Amount":12}],"CargoSpace":9,
            "DroppableItemToAmount":[{"Name":"Gone","CargoSpace":4},{"Name":"Meat Currency","Amount":12,"CargoSpace":3}]})",
         3}};
    Start([&](Player&) {
        for (const auto& [record, space] : cases) {
            SaveSystem::SetString("CargoStorageSaveKey", record);
            Hold().LoadData();
            EXPECT_EQ(Hold().CurrentStorage(), space) << record;
            // The readable meat is 12 on 3 spaces, 4 for each space, so the same formula gives 0
            // for the two rows that yield nothing.
            EXPECT_EQ(CarriedMeat(), 4 * space) << record;
        }
        // Saves what the last row left in the hold. The unknown item and the total of 9 must not
        // find their way back into the record.
        Hold().SaveData();
        EXPECT_EQ(SaveSystem::GetString("CargoStorageSaveKey"),
                  R"({"CollectibleItemToAmount":[{"Name":"Meat Currency","Amount":12}],)"
                  R"("QuestCollectibleItemToAmount":[],)"
                  R"("DroppableItemToAmount":[{"Name":"Meat Currency","Amount":12,"CargoSpace":3}],"CargoSpace":3})");
    });
}

TEST_F(Cargo, ANestHealsInASecondAndAHealingPoolByDegrees)
{
    Start([](Player& player) {
        const Ref<HealthComponent> health = LevelController::Instance->PlayerEntity->Health();
        Teleport(player, OpenSand);
        player.Advance(1.1);
        health->DecreaseHealth(90);
        Teleport(player, {0, 0, 33});
        // Half way through the nest's second the crab must be partly healed, so a nest that heals
        // at one stroke fails here just as a slow one does.
        player.Advance(0.5);
        EXPECT_NEAR(health->Health, 42, 5);
        player.Advance(0.6);
        EXPECT_EQ(health->Health, health->MaxHealth);
        // Resting at the second nest makes it the last used one but leaves the default as it was.
        EXPECT_EQ(PlayerBaseOperations::Instance->GetLastUsedPlayerBaseOrDefault()->Name(), "Nest 2");
        EXPECT_EQ(PlayerBaseOperations::Instance->DefaultPlayerBase()->Name(), "Nest");

        // The crab is moved before it is hurt, so the two seconds of healing are all spent in the
        // pool.
        Teleport(player, SceneObject::Find("Healing Pool 2")->GetTransform()->Position());
        health->DecreaseHealth(90);
        player.Advance(2);
        EXPECT_NEAR(health->Health, 50, 5);
    });
}

TEST_F(Cargo, TheLastPoolOfTheCoastStillMattersToTheCrabThatReachesIt)
{
    // The health tier a crab has by the end of the coast: some six thousand points.
    Seed("PlayerHealth", "43");
    Start([](Player& player) {
        const Ref<HealthComponent> health = LevelController::Instance->PlayerEntity->Health();
        // Makes sure the seeded tier took effect. With little health, a quarter of it would be
        // reached by even a weak pool and the test would prove nothing.
        ASSERT_GT(health->MaxHealth, 5000);
        const Ref<SceneObject> pool = SceneObject::Find("Healing Pool 10");
        ASSERT_TRUE(pool);
        Teleport(player, pool->GetTransform()->Position());
        // Leaves exactly 100 points. With a maximum of 6000 the crab must pass 1500 within five
        // seconds, which takes more than 280 points a second.
        health->DecreaseHealth(health->MaxHealth - 100);
        player.Advance(5);
        EXPECT_GT(health->Health, health->MaxHealth / 4);
    });
}

TEST_F(Cargo, AnEnemysDropPanelListsOnlyItsSureDropsAndSaysWhenItsSlotsRunOut)
{
    Start([](Player& player) {
        // The pen does not fill itself, so the snail spawned below is the one under test.
        InstantiateYaml(R"(
name: Pen
prefab: prey_zone
position: [0, 0, 8]
PreyZone: {m_RegularObjectPoolKey: Snail Pool, m_SkipAutoSpawn: true})");
        const Ref<EnemyEntity> snail = SceneObject::Find("Pen")->GetComponent<PreyZone>()->SpawnEntityInProperPlace(
            Assets::Load<ObjectPoolKey>("Snail Pool"));
        const Ref<EnemyKillRewardBehaviour> rewards = snail->KillRewardBehaviour;
        const Ref<DroppableItemUI> panel = snail->GetComponent<DroppableItemUI>();
        // Builds an entry through the same reader as the game's data. The doubled braces are fmt's
        // way to write single ones, so "Amount: 9" becomes {Currency: Meat Currency, Amount: 9}.
        const auto entry = [](std::string_view fields) {
            return ReadAs<DroppableItemContainer>(Node::Parse(fmt::format("{{Currency: Meat Currency, {}}}", fields)));
        };
        // Gives the texts of the slots that are switched on, in slot order. Inactive ones are
        // searched too and then passed over one by one.
        const auto shown = [&] {
            std::vector<std::string> amounts;
            for (const Ref<OverHeadStatItem>& slot :
                 snail->GetComponentsInChildren<OverHeadStatItem>(Inactive::Include))
                if (slot->GetSceneObject()->IsActiveSelf())
                    amounts.push_back(slot->GetComponentInChildren<Text>()->GetText());
            return amounts;
        };
        // The amounts run from 1 up to count, so the text of a slot tells which entry it shows.
        const auto certain = [&](int count) {
            std::vector<DroppableItemContainer> list;
            for (int amount = 1; amount <= count; ++amount)
                list.push_back(entry(fmt::format("Amount: {}", amount)));
            return list;
        };

        // The panel has six slots. A chance-based entry is left out, also as the extra one.
        struct Case {
            std::vector<DroppableItemContainer> list;
            std::optional<DroppableItemContainer> extra;
            std::vector<std::string> expected;
        };
        std::vector<DroppableItemContainer> withChance = certain(3);
        // Put between 1 and 2, so that the expected 1, 2, 3 also shows that a skipped entry leaves
        // no empty slot behind.
        withChance.insert(withChance.begin() + 1, entry("Amount: 50, m_UseProbability: true, m_Probability: 0.5"));
        for (const Case& c :
             {Case{withChance, {}, {"1", "2", "3"}}, Case{certain(8), {}, {"1", "2", "3", "4", "5", "6"}},
              Case{certain(2), entry("Amount: 9"), {"1", "2", "9"}},
              Case{certain(2), entry("Amount: 9, m_UseProbability: true"), {"1", "2"}}}) {
            // The list is replaced first, since setting the extra entry is what redraws the panel.
            // An empty container stands for no extra and also clears the one from the case before.
            rewards->DroppableItemList() = c.list;
            rewards->SetExtraDroppableItem(c.extra.value_or(DroppableItemContainer{}));
            EXPECT_EQ(shown(), c.expected) << Count(c.list);
        }

        // Slots all taken by sure drops leave none for the extra one.
        player.ExpectError("does not have enough UI items to display all droppable items.");
        rewards->DroppableItemList() = certain(6);
        rewards->SetExtraDroppableItem(entry("Amount: 9"));
        EXPECT_EQ(player.Logged(LogLevel::Error, "does not have enough UI items"), 1);
        EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
        // Each redraw that lacks room reports it again, so the count goes from 1 to 2.
        panel->UpdateDroppableUI();
        EXPECT_EQ(player.Logged(LogLevel::Error, "does not have enough UI items"), 2);

        // Once the snail is dead its loot lies on the sand and the panel is empty; the next spawn fills it again.
        rewards->DroppableItemList() = certain(2);
        rewards->SetExtraDroppableItem(DroppableItemContainer{});
        // Far more damage than a snail can survive, so a single hit kills it.
        snail->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        player.Advance(0.1f);
        EXPECT_TRUE(snail->IsDead);
        EXPECT_TRUE(shown().empty());
        // The same snail is used again, and its two entries must come back without the list being
        // set anew.
        snail->SetAsSpawned(nullptr);
        EXPECT_EQ(Count(shown()), 2);
    });
}

} // namespace
} // namespace Pelanor
