#include "tests/play/RandomPlay.h"

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Runner.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"

#include <cstdlib>
#include <map>

namespace Pelanor {
namespace {

/// The developers' console is no part of the game a player gets; its save tools would reset the profile.
bool IsDeveloperTool(const Ref<SceneObject>& hit) { return hit && hit->Path().starts_with("Console/"); }

/// Where a finger would press the button now, if anything would take it there. Besides the middle, which a
/// pointing hand may cover, a few spots towards the edges are tried.
std::optional<Vec2> PressPoint(const Ref<Selectable>& button)
{
    if (!button->IsActiveAndEnabled() || !button->IsInteractable() || !Pointer::IsEnabled())
        return std::nullopt;
    const Rect area = RectOf(button)->ScreenRect();
    for (const Vec2 spot : {Vec2(0.5f), Vec2(0.5f, 0.2f), Vec2(0.5f, 0.8f), Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f)}) {
        const Vec2 point = area.Min() + area.Size() * spot;
        if (point != glm::clamp(point, Vec2(0), Screen::Size()))
            continue;
        const Ref<SceneObject> hit = Pointer::Raycast(point);
        const Ref<Selectable> taker = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
        if (taker == button && !IsDeveloperTool(hit))
            return point;
    }
    return std::nullopt;
}

/// What shows of the widgets, for the report of a player who got stuck.
std::string DescribeWidgets()
{
    std::vector<std::string> lines;
    for (const Ref<Selectable>& widget : FindComponents<Selectable>()) {
        const Vec2 middle = RectOf(widget)->ScreenCenter();
        if (!widget->IsActiveAndEnabled() || middle != glm::clamp(middle, Vec2(0), Screen::Size()) ||
            IsDeveloperTool(widget->GetSceneObject()))
            continue;
        const Ref<SceneObject> hit = Pointer::IsEnabled() ? Pointer::Raycast(middle) : nullptr;
        lines.push_back(fmt::format("{}{} (middle takes {})", widget->GetSceneObject()->Path(),
                                    widget->IsInteractable() ? "" : ", not interactable",
                                    hit ? hit->Path() : "nothing"));
    }
    return Strings::Join(lines, "\n");
}

/// Any widget a finger can press now: buttons, toggles, cards, and what a lesson's cut-out leaves open.
std::vector<std::pair<Ref<Selectable>, Vec2>> PressableButtons()
{
    std::vector<std::pair<Ref<Selectable>, Vec2>> pressable;
    for (const Ref<Selectable>& button : FindComponents<Selectable>())
        if (const std::optional<Vec2> point = PressPoint(button))
            pressable.emplace_back(button, *point);
    return pressable;
}

/// Names that lead out of a screen rather than further in.
bool LeadsOut(std::string_view name)
{
    for (const char* word : {"Close", "Back", "Exit", "Okay", "OK", "Continue", "Collect", "Claim", "Skip", "Done",
                             "Leave", "Later", "No Thanks", "Cancel", "Tap", "Return", "Home"})
        if (Strings::Contains(name, word))
            return true;
    return false;
}

} // namespace

uint64_t SoakSeed(uint64_t own)
{
    const char* moved = std::getenv("PELANOR_SOAK_SEED");
    return own + (moved ? Numbers::Parse<uint64_t>(moved).value_or(0) * 7919 : 0);
}

bool ReachesTheGame(Vec2 point) { return !Pointer::IsEnabled() || !IsDeveloperTool(Pointer::Raycast(point)); }

void RandomPlay::Act(Player& player)
{
    const auto anywhere = [&] { return Screen::Size() * Vec2{m_Random.Value(), m_Random.Value()}; };
    const int roll = m_Random.Range(0, 1000);
    if (roll < 250) {
        const Vec2 direction = Math::Normalize(m_Random.InsideUnitCircle());
        for (int frames = m_Random.Range(10, 120); frames > 0 && player.HoldStick(direction); --frames) {
        }
        player.Release();
    } else if (roll < 700) {
        // Blind taps alone would seldom get past the first screen.
        if (const std::vector<Ref<Button>> buttons = FindComponents<Button>(); !buttons.empty())
            if (const Vec2 point = RectOf(buttons[m_Random.Range(0, Count(buttons))])->ScreenCenter();
                ReachesTheGame(point))
                player.TapAt(point);
        player.Advance(m_Random.Range(0.0f, 0.4f));
    } else if (roll < 870) {
        if (const Vec2 point = anywhere(); ReachesTheGame(point))
            player.TapAt(point);
    } else if (roll < 930) {
        if (const Vec2 from = anywhere(); ReachesTheGame(from))
            player.Drag(from, anywhere());
    } else if (roll < 975) {
        player.Advance(m_Random.Range(0.1f, 3.0f));
    } else if (roll < 990) {
        ++m_Minimised;
        player.Minimise(m_Random.Range(1, 600));
    } else {
        // The device's clock is set by hand, mostly ahead, sometimes back, while the game runs.
        ++m_ClockJumps;
        const double hours = m_Random.Range(0, 4) == 0 ? -m_Random.Range(0.1f, 48.0f) : m_Random.Range(0.1f, 96.0f);
        Clock::Advance(TimeSpan::FromHours(hours));
        player.Step();
    }
}

void RandomPlay::PlayFor(Player& player, double seconds)
{
    // Counted in frames, since a frame is 1/60 s while minimised time passes without any.
    const int end = Time::FrameCount() + Numbers::RoundToInt(seconds / Runner::HeadlessFrame);
    while (Time::FrameCount() < end && !testing::Test::HasFatalFailure())
        Act(player);
}

bool CanSteer(Player& player)
{
    const auto crab = [] {
        return LevelController::Instance && LevelController::Instance->IsLevelLoaded &&
               LevelController::Instance->PlayerEntity;
    };
    if (!crab())
        return false;
    // Four ways, since one may face a wall.
    for (const Vec2 direction : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
        const Vec3 from = player.Position();
        bool held = true;
        for (int frame = 0; frame < 30 && held; ++frame)
            held = player.HoldStick(direction);
        player.Release();
        if (!held || !crab())
            return false;
        if (Math::Distance(from, player.Position()) > 0.5f)
            return true;
    }
    return false;
}

void RecoverSteering(Player& player, const std::string& where)
{
    RandomSource random(Count(where));
    std::vector<std::string> tapped;
    std::map<std::string, int> tries;
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (CanSteer(player))
            return;
        std::vector<std::pair<Ref<Selectable>, Vec2>> buttons = PressableButtons();
        // A way out first, unless pressing it has not helped; else any button, or a tap on a bare spot, which skips
        // a dialogue or a reveal.
        const auto out = std::ranges::find_if(buttons, [&](const auto& entry) {
            return LeadsOut(entry.first->Name()) && tries[entry.first->Path()] < 3;
        });
        Vec2 point = Screen::Size() * Vec2{random.Value(), random.Value()};
        std::string name = "the screen";
        if (out != buttons.end()) {
            std::tie(name, point) = std::pair(out->first->Path(), out->second);
        } else if (!buttons.empty() && random.Range(0, 3) > 0) {
            const auto& [button, spot] = buttons[random.Range(0, Count(buttons))];
            std::tie(name, point) = std::pair(button->Path(), spot);
        }
        ++tries[name];
        if (Count(tapped) < 40)
            tapped.push_back(name);
        if (ReachesTheGame(point))
            player.TapAt(point);
        player.Advance(0.5);
    }
    player.Screenshot("stuck_" + where);
    ADD_FAILURE() << "After " << where << ", taps never got the crab steering again; tapped "
                  << Strings::Join(tapped, ", ") << "\nThe widgets:\n"
                  << DescribeWidgets();
}

} // namespace Pelanor
