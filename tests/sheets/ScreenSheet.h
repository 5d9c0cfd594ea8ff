#pragma once

#include "tests/support/GameTest.h"

/// One picture of a contact sheet.
struct SheetScreen {
    std::string name;
    /// Opens the screen, with the game running from the sheet's profile, and leaves it showing.
    Play open;
    /// Puts back what hiding the panels would not (time, the camera, a dialogue). Each panel that opened since the
    /// start then plays its hide anyway.
    Play close = {};
    /// Opened in a launch of its own, as soon as the game starts, rather than in play: the boot and loading screens.
    bool atBoot = false;
    /// What it left showing stays for the next screen, which goes on from there: the HUD of a dungeon run.
    bool keep = false;
};

/// Draws a group of screens from the middle of the first chapter, at 9:16 and 9:21, in English, German and Arabic, to
/// one sheet in sheets/ beside the test program; each picture also stays there on its own. Runs only when the
/// environment has PELANOR_SHEETS; PELANOR_SHEET_SCREENS=a,b draws only the screens whose names hold one of those.
class ScreenSheet : public GameTest {
public:
    using GameTest::Teleport;
    using GameTest::WaitForControl;

protected:
    void Draw(const std::string& group, const std::vector<SheetScreen>& screens);

    /// What the sheet's launches start from: currencies, items, unlocked features and quests underway.
    void SeedMidGame();

public:
    /// Profile values that one group adds to the mid-game ones, such as the features its screens belong to.
    static std::map<std::string, std::vector<std::pair<std::string, std::string>>>& GroupSeeds()
    {
        static std::map<std::string, std::vector<std::pair<std::string, std::string>>> seeds;
        return seeds;
    }
};

/// `SHEET_SEEDS(Dungeons, {{"SSK_DungeonUnlocked", "1"}});` at namespace scope, beside the group's screens.
#define SHEET_SEEDS(Group, ...) ENGINE_AT_STARTUP((ScreenSheet::GroupSeeds()[#Group] = __VA_ARGS__, true))

/// Most screens are a few taps deep: runs `first`, then taps each path in turn and lets each screen settle.
Play Taps(Play first, std::vector<std::string> paths, double settle = 0.6);
inline Play Taps(std::vector<std::string> paths, double settle = 0.6) { return Taps({}, std::move(paths), settle); }

/// Hides the offers and other full-screen panels that popped up by themselves, as the crab walked somewhere.
void PutAwayPopups();

/// `SCREEN_SHEET(Hud) { return {{"top bar", Open}, ...}; }` in a group's own file adds the test ScreenSheet.Hud.
#define SCREEN_SHEET(Group)                                                                                            \
    std::vector<SheetScreen> Group##SheetScreens();                                                                    \
    TEST_F(ScreenSheet, Group) { Draw(#Group, Group##SheetScreens()); }                                                \
    std::vector<SheetScreen> Group##SheetScreens()
