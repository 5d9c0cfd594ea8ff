/*
 * Exercises the path from YAML text to live objects: parsing, references between assets, prefab
 * merging, additions from other files, and the content check. Small registered types stand in for
 * game classes, and the fixture adds the soup and plate files that later files extend. What gets
 * enabled, and in which order, is read from a shared trace, which a recipe writes to and TakeTrace
 * returns. Broken files are added in memory by the tests that need them.
 */
#include "engine/content/Register.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace CoreTests {
namespace {

// The values are 0, 10, 11 and 26: Sweet follows on from Salty, and Both is 10 | 16, as the shift
// binds tighter than the or.
ENGINE_ENUM(Flavour, Plain, Salty = 10, Sweet, Both = Salty | 1 << 4);

class Recipe : public Asset {
    ENGINE_TYPE(Recipe, Asset)

public:
    // It records the size of the needed recipe, not its own. The trace thus shows whether that
    // recipe's fields were already filled in when this one was enabled.
    void OnEnable() override { g_Trace.push_back(fmt::format("{}({})", Name(), Needs ? Needs->Size : 0)); }
    void Validate(Problems& problems) const override
    {
        if (Size < 0)
            problems.Error("a negative size");
    }

    int Size = 0;
    OptionalRef<Recipe> Needs;
    // This names an asset without loading it; Load does that on demand. Needs, in contrast, is
    // loaded along with its owner.
    AssetKey<Recipe> Later;
    OptionalPrefab<> Dish;
    std::vector<std::string> Steps;
};

// Being abstract, it cannot be created itself. A file picks a concrete type with a tag such as
// !Nuts.
class Topping : public Serializable {
    ENGINE_TYPE(Topping, Serializable)

public:
    virtual int Weight() const = 0;
};

class Nuts : public Topping {
    ENGINE_TYPE(Nuts, Topping)

public:
    int Weight() const override { return Count; }
    int Count = 1;
    // A reference to a transform from an object that is no component. Cloning has to redirect it
    // as well, or a copy would point into the prefab.
    OptionalRef<Transform> Spot;
};

class Plate : public Component {
    ENGINE_TYPE(Plate, Component)

public:
    // Fields a file leaves out keep these defaults, so a portion with just a tint weighs 5 grams.
    struct Portion {
        float Grams = 5;
        Color Tint;
        FIELDS(Grams, Tint)
    };

    // A plain Ref is required: the check reports it when unset, unless the prefab is marked
    // partial.
    Ref<Recipe> Main;
    // The map keeps the order of the file, here Sweet before Plain, not that of the enum's values.
    OrderedMap<Flavour, Portion> Portions;
    std::shared_ptr<Topping> Top;
    std::vector<Ref<SceneObject>> Sides;
};

REGISTER(Recipe, Size, Needs, Later, Dish, Steps);
REGISTER(Topping);
REGISTER(Nuts, Count, Spot);
REGISTER(Plate, Main, Portions, Top, Sides);

class Loader : public EngineTest {
protected:
    Loader()
    {
        Content::AddFile("t/Soup.yaml", "{asset: Recipe, Size: 3, Steps: [boil]}");
        Content::AddFile("t/plate.prefab.yaml", R"(
Plate:
  Main: t/Soup
  Portions: {Sweet: {Tint: FF000080}, Plain: {Grams: 2}}
  Top: !Nuts {Count: 4, Spot: Rim}
  Sides: Rim/*
children:
  - {name: Rim, Probe: {}, children: [{name: "Pea {i}", repeat: 2, step: [1, 0, 0]}]}
  - {name: Fork})");
    }
};

TEST(Enums, NamesAndValuesComeFromTheOneDeclaration)
{
    EXPECT_EQ(EnumName(Flavour::Sweet), "Sweet");
    EXPECT_EQ(ParseEnum<Flavour>("Both"), Flavour::Both);
    // A value without a name is printed as its number.
    EXPECT_EQ(EnumName(Flavour{7}), "7");
}

TEST_F(Loader, AssetsAreEnabledOnceAfterThoseTheyNameAndLazyReferencesWait)
{
    Content::AddFile("t/A.yaml", "{asset: Recipe, Needs: t/B, Size: 1, Later: t/C, Dish: t/plate}");
    // The two recipes need each other, so neither can be complete before the other is read.
    Content::AddFile("t/B.yaml", "{asset: Recipe, Needs: t/A, Size: 2}");
    Content::AddFile("t/C.yaml", "{extends: t/B, Size: 9}");

    const Ref<Recipe> recipe = Assets::Load<Recipe>("t/A");
    // B comes first, since A needs it, yet it already sees A's size of 1. Fields are therefore
    // read throughout the cycle before anything in it is enabled. C and Soup are absent because
    // nothing has asked for them.
    EXPECT_EQ(TakeTrace(), "B(1) A(2)");
    EXPECT_EQ(recipe->Needs, Assets::Load<Recipe>("t/B"));
    EXPECT_EQ(recipe->Later.Load()->Size, 9);
    EXPECT_TRUE(recipe->Dish->GetComponentInChildren<Probe>());
    // C inherits its need for A from B and so records A's size of 1, while its own size is 9.
    // Opening the dish loads the plate and with it Soup, which needs nothing and records 0.
    EXPECT_EQ(TakeTrace(), "C(1) Soup(0)");
}

TEST_F(Loader, OverridesMergeIntoANestedPrefabAndClonesOwnTheirValues)
{
    // A tilde removes a component or child, while other values merge field by field. Top is given
    // no tag and so stays Nuts, with its Spot intact.
    Content::AddFile("t/table.prefab.yaml", R"(
prefab: t/plate
Plate: {Portions: {Sweet: {Grams: 7}}, Top: {Count: 6}}
overrides: {Fork: ~, Rim: {Probe: ~, children: [{name: Carrot}]}})");

    const Prefab<Plate> prefab("t/table");
    const Ref<Plate> plate = Instantiate(prefab);
    EXPECT_THAT(plate->Portions.Keys(), testing::ElementsAre(Flavour::Sweet, Flavour::Plain));
    EXPECT_EQ(plate->Portions[Flavour::Sweet].Grams, 7);
    EXPECT_EQ(plate->Portions[Flavour::Sweet].Tint.ToHex(true), "FF000080");
    EXPECT_EQ(plate->Top->Weight(), 6);
    // The clone must own its topping; with a shared one, changing a plate would change the prefab
    // and its other copies.
    EXPECT_NE(plate->Top, prefab->Top);
    EXPECT_EQ(static_cast<Nuts&>(*plate->Top).Spot, plate->GetTransform()->Find("Rim"));
    // Two peas and the added carrot: the wildcard is resolved after the overrides have been
    // merged.
    ASSERT_EQ(plate->Sides.size(), 3u);
    EXPECT_EQ(plate->Sides[1]->GetTransform()->Position().x, 1);
    // Rim is left, as Fork was removed.
    EXPECT_EQ(plate->GetTransform()->ChildCount(), 1);
    EXPECT_FALSE(plate->GetComponentInChildren<Probe>());
}

TEST_F(Loader, AdditionsApplyByOrderThenFileName)
{
    Content::AddFile("t/Hall.scene.yaml", "objects: [{name: Base}]");
    Content::AddFile("t/a.add.yaml", R"(
- {asset: t/Soup, order: 5, append: {Steps: [serve]}}
- {asset: t/Soup, order: -1, append: {Steps: [chop]}}
- {scene: t/Hall, at: Shelf, children: [{name: Jar, Probe: {Other: $Cook}}]})");
    Content::AddFile("t/b.add.yaml", R"(
- {asset: t/Soup, order: 5, append: {Steps: [eat]}}
- {asset: t/Soup, order: -2, append: {Steps: [shop]}}
- {scene: t/Hall, order: 9, children: [{name: Shelf}]}
- {scene: t/Hall, at: Base, set: {id: Cook, Probe: {}}})");

    // Negative orders apply before the file's own content, which supplies boil: -2, -1, the file,
    // then 5 and 5. The tie is settled by file name, a before b.
    EXPECT_THAT(Assets::Load<Recipe>("t/Soup")->Steps, testing::ElementsAre("shop", "chop", "boil", "serve", "eat"));
    Scenes::LoadNow("t/Hall");
    // Jar is placed under Shelf although Shelf comes from an addition with a later order, and its
    // $Cook finds the id that the other file sets on Base.
    EXPECT_EQ(SceneObject::Find("Shelf/Jar")->GetComponent<Probe>()->Other->Name(), "Base");
}

TEST_F(Loader, TheCheckNamesFileLineAndFieldAndEnablesNothing)
{
    // Each text is broken in one way, and the error gives the expected line. Leading newlines in
    // some of them show that lines are really counted. A lazy reference is checked too, as in
    // f.yaml.
    const struct {
        const char *file, *text, *error;
    } cases[] = {
        {"a.yaml", "asset: Recipe\nSteps: [x\n", "a.yaml:3: did not find expected"},
        {"b.yaml", "\nasset: Nonsense", "b.yaml:2: unknown type 'Nonsense'"},
        {"c.yaml", "asset: Recipe\nSise: 1", "c.yaml:2: unknown field 'Sise'"},
        {"d.yaml", "asset: Recipe\nSize: 1.5", "d.yaml:2: Size: expected a whole number"},
        {"e.yaml", "asset: Recipe\nNeeds: Nowhere", "e.yaml:2: Needs: there is no asset 'Nowhere'"},
        {"f.yaml", "asset: Recipe\nLater: Nowhere", "f.yaml:2: there is no asset 'Nowhere'"},
        {"g.yaml", "asset: Recipe\nSize: -1", "g.yaml:1: Recipe: a negative size"},
        {"h.yaml", "extends: bad/h\nasset: Recipe", "h.yaml:1: contains itself"},
        {"i.prefab.yaml", "name: X\nPlate: {}", "i.prefab.yaml:2: Plate.Main: is not set"},
        {"j.prefab.yaml", "\nProbe: {Other: Gone}", "j.prefab.yaml:2: Probe.Other: there is no object 'Gone'"},
        {"k.prefab.yaml", "children: [{prefab: bad/k}]", "k.prefab.yaml:1: contains itself"},
        {"l.prefab.yaml", "Plate: {Main: t/Soup, Top: !Recipe {}}",
         "l.prefab.yaml:1: Plate.Top: 'Recipe' is abstract, or"},
        {"m.prefab.yaml", "Probe: {Said: {call: Nope}}", "m.prefab.yaml:1: Probe.Said: nothing on 'm' registers"},
        {"n.scene.yaml", "objects: [7]", "n.scene.yaml:1: expected an object"},
        {"o.add.yaml", "- {prefab: t/plate, at: Knife, set: {}}",
         "o.add.yaml:1: at: t/plate.prefab.yaml has no object"},
    };
    // Broken YAML may lead to further errors about the same file, and these are let through.
    AllowError("bad/a.yaml");
    for (const auto& [file, text, error] : cases) {
        Content::AddFile(std::string("bad/") + file, text);
        ExpectError(std::string("bad/") + error);
    }
    // A partial prefab may leave required fields and outside references open, so no error is
    // expected for it.
    Content::AddFile("bad/fine.prefab.yaml", "{partial: true, Plate: {}, Probe: {Other: $Elsewhere}}");

    EXPECT_GE(Content::Check().errors, Count(std::span(cases)));
    // Checking reads and validates the recipes, but an empty trace proves that none was enabled.
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Loader, TheCheckNamesAnEmptiedPrefabBeforeTheFilesThatUseIt)
{
    // The users sort before the emptied file by name, so going through the files in that order
    // alone would report the missing Label first and hide the cause.
    Content::AddFile("a/user.prefab.yaml", "children: [{prefab: z/emptied, overrides: {Label: {}}}]");
    Content::AddFile("a/other.scene.yaml", "objects: [{prefab: z/emptied, overrides: {Label: {}}}]");
    Content::AddFile("z/emptied.prefab.yaml", "# nothing left\n");
    AllowError("overrides: there is no object 'Label'");
    ExpectError("z/emptied.prefab.yaml: the file is empty");
    std::vector<std::string> errors;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            errors.emplace_back(message);
    });
    Content::Check();
    // The listener writes to a local vector, so it has to go before that does, and before the
    // assertion that may leave the test early.
    Log::RemoveListener(listener);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "z/emptied.prefab.yaml: the file is empty");
    // Two files use the prefab, but its error must not be repeated for each.
    EXPECT_EQ(std::ranges::count(errors, errors.front()), 1);
}

} // namespace
} // namespace CoreTests
