/*
 * Runs a board of developer tools whose buttons are wired once in Start and whose visibility
 * follows F4. Teleport buttons are made from the anchors found in the scene, and both they and the
 * cheat panel's place list travel through Go. Most results are reported in the one status text,
 * where each replaces the last. The cheat panel is made at its first opening and then asks
 * FillGroup for the items of a group, which reads the crab's present state to set them up.
 */
#include "engine/console/DebugConsole.h"
#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"
#include "sdk/cheat/CheatView.h"
#include "sdk/popups/SimpleToastMessage.h"
#include "tools/teleport/Teleport.h"
#include "tools/utilities/DevUtilities.h"

namespace Pelanor {

using namespace Orvanta::Util::Cheat;

/// F4 opens a board of the developer tools that nothing in the game calls: a button per teleport anchor, a capture of
/// the gallery's render target, a click on every lamp, and the cheat panel with a few cheats for the crab.
class DevToolsBoard : public Component {
    ENGINE_TYPE(DevToolsBoard, Component)

public:
    Ref<SceneObject> m_Board;
    Ref<Transform> m_Anchors;
    Prefab<> m_AnchorButton;
    Ref<Button> m_Capture, m_ClickAll, m_Cheats;
    Ref<Text> m_Status;
    Ref<Utilities::RenderTextureToPng> m_Capturer;
    Ref<Utilities::ButtonClickSimulator> m_Clicker;
    std::vector<Ref<Button>> m_Lamps;
    Prefab<CheatView> m_CheatPanel;
    Ref<Transform> m_Crab;

private:
    void Start() override
    {
        m_Capture->OnClick.Subscribe(this, &DevToolsBoard::Capture);
        // The clicker is asked for at the click, not at the start, and the lamps answer through
        // their own handlers below.
        m_ClickAll->OnClick.Subscribe(this, [this] { m_Clicker->FireAllButtonClick(); });
        m_Cheats->OnClick.Subscribe(this, &DevToolsBoard::OpenCheats);
        // Each handler holds its own copy of the lamp, so Light knows which one was clicked.
        for (const Ref<Button>& lamp : m_Lamps)
            lamp->OnClick.Subscribe(this, [this, lamp] { Light(lamp); });
        ListAnchors();
    }

    void Update() override
    {
        if (!Input::KeyPressed(Key::F4))
            return;
        m_Board->SetActive(!m_Board->IsActiveSelf());
        // Asked again at every F4, since the console may have been set up after the board was last
        // toggled.
        m_Cheats->GetSceneObject()->SetActive(CheatsAllowed());
    }

    /// The cheats are the game's own developer tools, so they open only once the console's switch has, as in the
    /// game; the rest of the board only shows what the gallery holds.
    static bool CheatsAllowed() { return DebugConsole::IsInitialized(); }

    // Runs once, from Start, so an anchor that is created later gets no button. Inactive anchors
    // are listed too.
    void ListAnchors()
    {
        std::vector<Ref<TeleportSystem::TeleportAnchor>> anchors =
            FindComponents<TeleportSystem::TeleportAnchor>(Inactive::Include);
        // Sorting by the whole path keeps anchors of one branch together, even though the buttons
        // show only the last part.
        std::ranges::sort(anchors, {}, [](const auto& anchor) { return anchor->TeleportMenuPath(); });
        for (const Ref<TeleportSystem::TeleportAnchor>& anchor : anchors) {
            const Ref<SceneObject> button = Instantiate(m_AnchorButton, m_Anchors);
            // The text after the last slash: "Town/Docks/Pier" gives "Pier", and a path without a
            // slash is used whole.
            const std::string label = Strings::Split(anchor->TeleportMenuPath(), '/').back();
            button->SetName(label);
            button->GetComponentInChildren<Text>()->SetText(label);
            button->GetComponent<Button>()->OnClick.Subscribe(this, [this, anchor] { Go(anchor); });
        }
    }

    void Go(const Ref<TeleportSystem::TeleportAnchor>& anchor)
    {
        // The teleporter is looked up for each jump, as it may come and go while the board's
        // buttons stay. The offset is added to the anchor's own position to get the landing point.
        if (const Ref<TeleportSystem::Teleporter> teleporter = TeleportSystem::Teleporter::Instance()) {
            teleporter->TeleportTo(anchor->TeleportPosition() + anchor->TeleportOffset());
            m_Status->SetText("Went to " + anchor->TeleportMenuPath() + ".");
        } else {
            m_Status->SetText("No teleporter is active.");
        }
    }

    void Capture()
    {
        // An empty result means that nothing was saved. Only the file name is taken from the
        // returned path; the folder in the message is fixed text.
        const std::optional<Engine::Path> written = m_Capturer->SaveRenderTexture();
        m_Status->SetText(written ? "Saved Screenshots/" + written->filename().string() : "The capture failed.");
    }

    // One counter serves all lamps, so the colour follows the total and not the lamp: clicking
    // three different lamps in a row leaves the first yellow, the second white and the third
    // yellow.
    void Light(const Ref<Button>& lamp)
    {
        const Ref<Image> bulb = lamp->GetComponentInChildren<Image>();
        ++m_LampsLit;
        bulb->SetColor(m_LampsLit % 2 == 1 ? Color::FromBytes(0xFF, 0xD8, 0x4A) : Color::White);
        m_Status->SetText(fmt::format("Lamp clicks: {}", m_LampsLit));
    }

    void OpenCheats()
    {
        // Tested here as well, because the button's visibility is only brought up to date by F4
        // and a click can come from elsewhere than the pointer.
        if (!CheatsAllowed())
            return;
        if (!m_View) {
            // The view must be stored before Init, since FillGroup works through m_View and is
            // handed over in that call.
            m_View = Instantiate(m_CheatPanel);
            m_View->Init(
                {{"Crab", "Size, speed and where it stands."}, {"World", ""}},
                [this](int group) { return FillGroup(group); }, 0, "Cheats");
        }
        m_View->Show();
    }

    // The number is the group's place in the list given to Init: 0 is "Crab", and any other is
    // treated as "World". The group that was filled is returned.
    int FillGroup(int group)
    {
        const Ref<NavAgent> agent = m_Crab->GetComponent<NavAgent>();
        if (group == 0) {
            // The box starts from the crab's real size. The scale is either 1 or 2, so comparing
            // with 1.5, halfway between, tells them apart without testing floats for equality.
            m_View->CreateCheatItemView({std::make_shared<CheatCheckboxContext>(
                                            "Giant crab", "Doubles the crab's size.",
                                            [this](bool on) { m_Crab->SetLocalScale(Vec3(on ? 2.0f : 1.0f)); })},
                                        m_Crab->LocalScale().x > 1.5f ? "True" : "False", E_CheatType::CheckBox);
            // The handler and the starting text are inverses and must be changed together. A
            // slider value of 0.5 sets a speed of 1 + 4.5 = 5.5, and a speed of 5.5 is shown as
            // 4.5 / 9 = 0.5.
            m_View->CreateCheatItemView(
                {std::make_shared<CheatSliderContext>("Walking speed", "Slide, then apply.",
                                                      [agent](float value) { agent->Speed = 1 + value * 9; })},
                fmt::format("{}", (agent->Speed - 1) / 9), E_CheatType::Slider);
            // The text comes from a function, so it can be worked out anew whenever the label
            // asks. Height is left out: the two numbers are x and z.
            m_View->CreateCheatItemView({std::make_shared<CheatLabelContext>("Position", "Where the crab stands now.",
                                                                             [this] {
                                                                                 const Vec3 at = m_Crab->Position();
                                                                                 return fmt::format("{:.1f}, {:.1f}",
                                                                                                    at.x, at.z);
                                                                             })},
                                        "", E_CheatType::Label);
            m_View->CreateCheatItemView(
                {std::make_shared<CheatButtonContext>("Back to the start", "Puts the crab where it began.",
                                                      [] { TeleportSystem::Teleporter::Instance()->TeleportTo({}); })},
                "", E_CheatType::Button);
            return 0;
        }
        // The handler keeps its own copy of these paths, so an index still means the place that
        // was offered even if the anchors change later.
        std::vector<std::string> places;
        for (const Ref<TeleportSystem::TeleportAnchor>& anchor :
             FindComponents<TeleportSystem::TeleportAnchor>(Inactive::Include))
            places.push_back(anchor->TeleportMenuPath());
        m_View->CreateCheatItemView(
            {std::make_shared<CheatDropdownContext>(
                "World", "Go to", "Pick a place, then apply.", std::function<void(int)>([this, places](int index) {
                    // The anchor is found again by its path, so one that has gone since is simply
                    // not visited. Should two share a path, the crab is sent to both and ends at
                    // the later one.
                    for (const auto& anchor : FindComponents<TeleportSystem::TeleportAnchor>(Inactive::Include))
                        if (anchor->TeleportMenuPath() == places[index])
                            Go(anchor);
                }),
                places, 0)},
            "", E_CheatType::Dropdown);
        m_View->CreateCheatItemView({std::make_shared<CheatInputFieldContext>(
                                        "Shout", "Shows what you type as a toast.",
                                        [](const std::string& text) { Orvanta::SimpleToastMessage::Show(text); })},
                                    "Type something", E_CheatType::InputField);
        return 1;
    }

    // Empty until the cheats are first opened, then kept and reused.
    Ref<CheatView> m_View;
    int m_LampsLit = 0;
};

REGISTER(DevToolsBoard, m_Board, m_Anchors, m_AnchorButton, m_Capture, m_ClickAll, m_Cheats, m_Status, m_Capturer,
         m_Clicker, m_Lamps, m_CheatPanel, m_Crab);

} // namespace Pelanor
