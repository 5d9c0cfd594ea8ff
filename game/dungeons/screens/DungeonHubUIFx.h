#pragma once

#include "game/dungeons/screens/Choreography.h"

namespace Kestra::UI {
class ButtonClickPop;
}

namespace Pelanor {

namespace Dungeon::UI {
class DungeonDetailPanel;
class DungeonHubMarker;
} // namespace Dungeon::UI
using Dungeon::UI::DungeonDetailPanel;
using Dungeon::UI::DungeonHubMarker;

namespace Dungeon::UI {

/// The hub's entry and exit.
class DungeonHubUIFx : public Component {
    ENGINE_TYPE(DungeonHubUIFx, Component)

public:
    /// Before the content is bound, since the map's focus allows for its zoom.
    void PrepareEntry();
    /// After the content is bound: the cards and the creature wait hidden for the entry.
    void PrepareBoundEntry();
    void PlayEntry(Action onComplete);
    Sequence PlayExit(Action afterExit);
    float ExitDuration() const { return m_ExitDuration / m_SpeedMultiplier; }
    void PlaySelectionTransition();

private:
    void OnCreate() override { BeginStep(); }
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    /// Finds by name what was left unset.
    void ResolveTargets();
    /// What the entry and the exit begin with: the parts found, their homes noted and the running timeline stopped.
    void BeginStep();
    /// The card's parts that rise group by group.
    std::vector<std::vector<Ref<RectTransform>>> GetEntryGroups() const;
    std::vector<Ref<RectTransform>> GetEntryRewardCards() const;
    /// Recorded the first time a card is seen.
    float HomeRotationOf(const Ref<RectTransform>& card);
    void ResetEntryContents();
    void AnimateEntryContents();
    /// By area.
    std::vector<Ref<DungeonHubMarker>> GetActiveMarkers(bool selectedLast) const;
    void StartArrowIdles();
    void StopArrowIdles();
    void SetClosePop(bool enabled);

    /// The card itself sits on the detail panel's object.
    Ref<DungeonDetailPanel> DetailCard() const;

    OptionalRef<RectTransform> m_Header, m_Title, m_TicketCounter, m_DetailPanel, m_CloseButton, m_Map;
    OptionalRef<CanvasGroup> m_Fade;
    float m_MapDuration = 1.35f, m_EntryDuration = 1.6f, m_ExitDuration = 0.82f;
    float m_SpeedMultiplier = 1.5f;

    Choreography _moves, _arrows;
    /// Of the reward cards, which tilt as they pop.
    OrderedMap<Ref<RectTransform>, float> _entryHomeRotations;
    Tween _arrowIdle;
    OptionalRef<Kestra::UI::ButtonClickPop> _closePop;
};

} // namespace Dungeon::UI

using Dungeon::UI::DungeonHubUIFx;

} // namespace Pelanor
