/*
 * Builds a CheatView from its prefab for each test and drives it as a host and a user would: Init
 * and Show, a click on a group, then items created in that group's list. Hosts pass contexts that
 * carry the callbacks, along with a status string that sets an item's starting state. The tests
 * click the view's own buttons and compare what is displayed with what the callbacks received.
 */
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "sdk/cheat/CheatView.h"
#include "tests/support/EngineTest.h"

namespace Orvanta::Util::Cheat {
namespace {

class CheatViewTest : public EngineTest {
protected:
    CheatViewTest() : view(Instantiate(Prefab<CheatView>("sdk/cheat/CheatView"))) {}

    // Sets up two groups, the first without a description and the second with one, so tests can
    // compare both cases. The callback receives the index of the group that was clicked.
    void Open(std::function<int(int)> onGroup = [](int) { return 0; })
    {
        view->Init({{"Plain", ""}, {"Explained", "What these do."}}, std::move(onGroup), 7, "Cheats");
        view->Show();
    }

    /// Items live in the list of an open group.
    void OpenGroup()
    {
        Open();
        view->GroupButtons()[0]->_groupBtn->Click();
    }

    // Creates a dropdown item in the open group, so OpenGroup has to come first. The status is the
    // selected index as text. The chosen vector is held by pointer and must outlive any click on
    // the item; when it is null, the choice is discarded.
    Ref<CheatItemDropdown> Dropdown(std::vector<std::string> options, int defaultIndex, const std::string& status,
                                    std::vector<int>* chosen = nullptr)
    {
        const auto execute = std::function<void(int)>([chosen](int index) {
            if (chosen)
                chosen->push_back(index);
        });
        const auto context =
            std::make_shared<CheatDropdownContext>("G", "Pick", "", execute, std::move(options), defaultIndex);
        return view->CreateCheatItemView({context}, status, E_CheatType::Dropdown).As<CheatItemDropdown>();
    }

    Ref<CheatView> view;
};

TEST_F(CheatViewTest, GroupsOpenTheirListsAfterTheHostFillsThem)
{
    std::string headerDuringCallback;
    int asked = -1;
    // Records the header from inside the callback, which shows that the host is asked to fill the
    // group before the view switches its title.
    Open([&](int index) {
        asked = index;
        headerDuringCallback = view->_textHeader->GetText();
        return 0;
    });
    const std::vector<Ref<CheatGroupButton>>& groups = view->GroupButtons();
    ASSERT_EQ(Count(groups), 2);
    // The info button appears just for the group that has a description to show.
    EXPECT_FALSE(groups[0]->_btnInfo->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(groups[1]->_btnInfo->GetSceneObject()->IsActiveSelf());
    groups[1]->_btnInfo->Click();
    EXPECT_TRUE(groups[1]->_objDescription->IsActiveSelf());

    groups[1]->_groupBtn->Click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(headerDuringCallback, "Cheats");
    EXPECT_EQ(view->_textHeader->GetText(), "Explained");
    EXPECT_FALSE(view->IsInGroupMode());

    // A title set while a group is open is kept but not displayed. The header stays on the group's
    // name until the back button returns to the list.
    view->SetHeaderTitle("Tricks");
    EXPECT_EQ(view->_textHeader->GetText(), "Explained");
    view->_btnBack->Click();
    EXPECT_EQ(view->_textHeader->GetText(), "Tricks");

    // Alpha is capped, so 1.5 reads back as 1. Hiding deactivates the object and also sets alpha
    // to 0, which Show has to undo or the view would come back invisible.
    view->SetCanvasAlpha(1.5f);
    EXPECT_EQ(view->GetCanvasAlpha(), 1);
    view->Hide();
    EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(view->GetCanvasAlpha(), 0);
    view->Show();
    EXPECT_EQ(view->GetCanvasAlpha(), 1);
}

TEST_F(CheatViewTest, ADropdownStartsFromItsStatusOrDefaultAndRunsTheChosenIndex)
{
    OpenGroup();
    std::vector<int> chosen;
    // A usable status wins over the default: "1" selects index 1 even though the default 5 lies
    // outside the three options.
    const Ref<CheatItemDropdown> second = Dropdown({"a", "b", "c"}, 5, "1", &chosen);
    EXPECT_EQ(second->_dropdown->Value(), 1);
    second->_buttonExecute->Click();
    EXPECT_EQ(chosen, std::vector<int>{1});

    // Here both status 7 and default 5 are out of range for three options, so the selection falls
    // back to 0. A later change to 9 is ignored in the same way.
    const Ref<CheatItemDropdown> fallback = Dropdown({"a", "b", "c"}, 5, "7");
    EXPECT_EQ(fallback->CurrentSelectedValue(), "0");
    fallback->OnDropdownValueChanged(9);
    EXPECT_EQ(fallback->CurrentSelectedValue(), "0");

    // With no options there is no selected value at all, and executing must not call back. The
    // shared vector therefore still holds just the 1 from the earlier click.
    const Ref<CheatItemDropdown> empty = Dropdown({}, 0, "", &chosen);
    EXPECT_EQ(empty->CurrentSelectedValue(), std::nullopt);
    empty->_buttonExecute->Click();
    EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(CheatViewTest, ItemsShowTheirStateAndReportChanges)
{
    OpenGroup();
    std::vector<bool> reported;
    const auto box =
        view->CreateCheatItemView(
                {std::make_shared<CheatCheckboxContext>("Box", "", [&](bool on) { reported.push_back(on); })}, "true",
                E_CheatType::CheckBox)
            .As<CheatItemCheckBox>();
    // The status "true" sets the box without reporting it. The click then flips it and reports the
    // new state, so exactly one false arrives.
    EXPECT_TRUE(box->IsChecked());
    box->_buttonExecute->Click();
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(reported, std::vector<bool>{false});

    int ticks = 0;
    const auto label =
        view->CreateCheatItemView(
                {std::make_shared<CheatLabelContext>("Live", "", [&] { return std::to_string(++ticks); })}, "",
                E_CheatType::Label)
            .As<CheatItemLabel>();
    // The label asks for its text once on creation and keeps asking as time passes. Half a second
    // must bring at least two more calls.
    EXPECT_EQ(label->_label->GetText(), "1");
    Advance(0.5);
    EXPECT_GE(ticks, 3);

    view->BackToGroupList();
    Step();
    EXPECT_EQ(view->CheatItemViewParent()->ChildCount(), 0);
}

TEST_F(CheatViewTest, FaultyHostDataLeavesTheItemBlankWithAnError)
{
    OpenGroup();
    // Each expected error is announced before the call that logs it. A context of the wrong type
    // and a null callback both still produce an item in the list, but its name is not filled in
    // from the context.
    ExpectError("CheatItemDropdown: Invalid context type");
    const Ref<CheatItemView> wrong =
        view->CreateCheatItemView({std::make_shared<CheatButtonContext>("Wrong", "")}, "", E_CheatType::Dropdown);
    ExpectError("has no callback");
    const Ref<CheatItemView> bare = view->CreateCheatItemView(
        {std::make_shared<CheatSliderContext>("Bare", "", nullptr)}, "0.5", E_CheatType::Slider);
    Step();
    ASSERT_TRUE(wrong && bare);
    EXPECT_EQ(view->CheatItemViewParent()->ChildCount(), 2);
    EXPECT_NE(wrong->_textName->GetText(), "Wrong");
    EXPECT_NE(bare->_textName->GetText(), "Bare");
    // Nothing of the missing callback runs.
    bare->_buttonExecute->OnClick.Raise();
}

} // namespace
} // namespace Orvanta::Util::Cheat
