/*
 * Plays the objective chain by itself, with the taps and the stick of a Player. PlayUntil is the
 * loop: Tend first answers whatever is open over the world, then Pursue does a turn's work for the
 * current objective, such as a hunt, a boss, an errand, a lesson or plain earning. Longer actions
 * call Tend themselves, since popups also open on the way. Deaths, setbacks and the chosen hunting
 * grounds are shared members that steer where the crab earns. Time is game time counted in frames,
 * and fallen objectives go into a log that Report writes and Restore reads back.
 */
#include "tests/support/Autoplay.h"

#include "tests/support/Fighter.h"

#include "engine/core/Strings.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Runner.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UINavigator.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/characters/health/PlayerHealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/carrying/PlayerChestCarrier.h"
#include "game/chests/spawning/ChestSpawner.h"
#include "game/chests/spawning/TreasureChestManager.h"
#include "game/chests/station/TreasureChestStation.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/world/DungeonEntrance.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/liveops/tryout/WeaponTryOutScreens.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/dialogue/DialogueSystemUI.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/kinds/ConditionObjectives.h"
#include "game/objectives/kinds/CurrencyObjectives.h"
#include "game/objectives/kinds/KillObjectives.h"
#include "game/objectives/kinds/ReachXPLevelObjective.h"
#include "game/objectives/kinds/UpgradeObjectives.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/objectives/mainquest/MapFragment.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/progression/upgrades/PlayerUpgradeUI.h"
#include "game/progression/upgrades/UpgradeStatItemPlayer.h"
#include "game/world/areas/Area.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bosses/BossPreyZone.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/zones/EnemySpawnZone.h"

#include <gtest/gtest.h>

using namespace Pelanor;

namespace {

/// Buttons of screens that only show something or give something away.
constexpr std::string_view Dismissals[] = {"Collect",
                                           "Claim",
                                           "Area Pack Popup/Close",
                                           "Treasure Trail/Free",
                                           "Treasure Trail/Close",
                                           "Target Detected/Continue",
                                           "Boss Intro/Fight",
                                           "Tip/Okay",
                                           "Rare Item/Continue",
                                           "Merge Result/Done",
                                           "Quest Popup/Accept",
                                           "Quest Popup/Complete"};
/// What closes an offer, in the order tried.
constexpr std::string_view Refusals[] = {"Close",   "No Thanks", "Keep Ads", "Not Now",
                                         "Decline", "Cancel",    "Back",     "Skip"};

Vec2 Flat(Vec3 offset) { return {offset.x, offset.z}; }
// Height is left out: (0, 5, 0) and (3, 0, 4) are 5 apart, as on a map.
float Distance(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }

ObjectiveManager& Chain() { return *ObjectiveManager::Instance; }
// Needs a LevelController with a player entity; code that may run during loading, such as Tend,
// tests both before it asks about the crab.
PlayerEntity& Crab() { return *LevelController::Instance->PlayerEntity; }
bool IsDead() { return Crab().IsDead; }
float HealthShare() { return Crab().PlayerHealthComponent()->HealthPercentage(); }
bool IsSpeaking() { return DialogueSystemUI::Instance && DialogueSystemUI::Instance->IsSpeaking(); }

bool ChainEnded()
{
    // The index counts from zero, so with 40 objectives it runs from 0 to 39 and 40 means that the
    // chain is over. Ask this before using CurrentObjective.
    return Chain().CurrentObjectiveIndex >= static_cast<int>(Chain().ObjectiveCollection()->Objectives.size());
}

Ref<EnemySpawnZone> ZoneOf(const IFocusTarget* target)
{
    // A null target fails the cast as well, so callers may pass on whatever the objective found.
    // An empty result means that the target names no zone, or that its zone is not in the scene.
    if (const auto* group = dynamic_cast<const ObjectiveFocusOnEntity*>(target); group && group->m_FocusPreyZoneKey)
        if (const Ref<SceneObject> object = group->m_FocusPreyZoneKey->GetSceneObject())
            return object->GetComponent<EnemySpawnZone>();
    return {};
}

Ref<PlayerBase> NearestBase(Vec3 from)
{
    Ref<PlayerBase> best;
    // Locked bases do not count, and the first found wins a tie. The result is empty while no base
    // is unlocked, which Bank checks.
    for (const Ref<PlayerBase>& base : FindComponents<PlayerBase>())
        if (base->IsUnlocked && (!best || Distance(base->GetTransform()->Position(), from) <
                                              Distance(best->GetTransform()->Position(), from)))
            best = base;
    return best;
}

int AreaOf(const Ref<EnemySpawnZone>& zone)
{
    // Zero stands for no area, both for an empty zone and for one without a parent area. It
    // compares as lower than numbered areas, and FightPassedBoss skips such zones.
    const Ref<Area> area = zone ? zone->ParentArea() : nullptr;
    return area ? area->AreaNumber : 0;
}

Ref<PlayerUpgradeData> Upgrades() { return Assets::Load<PlayerUpgradeData>("Player Upgrades"); }

bool CanBuy(const UpgradableStatSo& stat)
{
    // IsMax has to come first: the later tests ask about the tier after the current one, which a
    // stat at its top does not have.
    return !stat.IsMax() && stat.IsTierUnlocked(stat.CurrentTier + 1) && !stat.IsLockedByPlayerLevel() &&
           stat.GetTier(stat.CurrentTier + 1).HasEnoughCurrency();
}

bool AnyUpgradeAffordable()
{
    return std::ranges::any_of(Upgrades()->UpgradableStats,
                               [](const Ref<UpgradableStatSo>& stat) { return stat && CanBuy(*stat); });
}

std::vector<Ref<MainQuestItem>> Bottles()
{
    std::vector<Ref<MainQuestItem>> bottles;
    for (int number = 1; number <= 10; ++number)
        bottles.push_back(Assets::Load<MainQuestItem>(fmt::format("Bottle{}", number)));
    return bottles;
}

std::string Minutes(double seconds) { return fmt::format("{:.1f}", seconds / 60); }

/// With AUTOPILOT_TRACE set, says what the pilot does, for finding out where a run goes wrong.
template<class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args)
{
    // Read at the first call and kept, so setting the variable during a run changes nothing. The
    // arguments are worked out even when nothing is printed, so they must be valid either way.
    static const bool tracing = std::getenv("AUTOPILOT_TRACE") != nullptr;
    if (tracing)
        std::printf("autopilot: %s\n", fmt::format(format, std::forward<Args>(args)...).c_str());
}

} // namespace

// The seconds played in earlier launches come in here, and this launch's frames are added on top,
// so that times in the log run on across launches.
Autopilot::Autopilot(Player& player, double played)
    : m_Player(player), m_PlayedBefore(played), m_StartFrame(Time::FrameCount())
{}

double Autopilot::Played() const
{
    // Counts frames and not the clock, so a slow machine gets the same times. If a frame were a
    // thirtieth of a second, 900 frames would add 30 seconds.
    return m_PlayedBefore + (Time::FrameCount() - m_StartFrame) * Engine::Runner::HeadlessFrame;
}

std::string Autopilot::Report() const
{
    std::string lines;
    // The columns are number, minute of the fall, minutes taken and title. Restore reads them in
    // this order, with the title last because it may hold spaces. Times are rounded to a tenth of
    // a minute, so a restored one can be up to three seconds off.
    for (const Milestone& step : m_Log)
        lines +=
            fmt::format("{:>3}  {:>7}  {:>6}  {}\n", step.number, Minutes(step.fell), Minutes(step.took), step.title);
    return lines;
}

std::string Autopilot::Summary() const
{
    if (m_Log.empty())
        return "no objective fell\n";
    // A copy is sorted, because the code below relies on m_Log staying in the order in which the
    // objectives fell.
    std::vector<Milestone> longest = m_Log;
    std::ranges::sort(longest, std::greater{}, &Milestone::took);
    longest.resize(std::min<size_t>(longest.size(), 5));
    std::string text = fmt::format("{} objectives in {} game minutes", m_Log.size(), Minutes(m_Log.back().fell));
    // The chapters part where the landing across the sea begins.
    const Ref<BaseObjectiveEventSO> landing = Assets::Load<BaseObjectiveEventSO>("Frozen Landing Event");
    // Zero when the event cannot be loaded. Any step number would then count as across the sea, so
    // the split below is left out.
    const int across = landing ? landing->ObjectiveNumber() : 0;
    // With the landing at 50 and a log from 1 to 60, this finds step 50; the step before it, 49,
    // gives the time at which the coast ended. If the log stops at 30 it finds nothing, and the
    // text names the coast alone. The test against begin keeps std::prev from stepping in front of
    // the log.
    const auto crossed = std::ranges::find_if(m_Log, [&](const Milestone& step) { return step.number >= across; });
    if (across > 0 && crossed != m_Log.begin()) {
        const double firstEnds = std::prev(crossed)->fell;
        text += fmt::format(" (the coast, 1 to {}: {}", std::prev(crossed)->number, Minutes(firstEnds));
        if (crossed != m_Log.end())
            text += fmt::format("; across the sea, {} to {}: {}", crossed->number, m_Log.back().number,
                                Minutes(m_Log.back().fell - firstEnds));
        text += ")";
    }
    text += "; the longest:\n";
    for (const Milestone& step : longest)
        text += fmt::format("  {:>3}  {:>6} min  {}\n", step.number, Minutes(step.took), step.title);
    return text;
}

void Autopilot::Restore(const std::string& report)
{
    for (const std::string& line : Strings::Split(report, '\n')) {
        std::istringstream fields(line);
        Milestone step;
        double fell = 0, took = 0;
        // Lines that do not begin with three numbers are passed over, among them the empty one
        // after the last line break.
        if (!(fields >> step.number >> fell >> took))
            continue;
        std::getline(fields >> std::ws, step.title);
        // The report holds minutes and the log seconds: 12.5 becomes 750.
        step.fell = fell * 60;
        step.took = took * 60;
        m_Log.push_back(step);
    }
}

/// The screen or popup that is open over the world, if any. A map's discovery screen is never hidden, and shows
/// something only while a piece flies in.
Ref<UIPanel> OpenPanel()
{
    // Returns the first match, in no promised order. Ordinary panels leave the cast empty and pass
    // the last test; a discovery screen passes it only while it plays.
    for (const Ref<UIPanel>& panel : FindComponents<UIPanel>())
        if (const Ref<MapFragmentUnlocker> discovery = panel.As<MapFragmentUnlocker>();
            panel->IsVisible() && Strings::Contains(panel->GetSceneObject()->Path(), "/Screens/") &&
            panel->GetSceneObject()->Name() != "Ad Offer Button" && !(discovery && !discovery->IsPlaying))
            return panel;
    return {};
}

/// Whether a finger could take the joystick now.
bool CanSteer()
{
    const Ref<FloatingJoystick> joystick = FindComponent<FloatingJoystick>();
    return joystick && joystick->FreeSpot() && !UINavigator::Instance->IsAnyFullFocusUIOpen();
}

std::string Autopilot::Grounds() const { return m_Grounds ? m_Grounds->GetSceneObject()->Path() : ""; }

void Autopilot::SetGrounds(std::string_view path)
{
    // An empty or unknown path keeps the grounds as they are, so what Grounds returned in one
    // launch can be handed over in the next. An object without a spawn zone clears them, and Grind
    // then picks its default.
    if (const Ref<SceneObject> zone = path.empty() ? nullptr : SceneObject::Find(path))
        m_Grounds = zone->GetComponent<EnemySpawnZone>();
}

bool Autopilot::HasControl() const
{
    // The order matters: until a level is loaded the tests stop here, before those that need the
    // crab or the other controllers.
    return LevelController::Instance && LevelController::Instance->IsLevelLoaded && CanSteer() && !IsDead() &&
           !SceneLoadingUI::Instance->IsShowing && JoystickController::Instance->IsInputEnable() &&
           !FocusObjectController::Instance->IsFocusing() && !LevelUpActionsController::Instance->IsRunning();
}

void Autopilot::NoteProgress()
{
    if (!ObjectiveManager::Instance)
        return;
    // The index moves on as soon as an objective is collected, ahead of the next one's start.
    const int index = Chain().CurrentObjectiveIndex;
    // Tend calls this at each turn, and mostly it ends here.
    if (index == m_WatchedIndex)
        return;
    // The first look at the chain, with no index watched yet, logs nothing. After that a move from
    // index 4 to 5 logs number 5, since numbers count from one.
    if (m_WatchedIndex >= 0 && index > m_WatchedIndex) {
        const Milestone step{m_WatchedIndex + 1, m_WatchedTitle, Played(), Played() - m_WatchedSince};
        m_Log.push_back(step);
        std::printf("objective %3d fell at %7s min after %6s min: %s\n", step.number, Minutes(step.fell).c_str(),
                    Minutes(step.took).c_str(), step.title.c_str());
        // Flushed at once, so that a long run can be followed even when its output goes to a file.
        std::fflush(stdout);
    }
    // An objective that was under way when the last launch ended started when the one before it fell.
    m_WatchedSince = m_WatchedIndex < 0 && !m_Log.empty() ? m_Log.back().fell : Played();
    m_WatchedIndex = index;
    const auto& objectives = Chain().ObjectiveCollection()->Objectives;
    m_WatchedTitle = index < static_cast<int>(objectives.size()) ? objectives[index]->Title() : "";
    // Setbacks are counted for one objective at a time. Hunt reads them to decide when the crab
    // should earn elsewhere.
    m_Setbacks = 0;
}

// Answers one thing per call and returns true if it acted or waited, which also lets time pass;
// false means that the crab is free to move. The order is one of priority: dialogue, death, free
// loans, screens to accept, upgrades, the quest card and the lesson's hand. Givers and refusals
// come after the test for control.
bool Autopilot::Tend()
{
    NoteProgress();
    // A line that is still up after its speaker is done waits for its tap too.
    if (IsSpeaking() || m_Player.CanTap("Dialogue/Tap Area")) {
        m_Player.Tap("Dialogue/Tap Area");
        m_Player.Advance(0.3);
        return true;
    }
    // This runs during loading too, when there may be no crab to ask.
    const bool dead = LevelController::Instance && LevelController::Instance->PlayerEntity && IsDead();
    if (dead && !m_WasDead) {
        ++m_Deaths;
        ++m_Setbacks;
        Trace("died, {} times so far", m_Deaths);
    }
    // A death counts when the crab goes from alive to dead, so lying dead for fifty turns adds one
    // and not fifty.
    m_WasDead = dead;
    // No ad buys a revive: the crab gives up and starts again from its nest.
    if (dead && m_Player.CanTap("Revive/Give Up")) {
        m_Player.Tap("Revive/Give Up");
        m_Player.Advance(1);
        return true;
    }
    // Turned down once, a weapon's loan comes back for free.
    for (const Ref<WeaponTryOutPanel>& loan : FindComponents<WeaponTryOutPanel>()) {
        const std::string name = loan->GetSceneObject()->Name();
        // While No Thanks stands beside Get, this is not yet the free loan; it is passed over here
        // and left to the refusals below.
        if (!loan->IsVisible() || m_Player.Sees(name + "/No Thanks") || !m_Player.CanTap(name + "/Get"))
            continue;
        Trace("takes the free loan of {}", name);
        m_Player.Tap(name + "/Get");
        m_Player.Advance(0.5);
        return true;
    }
    for (const std::string_view button : Dismissals)
        if (m_Player.CanTap(button)) {
            Trace("taps {}", button);
            m_Player.Tap(button);
            m_Player.Advance(0.3);
            return true;
        }
    // An offer that opens over the upgrades is turned down before anything is bought.
    if (PlayerUpgradeUI::Instance && PlayerUpgradeUI::Instance->IsVisible() && !m_Player.CanTap("Upgrade Screen/Close"))
        for (const Ref<UIPanel>& panel : FindComponents<UIPanel>())
            if (const std::string close = panel->GetSceneObject()->Name() + "/Close";
                panel->IsVisible() && m_Player.CanTap(close)) {
                Trace("refuses with {}", close);
                m_Player.Tap(close);
                m_Player.Advance(0.3);
                return true;
            }
    // While the lesson's hand points somewhere the upgrades are not bought freely; the branch for
    // the hand further down does the tapping.
    if (PlayerUpgradeUI::Instance && PlayerUpgradeUI::Instance->IsVisible() &&
        !WorldUITutorialHandler::Instance->Target()) {
        BuyUpgrades();
        return true;
    }
    if (!ChainEnded() && Chain().CurrentObjective && Chain().CurrentObjective->IsReadyToCollect &&
        m_Player.CanTap("Quest List/Objective/Card")) {
        m_Player.Tap("Quest List/Objective/Card");
        m_Player.Advance(0.5);
        return true;
    }
    // A lesson's hand shows where to tap.
    if (const Ref<Transform> target =
            WorldUITutorialHandler::Instance ? WorldUITutorialHandler::Instance->Target() : nullptr) {
        if (const Ref<RectTransform> rect = RectOf(target); rect && m_Player.CanTap(rect)) {
            Trace("follows the hand to {}", target->Path());
            m_Player.Advance(0.5);
            // Half a second has gone by since the first test, and the button may have moved or
            // been covered, so it is tested again.
            if (m_Player.CanTap(rect))
                m_Player.Tap(rect);
            m_Player.Advance(0.5);
            return true;
        }
    }
    // Nothing below is tried while the crab can move, so a giver's button or a Close that happens
    // to show in free play is not tapped from here.
    if (HasControl())
        return false;
    // A giver's lesson holds everything else until its button is pressed and its errand taken.
    for (const Ref<SideQuestGiver>& giver : FindComponents<SideQuestGiver>())
        if (const Ref<RectTransform> button = RectOf(giver->QuestInteractionButton()); m_Player.CanTap(button)) {
            Trace("talks to {}", giver->GetSceneObject()->Name());
            m_Player.Tap(button);
            m_Player.Advance(1);
            // If the popup is not up yet, a later call takes it through the dismissals.
            if (m_Player.CanTap("Quest Popup/Accept"))
                m_Player.Tap("Quest Popup/Accept");
            m_Player.Advance(1);
            return true;
        }
    const bool offering = StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning;
    // Tried in the order of the list: a screen with both Close and Back is left by Close.
    for (const std::string_view button : Refusals)
        if (m_Player.CanTap(button)) {
            Trace("refuses with {}{}", button, OpenPanel() ? " on " + OpenPanel()->GetSceneObject()->Path() : "");
            m_Player.Tap(button);
            m_Player.Advance(0.3);
            return true;
        }
    const Ref<UIPanel> panel = OpenPanel();
    Trace("waits for control{}{}", offering ? " while offers open" : "",
          panel                                             ? " under " + panel->GetSceneObject()->Path()
          : FocusObjectController::Instance->IsFocusing()   ? " while the camera shows the way"
          : LevelUpActionsController::Instance->IsRunning() ? " while the level-up plays"
          : !JoystickController::Instance->IsInputEnable()  ? " while the joystick is off"
                                                            : "");
    // Waiting counts as a turn. Returning false here would send the caller off to walk without a
    // joystick.
    m_Player.Advance(offering ? 0.5 : 0.2);
    return true;
}

void Autopilot::Complain(std::string_view trouble, const Ref<UIPanel>& panel)
{
    // The count goes on through the whole process, so pictures from several pilots do not
    // overwrite each other.
    static int pictures = 0;
    const std::string picture = fmt::format("autopilot_trouble_{}", ++pictures);
    m_Player.Screenshot(picture);
    std::string buttons;
    // The panel may be empty, when the crab is held up with no screen open; the rest is printed
    // all the same.
    if (panel)
        for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>())
            buttons += fmt::format(" '{}'{}", button->GetSceneObject()->Path(),
                                   m_Player.CanTap(RectOf(button)) ? " (tappable)" : "");
    for (const std::string_view button : Dismissals)
        if (m_Player.Sees(button))
            buttons += fmt::format(" '{}' cannot be tapped: {};", button, m_Player.Obstacle(button));
    for (const std::string_view button : Refusals)
        if (m_Player.Sees(button))
            buttons += fmt::format(" '{}' cannot be tapped: {};", button, m_Player.Obstacle(button));
    for (const Ref<UIPanel>& open : FindComponents<UIPanel>())
        if (open->IsVisible() && Strings::Contains(open->GetSceneObject()->Path(), "/Screens/"))
            buttons += fmt::format(" [open: {}]", open->GetSceneObject()->Name());
    if (const Ref<Transform> hand =
            WorldUITutorialHandler::Instance ? WorldUITutorialHandler::Instance->Target() : nullptr)
        buttons += fmt::format(" [the hand points at {}]", hand->Path());
    std::printf("autopilot %s at objective %d (%s)%s%s\n", std::string(trouble).c_str(), m_WatchedIndex + 1,
                picture.c_str(), panel ? ", buttons:" : "", buttons.c_str());
}

void Autopilot::Calm()
{
    // Gives up after the 401st turn that Tend answered, at least 80 seconds at its shortest wait
    // of 0.2. It then returns without control, so callers cannot take it for granted.
    for (int turns = 0; Tend(); ++turns)
        if (turns == 400) {
            Complain("gets no control back", OpenPanel());
            return;
        }
}

// Plays until done holds, the given game time is reached, the chain ends or one objective takes
// too long. For the last three m_Trouble holds the reason. The result asks done once more, so a
// goal reached in the last turn still counts.
bool Autopilot::PlayUntil(const std::function<bool()>& done, double untilPlayed)
{
    m_Trouble.clear();
    double stuckSince = Played();
    double freeSince = Played();
    const Objective* last = nullptr;
    while (!done()) {
        if (Played() >= untilPlayed) {
            m_Trouble = "out of time";
            break;
        }
        if (Tend()) {
            // Two minutes without a free turn are reported but do not end the run; the count
            // starts again, so a lasting hold is reported every two minutes.
            if (Played() - freeSince > 120) {
                Complain("is held up", OpenPanel());
                freeSince = Played();
            }
            continue;
        }
        freeSince = Played();
        if (ChainEnded()) {
            m_Trouble = "the chain has ended";
            break;
        }
        // Reached only when the chain has not ended, since past its end there is no objective to
        // refer to.
        Objective& objective = *Chain().CurrentObjective;
        if (&objective != last) {
            last = &objective;
            // The limit of 45 game minutes counts from the first turn on this objective. The old
            // pointer is compared and never followed, so it does not matter what became of the
            // objective behind it.
            stuckSince = Played();
        } else if (Played() - stuckSince > 45 * 60) {
            m_Trouble = fmt::format("stuck on objective {}: {}", objective.ObjectiveNumber(), objective.Title());
            m_Player.Screenshot(fmt::format("autopilot_stuck_{}", objective.ObjectiveNumber()));
            break;
        }
        // A bottle carried or dropped goes before the objective, and the next turn looks again.
        if (HasUndeliveredBottle()) {
            DeliverBottles();
            continue;
        }
        // A turn that found nothing to do must still let time pass, or the limits above would never come.
        const int frame = Time::FrameCount();
        Pursue(objective);
        if (frame == Time::FrameCount())
            m_Player.Advance(0.5);
        // What held the crab up inside the turn was answered there; the next wait counts from here.
        freeSince = Played();
    }
    // The last turn may have finished an objective after Tend last looked, and the log should
    // still have it.
    NoteProgress();
    // Lets go of the stick, so that the crab does not walk on after the loop.
    m_Player.Release();
    return done();
}

// Does one stretch of work and returns; PlayUntil calls again until the objective falls. The first
// case that fits wins, from the particular to the general: chapter and home steps, lessons, a
// target's zone, a dungeon, a giver, upgrades, passed bosses, a place to stand, the quest card. A
// minute of earning is left for the rest.
void Autopilot::Pursue(Objective& objective)
{
    if (PursueChapterTwo(objective))
        return;
    // Collected or not, an objective that has reached its goal needs no more work. Hunt gets the
    // same test, so it stops at the kill that completes the count.
    const auto ready = [&] { return objective.IsReadyToCollect || objective.IsComplete; };
    if (ready()) {
        // The card is hidden under something; the next tend taps it.
        m_Player.Advance(0.5);
        return;
    }
    if (PursueHome(objective))
        return;
    Trace("pursues objective {}: {}", objective.ObjectiveNumber(), objective.Title());
    if (PursueLesson(objective))
        return;
    IFocusTarget* target = objective.FindFocusTarget();
    if (const Ref<EnemySpawnZone> zone = ZoneOf(target)) {
        // Two minutes at most, so that PlayUntil gets to check its limits and the bottles between
        // hunts.
        Hunt(zone, ready, 120);
        return;
    }
    const Ref<Transform> place = target ? target->GetFocusTransform() : nullptr;
    if (const Ref<DungeonEntrance> gate = place ? place->GetComponentInChildren<DungeonEntrance>() : nullptr) {
        // The run loads the dungeon's own level, and the gate goes with the chapter.
        const std::string dungeon = gate->Dungeon()->Name();
        const Fighter::Outcome run = Fighter::ClearDungeon(m_Player, dungeon, 0, 1);
        Trace("runs {}: {} after {} tries{}", dungeon, run.won ? "cleared" : "failed", run.tries,
              run.failure.empty() ? "" : ", " + run.failure);
        m_Deaths += run.deaths;
        // The objective still stands after a lost run, so the next turn would enter again; four
        // minutes of earning come first.
        if (!run.won)
            Grind(240);
        return;
    }
    if (place) {
        if (const Ref<SideQuestGiver> giver = place->GetComponent<SideQuestGiver>()) {
            Errand(*giver);
            return;
        }
        if (const Ref<EnemySpawnZone> zone = place->GetComponent<EnemySpawnZone>()) {
            Hunt(zone, ready, 120);
            return;
        }
    }
    if (dynamic_cast<UpgradeAnyStatLevelObjective*>(&objective) || dynamic_cast<ReachStatLevelObjective*>(&objective)) {
        // Bank goes to the base and ends by buying upgrades, which is what this objective counts.
        // With nothing affordable the crab earns for a minute.
        if (AnyUpgradeAffordable())
            Bank();
        else
            Grind(60);
        return;
    }
    // Waiting to grow is the time for the bosses that the chain went past.
    if ((dynamic_cast<ReachXPLevelObjective*>(&objective) || dynamic_cast<AnyKillObjective*>(&objective)) &&
        FightPassedBoss())
        return;
    if (dynamic_cast<ReachXPLevelObjective*>(&objective) || dynamic_cast<AnyKillObjective*>(&objective) ||
        dynamic_cast<CollectCurrencyObjective*>(&objective)) {
        // With cargo aboard, the place is where the crab goes; with an empty hold there is nothing
        // to bring, so it hunts first.
        if (place && dynamic_cast<CollectCurrencyObjective*>(&objective) && !CargoStorage::Instance->IsStorageEmpty())
            Visit(place->Position(), 1.5f, 30);
        else
            Grind(60);
        return;
    }
    if (place) {
        Visit(place->Position(), 1.5f, 60);
        m_Player.Advance(2);
        // If standing there did not finish it, half a minute of earning keeps the crab from
        // walking to the same spot over and over.
        if (!ready())
            Grind(30);
        return;
    }
    // The row itself shows the way for the rest.
    if (dynamic_cast<IClickableObjective*>(&objective) && m_Player.CanTap("Quest List/Objective/Card")) {
        m_Player.Tap("Quest List/Objective/Card");
        m_Player.Advance(1);
        // The tap may have opened something, which Tend then answers. If it finds nothing to do,
        // the crab earns instead.
        if (!Tend())
            Grind(30);
        return;
    }
    Grind(60);
}

// The result says whether the objective is one of these lessons, not whether it succeeded; Pursue
// looks no further on true.
bool Autopilot::PursueLesson(Objective& objective)
{
    bool done = true;
    if (dynamic_cast<BringTreasureChestObjective*>(&objective)) {
        BringChest();
        return true;
    }
    if (dynamic_cast<MergeItemObjective*>(&objective) || dynamic_cast<EquipBestGearObjective*>(&objective))
        done = GearUp();
    else if (dynamic_cast<StartResearchObjective*>(&objective))
        done = TapThrough({"Research Button", "Research Screen/Tree/Frame", "Research Screen/Start"});
    else if (dynamic_cast<BlessingObjective*>(&objective))
        done = TapThrough({"Blessing Button", "Blessing Screen/Damage/Start"});
    else if (dynamic_cast<MissionCenterObjective*>(&objective))
        done = TapThrough({"Mission Button", "Mission Screen/Daily/Claim"});
    else if (dynamic_cast<CollectPlayerPassRewardObjective*>(&objective))
        done = TapThrough({"Level Pass Button", "Level Pass/Claim All"});
    else
        return false;
    Calm();
    // What the screens could not give yet, play brings: a mission's kills, the pass's levels.
    if (!done && !objective.IsReadyToCollect)
        Grind(90);
    return true;
}

// Taps the steps in order. Each gets 16 tries half a second apart, so about eight seconds, then
// 1.2 seconds for its screen to settle. It returns false at the first step that cannot be tapped
// and leaves open what the earlier ones opened, which the callers have to clear away.
bool Autopilot::TapThrough(std::initializer_list<std::string_view> steps)
{
    for (const std::string_view step : steps) {
        bool tapped = false;
        for (int turn = 0; turn < 16 && !tapped; ++turn) {
            if (m_Player.CanTap(step)) {
                Trace("taps {}", step);
                m_Player.Tap(step);
                tapped = true;
                continue;
            }
            // A lesson that holds the rest of the screen shows the way itself.
            const Ref<Transform> hand =
                WorldUITutorialHandler::Instance ? WorldUITutorialHandler::Instance->Target() : nullptr;
            // The hand is followed only when the step itself is out of reach. A reward panel over
            // the screen comes last, and then the step is tried again.
            if (const Ref<RectTransform> rect = hand ? RectOf(hand) : nullptr; rect && m_Player.CanTap(rect)) {
                Trace("follows the hand to {}", hand->Path());
                m_Player.Tap(rect);
            } else if (m_Player.CanTap("Reward Panel/Collect")) {
                m_Player.Tap("Reward Panel/Collect");
            }
            m_Player.Advance(0.5);
        }
        if (!tapped) {
            Trace("cannot tap {}: {}", step, m_Player.Obstacle(step));
            return false;
        }
        m_Player.Advance(1.2);
    }
    return true;
}

bool Autopilot::GearUp()
{
    // The item count at this visit. Bank opens the inventory again only once the count differs, so
    // that it does not look through the same gear at each stop.
    m_GearSeen = ItemInventory::Instance->m_AvailableItems.size();
    if (!TapThrough({"Inventory Button"}))
        return false;
    bool equipped = false;
    int merges = 0;
    // One action a turn, then a fresh look, because each tap can change what the screen offers. It
    // ends when nothing fits any more, or after 40 turns.
    for (int turn = 0; turn < 40; ++turn) {
        const Ref<Transform> hand =
            WorldUITutorialHandler::Instance ? WorldUITutorialHandler::Instance->Target() : nullptr;
        if (const Ref<RectTransform> rect = hand ? RectOf(hand) : nullptr; rect && m_Player.CanTap(rect)) {
            Trace("follows the hand to {}", hand->Path());
            m_Player.Tap(rect);
            m_Player.Advance(0.8);
            continue;
        }
        if (m_Player.CanTap("Merge Result/Done")) {
            m_Player.Tap("Merge Result/Done");
            m_Player.Advance(0.8);
            continue;
        }
        if (m_Player.CanTap("Inventory/Confirm")) {
            Trace("merges");
            m_Player.Tap("Inventory/Confirm");
            ++merges;
            m_Player.Advance(3);
            continue;
        }
        // The best of each kind on the crab, as a player keeps it.
        if (!equipped && m_Player.CanTap("Inventory/Equip Best")) {
            Trace("equips the best gear");
            m_Player.Tap("Inventory/Equip Best");
            equipped = true;
            m_Player.Advance(0.8);
            continue;
        }
        // Three alike make one better.
        const ItemMergePanel::Items three = ItemMergePanel::GetItemCardsToMerge();
        // Starts a merge when three cards match and merging is not already on; five merges a visit
        // are the limit. The cards are picked here, and the next turn taps Confirm.
        if (merges < 5 && !three.empty() && !ItemMergePanel::MergeMode && m_Player.CanTap("Inventory/Merge")) {
            m_Player.Tap("Inventory/Merge");
            m_Player.Advance(1);
            for (const OwnedItem& item : three)
                if (const std::string card = fmt::format("Inventory/Item {}", item->m_Id); m_Player.CanTap(card)) {
                    m_Player.Tap(card);
                    m_Player.Advance(0.3);
                }
            // Without Confirm the pick did not take. Trying again would find the same cards, so
            // the loop ends and the screen is closed below.
            if (!m_Player.CanTap("Inventory/Confirm")) {
                Trace("cannot merge {} alike", three.size());
                break;
            }
            continue;
        }
        break;
    }
    // Back comes before Close, since leaving an inner view may be what uncovers Close.
    for (const std::string_view close : {"Inventory/Back", "Inventory/Close"})
        if (m_Player.CanTap(close)) {
            m_Player.Tap(close);
            m_Player.Advance(0.6);
        }
    // True if anything was worn or merged. PursueLesson goes off to earn on false.
    return equipped || merges > 0;
}

// One leg of the trip per call: fetch the nearest chest, or go to the station. The carrier's state
// tells the next call which leg is due, so a trip cut short by a death or a popup picks up where
// it can.
void Autopilot::BringChest()
{
    const Ref<TreasureChestStation> station = TreasureChestStation::Instance;
    const Ref<PlayerChestCarrier> carrier = Crab().PlayerChestCarrier();
    if (!station || !carrier) {
        Grind(60);
        return;
    }
    // A full station takes no more: what is ready is opened first.
    if (carrier->IsCarryingChest() || station->IsAnySlotOpenable()) {
        Trace("takes {} to the station", carrier->IsCarryingChest() ? "a chest" : "nothing");
        Visit(station->GetTriggerTransform()->Position(), 0.8f, 120);
        (void)m_Player.StepUntil([&] { return !carrier->IsCarryingChest(); }, 4);
        OpenChests();
        return;
    }
    std::vector<Ref<ChestSpawner>> chests =
        TreasureChestManager::Instance->GetChestSpawnersWithAvailableChestToPickup();
    if (chests.empty()) {
        Grind(60);
        return;
    }
    // Nearest to the crab first, measured over the ground.
    std::ranges::sort(chests, {}, [&](const Ref<ChestSpawner>& chest) {
        return Distance(chest->GetTransform()->Position(), m_Player.Position());
    });
    Trace("fetches the chest at {}", chests.front()->GetSceneObject()->Path());
    Visit(chests.front()->GetTransform()->Position(), 0.6f, 120);
    (void)m_Player.StepUntil([&] { return carrier->IsCarryingChest(); }, 3);
}

void Autopilot::OpenChests()
{
    // The station shows its screen by itself once the crab stands there; if it has not within five
    // seconds, the visit is given up.
    if (!m_Player.StepUntil([&] { return m_Player.Sees("Chest Screen/Slot 0"); }, 5))
        return;
    for (int slot = 0; slot < 3; ++slot) {
        const std::string open = fmt::format("Chest Screen/Slot {}/Open", slot);
        if (!m_Player.CanTap(open))
            continue;
        Trace("opens the chest in slot {}", slot);
        m_Player.Tap(open);
        m_Player.Advance(1);
        Calm();
        // Calm may have closed the chest screen along with the reward. The remaining slots wait
        // for another visit.
        if (!m_Player.Sees("Chest Screen/Slot 0"))
            return;
    }
    if (m_Player.CanTap("Chest Screen/Close"))
        m_Player.Tap("Chest Screen/Close");
    m_Player.Advance(0.5);
}

// Hunts in the zone until done holds or the game seconds are over, banking and answering popups in
// between. A boss's zone goes to Fight instead, which looks at neither limit.
void Autopilot::Hunt(Ref<EnemySpawnZone> zone, const std::function<bool()>& done, double seconds)
{
    m_FarthestArea = std::max(m_FarthestArea, AreaOf(zone));
    if (zone.As<BossPreyZone>()) {
        Fight(zone);
        return;
    }
    const double end = Played() + seconds;
    const int deathsBefore = m_Deaths;
    Trace("hunts in {}", zone->GetSceneObject()->Name());
    while (!done() && Played() < end) {
        if (Tend())
            continue;
        const int deaths = m_Deaths;
        // What makes a single hunt stop early: the goal, a full hold, death, health under a
        // quarter, or anything that takes control away. The loop then decides what to do about it.
        const auto pause = [&] {
            return done() || CargoStorage::Instance->IsStorageFull() || IsDead() || HealthShare() < 0.25f ||
                   !HasControl() || IsSpeaking();
        };
        const int frame = Time::FrameCount();
        (void)m_Player.HuntUntil(zone->GetSceneObject()->Path(), pause, 30);
        // A hunt that returned at once used no game time. Without this step Played would stand
        // still and the loop would never reach its end.
        if (frame == Time::FrameCount())
            m_Player.Advance(0.2);
        if (IsDead() || deaths != m_Deaths) {
            Tend();
            // Too strong for now: earn elsewhere, and grow.
            if (m_Setbacks >= 2 && m_Grounds && m_Grounds != zone) {
                Grind(120);
                // Set to one and not to zero: after two minutes of growing, a single further death
                // here sends the crab away again.
                m_Setbacks = 1;
            }
            continue;
        }
        if (CargoStorage::Instance->IsStorageFull() || HealthShare() < 0.25f)
            Bank();
    }
    // The toughest grounds the crab has come through alive are where it earns from now on.
    if (m_Deaths == deathsBefore && done() && (!m_Grounds || AreaOf(zone) >= AreaOf(m_Grounds))) {
        // The grounds before become the ones to fall back on. A clean hunt in area 3 by a crab
        // that earned in area 2 makes 3 its grounds and keeps 2 in reserve. Hunting again in the
        // same zone leaves the reserve alone, or both would be the same place.
        if (m_Grounds != zone)
            m_SaferGrounds = m_Grounds;
        m_Grounds = zone;
    }
}

void Autopilot::Fight(Ref<EnemySpawnZone> zone)
{
    const std::string name = zone->GetSceneObject()->Name();
    // A beaten boss comes back from its offer, for a summoning token; one that stands by its own clock is beaten first,
    // and the offer shows once it has fallen.
    if (dynamic_cast<ResummonBossObjective*>(Chain().CurrentObjective) && zone->Entities().empty()) {
        Summon(zone);
        return;
    }
    const Fighter::Outcome fight = Fighter::FightBoss(m_Player, name, 1);
    Trace("fights {}: {}{}", name, fight.won ? "won" : "lost", fight.failure.empty() ? "" : ", " + fight.failure);
    m_Deaths += fight.deaths;
    // Beaten before and not back yet: the crab earns while it waits for the boss.
    if (fight.won && fight.tries == 0) {
        Grind(60);
        return;
    }
    // A lost fight sends the crab to grow before it tries again.
    if (!fight.won) {
        // Five minutes of earning, then Bank turns the meat into upgrades, so the next try is made
        // by a stronger crab.
        Grind(300);
        Bank();
    }
}

// Tries one boss from an area the chain has left behind. True means that a fight took place, won
// or lost, and Pursue's turn is over; false lets it go on to earning.
bool Autopilot::FightPassedBoss()
{
    // Across the sea every boss is named by the chain or by the crown's bottle; the areas count anew there.
    if (LevelManager::Instance->CurrentChapterId() != ChapterId::Chapter1)
        return false;
    const int level = PlayerLevelManager::Instance->CurrentPlayerXPLevel();
    const int reached = std::max(m_FarthestArea, AreaOf(m_Grounds));
    // Only the areas opened so far have their zones active. A boss of the area where the chain still is may be
    // one that it names later.
    for (const Ref<BossPreyZone>& zone : FindComponents<BossPreyZone>()) {
        const int area = AreaOf(zone);
        const std::string name = zone->GetSceneObject()->Name();
        // With area 3 reached, the bosses of areas 1 and 2 are candidates. Those already killed
        // and zones without an area are not.
        if (zone->HasBossBeenKilled() || area == 0 || area >= reached)
            continue;
        // Two levels more than at the last loss, so that a boss too strong for now costs one try a stretch.
        if (const auto lost = m_BossesLostAt.find(name); lost != m_BossesLostAt.end() && level < lost->second + 2)
            continue;
        Trace("takes on {} in area {}, which it passed by, at level {}", name, area, level);
        const Fighter::Outcome fight = Fighter::FightBoss(m_Player, name, 1);
        Trace("fights {}: {}{}", name, fight.won ? "won" : "lost", fight.failure.empty() ? "" : ", " + fight.failure);
        m_Deaths += fight.deaths;
        // Remembered by name with the level at the time: lost at level 10, the boss is left alone
        // until the crab is level 12.
        if (!fight.won)
            m_BossesLostAt[name] = level;
        Calm();
        if (CargoStorage::Instance->IsStorageFull() || HealthShare() < 0.5f)
            Bank();
        return true;
    }
    return false;
}

// Brings a beaten boss back through the offer at its zone, for a token. It only summons; the fight
// comes on a later turn, when Fight finds the zone occupied.
void Autopilot::Summon(Ref<EnemySpawnZone> zone)
{
    const std::string name = zone->GetSceneObject()->Name();
    const std::string offer = name + "/Summoning/Offer/Button";
    const Ref<Currency> tokens = CurrencyManager::Instance->ResummonCurrency;
    if (tokens->CurrencyInAccount() <= 0) {
        Trace("has no token to summon {}", name);
        Grind(120);
        return;
    }
    const Vec3 spot = zone->GetTransform()->Position();
    // Kept for comparison: if the chain moves on meanwhile, the loop has no reason to continue.
    const Objective* objective = Chain().CurrentObjective;
    double waited = 0;
    // Used from two places in the loop. It waits up to five seconds for the boss to stand in its
    // zone, which is what ends the loop.
    const auto summon = [&] {
        m_Player.Tap("Resummon Screen/Summon");
        (void)m_Player.StepUntil([&] { return !zone->Entities().empty(); }, 5);
    };
    for (int walks = 0;
         walks < 4 && waited < 10 && Chain().CurrentObjective == objective && zone->Entities().empty();) {
        // The screen may have opened from a tap meant for a screen over it.
        if (m_Player.CanTap("Resummon Screen/Summon")) {
            summon();
            continue;
        }
        if (Tend())
            continue;
        // Something on the way may have moved the crab off, a death for one, so it walks back
        // before looking for the offer.
        if (Distance(m_Player.Position(), spot) > 3) {
            ++walks;
            Visit(spot, 1.5f, 120);
            continue;
        }
        if (!m_Player.CanTap(offer)) {
            // The offer shows a moment after the crab steps in.
            m_Player.Advance(0.5);
            waited += 0.5;
            continue;
        }
        m_Player.Tap(offer);
        if (m_Player.StepUntil([&] { return m_Player.CanTap("Resummon Screen/Summon"); }, 3))
            summon();
        else
            Complain("cannot summon", OpenPanel());
    }
    const bool summoned = !zone->Entities().empty();
    Trace("summons {} again: {}{}", name, summoned ? "yes" : "no",
          summoned ? "" : ", the offer: " + m_Player.Obstacle(offer));
    // Clears what is still open and earns for a minute, so that the next turn does not repeat the
    // same failure at once.
    if (!summoned) {
        Calm();
        Grind(60);
    }
}

// Earns on the current grounds for the given game seconds. It stops sooner when the objective is
// ready or the chain moves on, since the time was only a way to get there.
void Autopilot::Grind(double seconds)
{
    // Before any hunt has set the grounds, the crab earns at the Snail Zone, which must be in the
    // scene.
    if (!m_Grounds)
        m_Grounds = SceneObject::Find("Snail Zone")->GetComponent<EnemySpawnZone>();
    const Ref<EnemySpawnZone> grounds = m_Grounds;
    const double end = Played() + seconds;
    const Objective* objective = Chain().CurrentObjective;
    while (Played() < end && Chain().CurrentObjective == objective && !(objective && objective->IsReadyToCollect)) {
        if (Tend())
            continue;
        const int deaths = m_Deaths;
        const auto pause = [&] {
            return CargoStorage::Instance->IsStorageFull() || IsDead() || HealthShare() < 0.25f || !HasControl() ||
                   (objective && objective->IsReadyToCollect);
        };
        const int frame = Time::FrameCount();
        (void)m_Player.HuntUntil(grounds->GetSceneObject()->Path(), pause, 30);
        if (frame == Time::FrameCount())
            m_Player.Advance(0.2);
        // The count of deaths here lasts from one call to the next. At the second, the grounds
        // before take over and the reserve is emptied, so with nothing in reserve the crab stays
        // where it is.
        if (deaths != m_Deaths || IsDead()) {
            // Grounds that keep killing the crab are given up for the last safe ones.
            if (++m_GroundDeaths >= 2 && m_SaferGrounds) {
                m_Grounds = m_SaferGrounds;
                m_SaferGrounds = {};
                m_GroundDeaths = 0;
                return;
            }
            continue;
        }
        if (CargoStorage::Instance->IsStorageFull() || HealthShare() < 0.25f)
            Bank();
    }
}

// Walks until the crab is within the given distance or the time is over. It does not say which of
// the two happened, so callers check for what they came for.
void Autopilot::Visit(Vec3 place, float within, double seconds)
{
    // A screen that opens on the way is answered, and the walk goes on; a stick held under it would get nowhere.
    int frame = 0;
    for (const double end = Played() + seconds; Distance(m_Player.Position(), place) > within && Played() < end;) {
        // Control is looked at on every fifteenth pass only. The stick is let go before Tend,
        // which may have to tap.
        if (++frame % 15 == 0 && !HasControl()) {
            m_Player.Release();
            Tend();
            continue;
        }
        m_Player.Approach(place, within);
    }
    m_Player.Release();
    // One second of standing still gives whatever waits at the place time to notice the crab.
    m_Player.Advance(1);
}

// Takes a side quest one stage further per call, by its state: not yet taken, ready to hand in,
// between steps, a step to claim, or a step to work on. Keeping no state of its own, it can be
// left at any point and called again.
void Autopilot::Errand(SideQuestGiver& giver)
{
    const Ref<BaseSideQuest> quest = giver.SideQuest();
    const std::string name = giver.GetSceneObject()->Name();
    const std::string button = name + "/Interaction/Button";
    const Vec3 spot = giver.GetTransform()->Position();
    // Walks up if needed and presses the giver's button. False means that the button could not be
    // tapped within two seconds.
    const auto talk = [&] {
        if (Distance(m_Player.Position(), spot) > 1.6f)
            Visit(spot, 1.3f, 60);
        if (!m_Player.StepUntil([&] { return m_Player.CanTap(button); }, 2))
            return false;
        m_Player.Tap(button);
        m_Player.Advance(1);
        return true;
    };

    if (!quest->IsActive() && !quest->IsCompleted()) {
        if (!talk()) {
            // The giver waits for a bigger crab.
            Grind(90);
            return;
        }
        if (m_Player.CanTap("Quest Popup/Accept"))
            m_Player.Tap("Quest Popup/Accept");
        else if (m_Player.CanTap("Accept"))
            m_Player.Tap("Accept");
        m_Player.Advance(1.5);
        Calm();
        return;
    }
    if (quest->IsReadyToCollect()) {
        if (!talk())
            return;
        for (const char* finish : {"Quest Popup/Complete", "Claim Quest"})
            if (m_Player.CanTap(finish))
                m_Player.Tap(finish);
        // Handing in may play rewards and dialogue, so it gets twenty rounds of half a second,
        // with Tend answering in between.
        for (int i = 0; i < 20 && !quest->IsCompleted(); ++i) {
            m_Player.Advance(0.5);
            Tend();
        }
        return;
    }
    Objective* step = quest->CurrentSubObjective;
    // The quest is active but has no step to work on at the moment, so the crab earns for half a
    // minute and looks again.
    if (!step) {
        Grind(30);
        return;
    }
    if (step->IsReadyToCollect) {
        // A step of a longer errand is claimed with its giver.
        if (talk()) {
            // Tend may claim the step by tapping through what the giver says. Time passes in
            // either case, and ten rounds are the limit.
            for (int i = 0; i < 10 && step->IsReadyToCollect && !step->IsComplete; ++i) {
                if (!Tend())
                    m_Player.Advance(0.3);
            }
            if (m_Player.CanTap("Claim Quest"))
                m_Player.Tap("Claim Quest");
            Calm();
        }
        return;
    }
    const auto stepDone = [step] { return step->IsReadyToCollect || step->IsComplete; };
    const IFocusTarget* target = step->FindFocusTarget();
    // The same choice as in Pursue: hunt in the zone that the target names or that its place
    // holds, or else walk to the place.
    if (const Ref<EnemySpawnZone> zone = ZoneOf(target)) {
        Hunt(zone, stepDone, 120);
        return;
    }
    if (const Ref<Transform> place = target ? target->GetFocusTransform() : nullptr) {
        if (const Ref<EnemySpawnZone> zone = place->GetComponent<EnemySpawnZone>())
            Hunt(zone, stepDone, 120);
        else
            Visit(place->Position(), 1.5f, 60);
        return;
    }
    Grind(60);
}

// Empties the hold and heals at the nearest unlocked base, then spends: upgrades first, then new
// gear. Hunts come here when the hold is full or health is low. Without a base a second passes, so
// that a calling loop still moves on.
void Autopilot::Bank()
{
    const Ref<PlayerBase> base = NearestBase(m_Player.Position());
    if (!base) {
        m_Player.Advance(1);
        return;
    }
    Trace("banks {} at {}", CargoStorage::Instance->CurrentStorage(), base->GetSceneObject()->Path());
    Visit(base->GetTransform()->Position(), 2.2f, 90);
    // The hold empties and the crab heals while it stands there.
    (void)m_Player.StepUntil([] { return CargoStorage::Instance->IsStorageEmpty() && HealthShare() > 0.95f; }, 8);
    Calm();
    BuyUpgrades();
    if (ItemInventory::Instance->m_AvailableItems.size() != m_GearSeen)
        (void)GearUp();
}

// Works from either side: Tend calls it with the screen already open, Bank with it closed. Opened
// from here, it needs an affordable stat and a button in reach, or it returns without a tap.
void Autopilot::BuyUpgrades()
{
    if (!PlayerUpgradeUI::Instance->IsVisible()) {
        if (!AnyUpgradeAffordable() || !m_Player.CanTap("Upgrade Button"))
            return;
        Trace("opens the upgrades");
        m_Player.Tap("Upgrade Button");
        if (!m_Player.StepUntil([] { return PlayerUpgradeUI::Instance->IsVisible(); }, 3))
            return;
    }
    m_Player.Advance(0.6);
    for (int bought = 0; bought < 40; ++bought) {
        // The cheapest first, so that the stats grow together.
        Ref<UpgradeStatItemPlayer> cheapest;
        int64_t price = 0;
        // The rows are read afresh after each purchase, since it changes the price, the next tier
        // and what is left to spend.
        for (const Ref<UpgradeStatItemPlayer>& row : PlayerUpgradeUI::Instance->GetUpgradeStatItemPlayerList()) {
            const Ref<UpgradableStatSo> stat = row->Stat();
            if (!stat || !CanBuy(*stat) || !row->GetSceneObject()->IsActiveInHierarchy())
                continue;
            const int64_t cost = stat->GetTier(stat->CurrentTier + 1).PriceIn(CurrencyManager::Instance->MeatCurrency);
            // m_MeatKept is held back from spending: with 500 meat and 200 kept, a price of 300 is
            // still paid and 301 is not.
            if (cost > CurrencyManager::Instance->MeatCurrency->CurrencyInAccount() - m_MeatKept)
                continue;
            if (!cheapest || cost < price)
                cheapest = row, price = cost;
        }
        if (!cheapest)
            break;
        const Ref<RectTransform> rect = RectOf(cheapest->GetButton());
        // The row can be out of reach for a moment. If it stays so for a second the buying ends,
        // since the next look would choose the same row.
        if (!m_Player.StepUntil([&] { return m_Player.CanTap(rect); }, 1))
            break;
        Trace("buys {} for {}", cheapest->Stat()->Name(), price);
        const int tier = cheapest->Stat()->CurrentTier;
        m_Player.Tap(rect);
        m_Player.Advance(0.4);
        // The tier tells whether the tap bought anything. If it did not, the same row would be the
        // cheapest again, so the loop stops.
        if (cheapest->Stat()->CurrentTier == tier)
            break;
    }
    if (m_Player.CanTap("Upgrade Screen/Close"))
        m_Player.Tap("Upgrade Screen/Close");
    else
        Trace("cannot close the upgrades");
    m_Player.Advance(0.5);
}

bool Autopilot::HasUndeliveredBottle() const
{
    // A bottle on the crab's back and one lying where it was dropped both still have to reach the
    // boat.
    return std::ranges::any_of(Bottles(), [](const Ref<MainQuestItem>& bottle) {
        return bottle->CurrentStatus() == MainQuestItem::Status::OnPlayersBack ||
               bottle->CurrentStatus() == MainQuestItem::Status::Dropped;
    });
}

void Autopilot::DeliverBottles()
{
    // Dropped bottles are picked up before the walk to the boat, so one trip can deliver them all.
    for (const Ref<MainQuestItem>& bottle : Bottles()) {
        if (bottle->CurrentStatus() == MainQuestItem::Status::Dropped) {
            Visit(bottle->GetDropPosition(), 0.5f, 60);
            m_Player.Advance(1);
        }
    }
    const Ref<SceneObject> boat = SceneObject::Find("Map Boat");
    if (!boat)
        return;
    Visit(boat->GetTransform()->Position(), 2, 90);
    for (int i = 0; i < 20; ++i) {
        m_Player.Advance(0.5);
        // Ends once nothing is left to answer and no bottle is underway. After twenty rounds it
        // gives up, and PlayUntil starts another trip at its next free turn if a bottle remains.
        if (!Tend() && !HasUndeliveredBottle())
            break;
    }
    Calm();
}
