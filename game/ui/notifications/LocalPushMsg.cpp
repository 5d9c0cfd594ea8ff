/*
 * Queues a set of reminders when the game's first scene has loaded. The schedule yields 15 times,
 * and each takes the next text from a freshly shuffled order, so no text comes twice in one set.
 * The result goes into the SDK's shared list.
 */
#include "game/ui/notifications/LocalPushMsg.h"

#include "engine/core/Loop.h"
#include "game/Prelude.h"
#include "sdk/core/MobileNotificationRegister.h"
#include "sdk/util/CollectionExtensions.h"

#include <numeric>

/// The reminders that call the player back while the game is closed. Each start replaces the last one's.
namespace LocalPushMsg {
namespace {

using namespace Pelanor;

// There must be at least as many texts as Schedule returns times, 20 against 15 now, since the
// pairing loop does not check for running out.
constexpr std::pair<const char*, const char*> Texts[] = {
    {"⚔️ Hunt Complete", "Claim rewards from your latest prey."},
    {"🌊 Loot Ready", "Collect idle rewards before it's full."},
    {"🍖 Meat Stockpile", "Food storage is overflowing, collect now!"},
    {"💎 Treasure Found", "A shiny pearl awaits your crab!"},
    {"🦑 Deep Dive", "Rare creatures lurk underwater!"},
    {"🌊 Your Zode Awaits", "Continue your beach conquest today!"},
    {"🐚 Adventure Calls", "A big boss is waiting now!"},
    {"🐟 Big Catch", "A juicy fish is nearby, attack!"},
    {"🦀 King Zode", "Your throne awaits, conquer today!"},
    {"🔥 Boss Alert", "Face the giant enemy on the shore!"},
    {"🌅 Sunset Hunt", "Perfect time to raid the beach!"},
    {"🎯 Prey Nearby", "Your claws are hungry for battle!"},
    {"🐟 Prey Spotted", "A fat fish is nearby, attack!"},
    {"🔥 Time To Evolve", "Unlock your crab's next powerful form."},
    {"🚢 Shipwreck Found", "Plunder treasure before rivals arrive!"},
    {"⚡ Power Boost", "Use upgrades to strengthen your crab."},
    {"⚔️ Enemy Horde", "Fight back before they overwhelm you!"},
    {"🌴 Beach Life", "Crabs rule the shore again!"},
    {"🗡 Sharp Claws", "Upgrade weapons for more damage."},
    {"🥇 Top Hunter", "Prove your crab is the strongest!"},
};

/// Two soon, every noon for a week, and then every second evening.
std::vector<DateTime> Schedule(DateTime now)
{
    std::vector<DateTime> times{now.AddHours(3), now.AddHours(12)};
    // Counted from midnight today: for a start on Monday at 15:40, this is Tuesday 12:00.
    const DateTime tomorrowNoon = now.Date().AddDays(1).AddHours(12);
    // For that Monday start, Tuesday through the next Monday.
    for (int day = 0; day <= 6; ++day)
        times.push_back(tomorrowNoon.AddDays(day));
    // Six hours after noon is 18:00; the first falls on Thursday, the last 13 days after the
    // start.
    for (int day = 2; day <= 12; day += 2)
        times.push_back(tomorrowNoon.AddHours(6).AddDays(day));
    return times;
}

} // namespace

void RegistMobileNotifications()
{
    // Shuffles indices, so the table itself stays constant.
    std::vector<int> order(std::size(Texts));
    std::iota(order.begin(), order.end(), 0);
    Orvanta::CollectionExtensions::ShuffleIntArray(order);

    for (int next = 0; const DateTime time : Schedule(Clock::Now())) {
        const auto& [title, body] = Texts[order[next++]];
        Orvanta::MobileNotificationRegister::notificationMessageList.push_back({title, body, time});
    }
}

LOOP_SYSTEM(FirstSceneLoaded, RegistMobileNotifications);

} // namespace LocalPushMsg
