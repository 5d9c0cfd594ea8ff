#pragma once

#include "game/dungeons/screens/HomeSteps.h"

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
    /// The five home positions, once.
    void CacheHomes();
    Vec2 HomeOf(const Ref<RectTransform>& part) const;
    /// Each of these records the element's home the first time it sees it.
    Vec3 EntryHomeScaleOf(const Ref<RectTransform>& part);
    Vec2 EntryHomePositionOf(const Ref<RectTransform>& part);
    float EntryHomeAlphaOf(const Ref<RectTransform>& part);
    /// Steps of the running timeline, relative to the element's homes (a scale in all three axes); a missing part is
    /// skipped.
    void MoveStep(const Ref<RectTransform>& part, Vec2 offset, StepTime time);
    void ScaleStep(const Ref<RectTransform>& part, float factor, StepTime time);
    void FadeStep(const Ref<RectTransform>& part, float factor, StepTime time);
    void TiltStep(const Ref<RectTransform>& part, float degrees, StepTime time);
    /// The card's parts that rise group by group.
    std::vector<std::vector<Ref<RectTransform>>> GetEntryGroups() const;
    std::vector<Ref<RectTransform>> GetEntryRewardCards() const;
    /// Recorded the first time a card is seen.
    Vec3 HomeRotationOf(const Ref<RectTransform>& card);
    void ResetEntryContents();
    void AnimateEntryContents();
    /// The markers appear one after another from `delay`, the selected one last; gives how many there are.
    int AnimateMarkers(float delay);
    /// The markers leave in the order of their areas.
    void AnimateMarkersForExit();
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

    Vec2 _headerHome, _titleHome, _counterHome, _detailHome, _closeHome;
    bool _homesCached = false;
    Sequence _sequence;
    OrderedMap<Ref<RectTransform>, Vec3> _entryHomeScales;
    /// Local angles of the reward cards, which tilt as they pop.
    OrderedMap<Ref<RectTransform>, Vec3> _entryHomeRotations;
    OrderedMap<Ref<RectTransform>, Vec2> _entryHomePositions;
    OrderedMap<Ref<CanvasGroup>, float> _entryHomeAlphas;
    OrderedMap<Ref<RectTransform>, Vec2> _arrowHomes;
    std::vector<Tween> _arrowTweens;
    OptionalRef<Kestra::UI::ButtonClickPop> _closePop;
};

} // namespace Dungeon::UI

using Dungeon::UI::DungeonHubUIFx;

} // namespace Pelanor
