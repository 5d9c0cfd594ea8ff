#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "game/Prelude.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {
namespace {

class WeaponPackTest : public EngineTest {
protected:
    static Ref<Text> Banner()
    {
        return SceneObject::Find("Weapon Sample Screen/Weapon Pack")
            ->GetTransform()
            ->FindDescendant("Banner")
            ->GetComponent<Text>();
    }
    /// Of the glyph's top left corner, and its top-left tint's alpha.
    static std::pair<float, float> Letter(int index)
    {
        const TextInfo::Glyph& glyph = Banner()->Info().glyphs.at(index);
        return {glyph.corners[1].y, glyph.tints[1].a};
    }
};

TEST_F(WeaponPackTest, TheTitleLettersHopOneAfterAnotherAndComeBackToRest)
{
    Scenes::LoadNow("Gallery");
    Advance(1);
    Tap("Open Weapon Sample");
    Step();
    std::vector<float> rest;
    for (int i = 0; i < 8; ++i)
        rest.push_back(Letter(i).first);

    // The pop starts 0.3 s in; a tenth later the first letters are up and the eighth has not set off.
    Advance(0.4);
    Screenshot("weapon-pack-title");
    EXPECT_GT(Letter(0).first, rest[0] + 3);
    EXPECT_GT(Letter(1).first, rest[1] + 3);
    EXPECT_NEAR(Letter(7).first, rest[7], 0.01f);
    EXPECT_EQ(Letter(0).second, 1);

    // The space of "NEW WEAPON!" takes its turn: the W after it sets off 0.2 s into the pop, not 0.15 s.
    Advance(0.03);
    EXPECT_GT(Letter(2).first, rest[2] + 3);
    EXPECT_NEAR(Letter(3).first, rest[3], 0.01f);

    // Each hop lasts 0.3 s: half a second into the pop the first letters are back and the eighth is up.
    Advance(0.37);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Letter(i).first, rest[i], 0.01f) << i;
    EXPECT_GT(Letter(7).first, rest[7] + 3);
}

} // namespace
} // namespace Pelanor
