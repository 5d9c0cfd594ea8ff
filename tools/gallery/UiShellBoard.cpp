/*
 * Ties each button of the board to one helper and reports what came of it in a shared status line.
 * Start makes all the bindings, and Update handles nothing but the key. The status is written on a
 * click only, so it keeps the last result until another button is pressed.
 */
#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/UIPanel.h"
#include "game/ui/feedback/DamageNumberController.h"
#include "game/ui/layout/LayoutHelpers.h"
#include "game/ui/motion/LODGroupExt.h"
#include "game/ui/motion/WorldMotion.h"

namespace Pelanor {

/// F11 opens a board with the interface helpers that nothing in the game calls.
class UiShellBoard : public Component {
    ENGINE_TYPE(UiShellBoard, Component)

    void Start() override
    {
        m_Outlines->OnClick.Subscribe(this, [this] {
            // The instance is looked up at the click, not in Start. The text asks it for its state
            // again after the switch, so it tells what took effect and not what was requested.
            const Ref<FindShaderMaterials> outlines = FindShaderMaterials::Instance;
            outlines->SetAsActive(!outlines->EnableOutline());
            m_Status->SetText(outlines->EnableOutline() ? "Outlines on" : "Outlines off");
        });
        m_Rebuild->OnClick.Subscribe(this, [this] {
            // The row's layout is off; it places its cards once and goes off again.
            UI::LayoutRebuildHelper::ForceRebuildLayout(m_Row);
            m_Status->SetText("Row laid out once");
        });
        // A snapshot of the moment of the click: the numbers do not follow the camera afterwards.
        // A relative height of 0.25 reads as 25%.
        m_Detail->OnClick.Subscribe(this, [this] {
            m_Status->SetText(fmt::format("Palm detail {} of {}, {:.0f}% of the screen",
                                          LODGroupExt::GetVisibleLOD(*m_Palm), LODGroupExt::GetMaxLOD(*m_Palm),
                                          100 * LODGroupExt::GetRelativeHeight(*m_Palm)));
        });
        m_LevelUp->OnClick.Subscribe(this, [this] {
            // The game never raises this banner; it is shown here over the crab.
            DamageNumberController::Instance->ShowPlayerLevelUp(m_Crab->Position() + Vec3(0, 1.5f, 0));
            m_Status->SetText("Level-up banner over the crab");
        });
        // The scan has to come first, as the count is taken from the list on the finder.
        m_Scan->OnClick.Subscribe(this, [this] {
            m_Finder->ScanActiveOnly();
            m_Status->SetText(fmt::format("{} maskable graphics", Count(m_Finder->activeMaskableElements)));
        });
    }

    void Update() override
    {
        if (!Input::KeyPressed(Key::F11))
            return;
        // The panel's own visibility picks the direction, so no flag is kept here that could
        // disagree with it.
        if (m_Board->IsVisible())
            m_Board->PlayHide();
        else
            m_Board->PlayShow();
    }

    Ref<UIPanel> m_Board;
    Ref<Button> m_Outlines, m_Rebuild, m_Scan, m_Detail, m_LevelUp;
    Ref<Transform> m_Crab;
    Ref<LODGroup> m_Palm;
    Ref<Text> m_Status;
    Ref<LayoutGroup> m_Row;
    Ref<MaskableUIFInder> m_Finder;
};

REGISTER(UiShellBoard, m_Board, m_Outlines, m_Rebuild, m_Scan, m_Detail, m_LevelUp, m_Crab, m_Palm, m_Status, m_Row,
         m_Finder);

} // namespace Pelanor
