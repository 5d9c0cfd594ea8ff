/*
 * Raises floating words and numbers over creatures in an arena and checks on the screen that they
 * can be read. The main method is to collect the screen rectangles of what is showing and to
 * expect that no two of a set overlap, sometimes once and sometimes over a run of frames. Further
 * checks cover the font that a language change brings, quest markers that give way to drops, the
 * sway of a jelly's crown and the switch for enemy outlines. Most overlap tests also require a
 * minimum of visible words, because an empty set would pass.
 */
#include "engine/render/model/Model.h"
#include "engine/text/FloatingText.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/ui/feedback/DamageNumberController.h"
#include "game/ui/feedback/HudCover.h"
#include "game/ui/motion/WorldMotion.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

// Leaves out texts whose object or one of its parents is inactive, so the size of the result is
// the number of texts in use at the moment.
std::vector<Ref<FloatingText>> Shown()
{
    std::vector<Ref<FloatingText>> shown;
    for (const Ref<FloatingText>& text : FindComponents<FloatingText>())
        if (text->GetSceneObject()->IsActiveInHierarchy())
            shown.push_back(text);
    return shown;
}

// Uses the label's rectangle on the screen, where texts at different depths in the world can still
// cover each other.
Rect ScreenRectOf(const Ref<FloatingText>& text) { return RectOf(text->Label())->ScreenRect(); }

TEST_F(EnemyTest, CombatWordsFloatClearOfTheNumbers)
{
    StartInArena([](Player& player) {
        const auto snail = Spawn(player, AddZone({0, 0, 0}), "Snail");
        PutCrab(player, {0, 0, -3});
        player.Advance(0.5);
        const Ref<DamageNumberController> numbers = DamageNumberController::Instance;
        const Ref<Transform> overhead = snail->GetTransform()->FindDescendant("Overhead");
        numbers->ShowEnemyDamageNumber(12, overhead);
        numbers->ShowEnemyCriticalDamageNumber(30, overhead);
        numbers->ShowSlowed(overhead);
        // The stun word is anchored to another part of the snail than the slow word, yet the two
        // are expected to stack further down.
        numbers->ShowStunned(snail->GetTransform()->FindDescendant("Stun Stars"));
        numbers->ShowDodge(Crab().GetTransform());
        player.Advance(0.35);
        player.Screenshot("combat_words");
        const std::vector<Ref<FloatingText>> shown = Shown();
        // One text for each of the five calls above: two numbers and three words.
        ASSERT_EQ(shown.size(), 5u);
        // Matches a part of the text, so "STUN" also finds a longer word that contains it. The
        // result is null if nothing matches.
        const auto find = [&](std::string_view word) {
            for (const Ref<FloatingText>& text : shown)
                if (text->Label()->GetText().find(word) != std::string::npos)
                    return text;
            return Ref<FloatingText>();
        };
        const Ref<FloatingText> stunned = find("STUN");
        ASSERT_TRUE(stunned);
        for (const Ref<FloatingText>& text : shown)
            for (const Ref<FloatingText>& word : {stunned, find("SLOW")})
                if (text != word && text != find("DODGE") && text->ShowNumber)
                    EXPECT_FALSE(ScreenRectOf(word).Overlaps(ScreenRectOf(text))) << text->Label()->GetText();
        // The two words stack, a line apart.
        const Rect slowed = ScreenRectOf(find("SLOW"));
        // The centres must be more than 0.4 of a word's height apart: for a word 50 high that
        // means over 20.
        EXPECT_GT(std::abs(ScreenRectOf(stunned).Center().y - slowed.Center().y), slowed.height * 0.4f);
        for (const Ref<FloatingText>& text : shown)
            EXPECT_EQ(text->Label()->GetFont()->Name(), "display");
        // Lets the first five texts run out, so that the single number raised next is the only one
        // found.
        player.Advance(1.5);

        // In another language the numbers take the font that has its letters.
        Localization::Select(*Localization::FindLocale("de"));
        // Raised after the language has been chosen, because the check is about the font a new
        // number gets. The font and its material have to change together.
        numbers->ShowEnemyDamageNumber(7, overhead);
        player.Advance(0.2);
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown().front()->Label()->GetFont()->Name(), "reading");
        EXPECT_EQ(Shown().front()->Label()->GetMaterial()->Name(), "Damage Number Face Fallback");
    });
}

TEST_F(EnemyTest, TheNumbersOfOneSwingAndAKillsExperienceRiseWithoutRunningTogether)
{
    StartInArena([](Player& player) {
        // The two snails stand 0.6 apart, close enough for their numbers to compete for the same
        // space.
        const auto left = Spawn(player, AddZone({-0.3f, 0, 0}), "Snail");
        const auto right = Spawn(player, AddZone({0.3f, 0, 0}), "Snail");
        PutCrab(player, {0, 0, -3});
        player.Advance(0.5);
        // One swing strikes both and kills one, which pays its experience; the next blow follows at the other.
        ASSERT_TRUE(Hit(left, 99));
        ASSERT_TRUE(Hit(right, 1));
        std::size_t most = 0;
        // Sixteen frames of 0.08 follow the texts for about 1.3 seconds, since words that start
        // apart may still run together as they rise.
        for (int frame = 0; frame < 16; ++frame) {
            // The second blow lands 0.4 seconds after the first two, while their numbers may still
            // be rising.
            if (frame == 5)
                ASSERT_TRUE(Hit(right, 1));
            std::vector<std::pair<std::string, Rect>> words;
            for (const Ref<FloatingText>& text : Shown())
                if (text->Label()->Surface.tint.a > 0.5f)
                    words.emplace_back(text->Label()->GetText(), HudCover::WordBox(*text->Label()));
            // The experience text is a component of its own and is not among the floating texts,
            // so it is gathered separately and named by hand for the failure message.
            for (const Ref<FloatingTextSpace>& space : FindComponents<FloatingTextSpace>())
                if (space->GetSceneObject()->IsActiveInHierarchy())
                    words.emplace_back("experience", HudCover::WordBox(*space->GetComponent<Text>()));
            // Keeps the largest number of words seen in one frame. Without it the test would pass
            // if nothing were ever shown.
            most = std::max(most, words.size());
            // Starting the inner loop at a + 1 compares each pair once and no word with itself:
            // three words give three pairs.
            for (std::size_t a = 0; a < words.size(); ++a)
                for (std::size_t b = a + 1; b < words.size(); ++b)
                    EXPECT_FALSE(words[a].second.Overlaps(words[b].second))
                        << words[a].first << " on " << words[b].first << " at frame " << frame;
            if (frame == 6)
                player.Screenshot("numbers_apart");
            player.Advance(0.08);
        }
        EXPECT_GE(most, 3u) << "two numbers and the experience at once";
    });
}

/// What a creature shows over its head as it stands on the screen: its quest marker and its drops.
std::vector<std::pair<std::string, Rect>> WordsOverHeads(std::span<const Ref<EnemyEntity>> pack)
{
    std::vector<std::pair<std::string, Rect>> shown;
    for (std::size_t i = 0; i < pack.size(); ++i) {
        const Ref<Transform> overhead = pack[i]->GetTransform()->FindDescendant("Overhead");
        const Ref<Transform> marker = overhead->FindDescendant("Quest Marker");
        // A marker gives way by fading, so it counts as shown only when it is almost fully opaque.
        // One that is still fading is ignored, as are drops in the same state below.
        if (marker->GetComponent<CanvasGroup>()->Alpha() > 0.95f)
            shown.emplace_back(fmt::format("marker {}", i), RectOf(marker)->ScreenRect());
        const Ref<Transform> drops = overhead->FindDescendant("Drops");
        // Each visible drop gets its own rectangle, so the gaps between drops stay free. The index
        // in the name tells whose it is: "drop 1" belongs to the second creature of the pack.
        if (drops->GetComponent<CanvasGroup>()->Alpha() > 0.95f)
            for (const Transform* drop : drops->ChildSpan())
                if (drop->IsActiveInHierarchy())
                    shown.emplace_back(fmt::format("drop {}", i), RectOf(drop)->ScreenRect());
    }
    return shown;
}

TEST_F(EnemyTest, TheQuestMarkersOfAPackGiveWayWhereTheyWouldRunIntoTheirNeighboursWords)
{
    StartInArena([](Player& player) {
        // One just behind the other: the front one's marker stands where the back one's drops are shown.
        const std::vector<Ref<EnemyEntity>> pack{Spawn(player, AddZone({0, 0, 0}), "Snail"),
                                                 Spawn(player, AddZone({0, 0, 1}), "Snail")};
        PutCrab(player, {0, 0, -3.5f});
        for (const Ref<EnemyEntity>& snail : pack)
            snail->ShowQuestTargetIndicator(true);
        // Gives the markers and drops time to finish fading before their alpha is read.
        player.Advance(0.8);
        player.Screenshot("quest_markers_of_a_pack");
        const auto shown = WordsOverHeads(pack);
        // Hiding every marker would also avoid all overlaps, so at least one has to remain.
        EXPECT_TRUE(std::ranges::any_of(shown, [](const auto& word) { return word.first.starts_with("marker"); }))
            << "the pack is still marked";
        // The pairs include a creature's own marker and drops, not just those of its neighbour.
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a].second.Overlaps(shown[b].second)) << shown[a].first << " on " << shown[b].first;
    });
}

TEST_F(EnemyTest, AJellysCrownSwaysAndSettlesBackWhenStilled)
{
    StartInArena(
        [](Player& player) {
            const auto jelly = Spawn(player, AddZone({0, 0, 0}), "Aurora Jelly");
            const Ref<Transform> crown = jelly->GetTransform()->FindDescendant("Crown");
            ASSERT_TRUE(crown);
            const Ref<BoneWobble> wobble = crown->GetComponent<BoneWobble>();
            // As authored.
            const Vec3 position(0);
            const Quat rotation(1, 0, 0, 0);
            // The largest distance over 30 steps of 0.05 is kept, because a single look could
            // catch the crown just as it swings through its resting place.
            float furthest = 0;
            for (int frame = 0; frame < 30; ++frame) {
                player.Advance(0.05);
                furthest = std::max(furthest, Math::Length(crown->LocalPosition() - position));
            }
            EXPECT_GT(furthest, 0.02f);
            // Switching the component off has to put the crown back at once. The position and
            // rotation are compared exactly and with no time advanced, so a small remaining offset
            // fails.
            wobble->SetEnabled(false);
            EXPECT_EQ(crown->LocalPosition(), position);
            EXPECT_EQ(crown->LocalRotation(), rotation);
        },
        "Land", ChapterId::Chapter2);
}

TEST_F(EnemyTest, TheOutlineSwitchReachesEveryEnemyAndNothingElse)
{
    StartInArena([](Player& player) {
        const auto snail = Spawn(player, AddZone({0, 0, 0}), "Snail");
        const auto urchin = Spawn(player, AddZone({3, 0, 0}), "Urchin");
        // The switch sits on the snail's object, yet the urchin is expected to follow it too, so
        // its reach goes beyond its own object.
        const Ref<FindShaderMaterials> outlines = snail->GetSceneObject()->AddComponent<FindShaderMaterials>();
        EXPECT_EQ(FindShaderMaterials::Instance, outlines);
        outlines->SetAsActive(false);
        EXPECT_GT(outlines->FoundCount(), 1);
        const auto outlined = [](const Ref<Component>& owner) {
            const Ref<Model> renderer = owner->GetComponentInChildren<Model>();
            // The fallback of -1 tells a model that was never touched from one whose outline was
            // set to 0 (off) or 1 (on). That is how the crab is shown to be left out.
            return renderer->Overrides.GetFloat("_OutlineEnabled", -1);
        };
        EXPECT_EQ(outlined(snail), 0);
        EXPECT_EQ(outlined(urchin), 0);
        EXPECT_EQ(outlined(Crab().GetTransform()), -1) << "the crab is not an enemy";
        outlines->SetAsActive(true);
        EXPECT_EQ(outlined(urchin), 1);
        EXPECT_TRUE(outlines->EnableOutline());
    });
}

} // namespace
} // namespace Pelanor
