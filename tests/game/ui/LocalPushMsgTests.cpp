/*
 * Fixes the clock and the zone, registers the reminders and compares their times with dates
 * written out by hand. Registering appends to a shared static list, so the test seeds it first,
 * empties it afterwards and puts the clock back.
 */
#include "game/ui/notifications/LocalPushMsg.h"
#include "sdk/core/MobileNotificationRegister.h"
#include "tests/support/EngineTest.h"

#include <set>

using namespace Engine;
using Orvanta::MobileNotificationRegister;

using LocalPushMsgTest = EngineTest;

TEST_F(LocalPushMsgTest, FifteenDifferentRemindersFollowTheLocalCalendar)
{
    // 23:00 local: the reminder twelve hours on falls an hour before tomorrow's noon one, and stays ahead of it.
    const DateTime before = Clock::UtcNow();
    const TimeSpan offset = Clock::LocalOffset();
    Clock::SetLocalOffset(TimeSpan::FromHours(1));
    Clock::Set(DateTime::FromDate(2026, 3, 10, 22));
    auto& list = MobileNotificationRegister::notificationMessageList;
    list = {{"Kept", "earlier", Clock::Now()}};
    LocalPushMsg::RegistMobileNotifications();
    ASSERT_EQ(Count(list), 16);
    EXPECT_EQ(list[0].title, "Kept");

    const DateTime noon = DateTime::FromDate(2026, 3, 11, 12);
    // Three and twelve hours after 23:00, then noon from 11 to 17 March, then 18:00 on every
    // second day from 13 to 23 March. The order is by group, not by time: 18:00 on the 13th
    // follows noon on the 17th.
    const DateTime expected[] = {
        DateTime::FromDate(2026, 3, 11, 2),
        DateTime::FromDate(2026, 3, 11, 11),
        noon,
        noon.AddDays(1),
        noon.AddDays(2),
        noon.AddDays(3),
        noon.AddDays(4),
        noon.AddDays(5),
        noon.AddDays(6),
        noon.AddHours(6).AddDays(2),
        noon.AddHours(6).AddDays(4),
        noon.AddHours(6).AddDays(6),
        noon.AddHours(6).AddDays(8),
        noon.AddHours(6).AddDays(10),
        noon.AddHours(6).AddDays(12),
    };
    std::set<std::string> titles;
    for (int k = 0; k < 15; ++k) {
        // Entry 0 is the kept one, so reminder k sits at k + 1.
        EXPECT_EQ(list[k + 1].tm, expected[k]) << k;
        EXPECT_FALSE(list[k + 1].msg.empty());
        titles.insert(list[k + 1].title);
    }
    EXPECT_EQ(Count(titles), 15);
    list.clear();
    Clock::SetLocalOffset(offset);
    Clock::Set(before);
}
