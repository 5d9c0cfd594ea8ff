/*
 * Checks a list of pointers in which each member carries its own place, so that leaving needs no
 * search. The place is handed over on joining and kept current as the list closes up after a
 * leave. During a walk, leaving opens a gap instead, and the gaps are closed once the walk is
 * over.
 */
#include "engine/core/Lists.h"

#include <gtest/gtest.h>

#include <string>

namespace CoreTests {
namespace {

using Engine::Roster;

struct Member {
    char name;
    // -1 means not in a roster, and leaving with it does nothing.
    int place = -1;
};

std::string Names(Roster<Member>& roster)
{
    std::string names;
    // A null is the gap of a member that left during a walk.
    for (const Member* member : roster.Members())
        names += member ? member->name : '_';
    return names;
}

TEST(Rosters, KeepTheOrderOfJoiningThroughLeavesAndJoinsAgain)
{
    Roster<Member> roster;
    Member a{'a'}, b{'b'}, c{'c'}, d{'d'};
    // b comes twice; joining again neither adds it a second time nor moves it.
    for (Member* member : {&a, &b, &c, &d, &b})
        roster.Join(member, member->place);
    EXPECT_EQ(Names(roster), "abcd");

    roster.Leave(b.place);
    roster.Leave(b.place);
    Member stranger{'s'};
    roster.Leave(stranger.place);
    EXPECT_EQ(Names(roster), "acd");
    EXPECT_FALSE(roster.IsMember(b.place));

    roster.Join(&b, b.place);
    roster.Leave(a.place);
    EXPECT_EQ(Names(roster), "cdb");
    // Closing up moved the places, and leaving still finds each one.
    roster.Leave(d.place);
    EXPECT_EQ(Names(roster), "cb");
    EXPECT_TRUE(roster.IsMember(c.place));
    EXPECT_TRUE(roster.IsMember(b.place));
}

TEST(Rosters, AWalkSkipsThoseThatLeaveBeforeTheirTurnAndMeetsThoseThatJoin)
{
    Roster<Member> roster;
    Member a{'a'}, b{'b'}, c{'c'}, d{'d'}, late{'l'};
    for (Member* member : {&a, &b, &c, &d})
        roster.Join(member, member->place);

    std::string visited;
    // c leaves before its turn and is passed over, and the late one is appended and still reached.
    // a leaves after its turn, so it stays in the visited names but not in the roster.
    roster.ForEach([&](Member& member) {
        visited += member.name;
        if (member.name == 'a') {
            roster.Leave(c.place);
            roster.Join(&late, late.place);
        }
        // Reading the members within the walk closes nothing up under it.
        if (member.name == 'b')
            EXPECT_EQ(Names(roster), "ab_dl");
        if (member.name == 'd')
            roster.Leave(a.place);
    });
    EXPECT_EQ(visited, "abdl");
    EXPECT_EQ(Names(roster), "bdl");
}

} // namespace
} // namespace CoreTests
