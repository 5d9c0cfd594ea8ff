#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/data/areas/AreaId.h"
#include "game/dungeons/DungeonManager.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Pelanor {

class TimedCurrencyLabelUI;
namespace UI {
class UIArrowStepper;
}

namespace Dungeon::UI {

class DungeonDetailPanel;
class DungeonHubMapPan;
class DungeonHubMarker;
class DungeonHubUIFx;

/// The map on which the player picks a dungeon and a tier. After a run it is also the way back to the chapter.
class DungeonHubUI : public UIPanel, public IButtonInitializedPopup {
    ENGINE_TYPE(DungeonHubUI, UIPanel)

public:
    void Open(Ref<DungeonLevel> focus, DungeonHubOpenSource source);
    void OpenAfterRun(Ref<DungeonLevel> dungeon);
    void OpenFromButton() override;
    void Initialize(Ref<IPopupButtonContext>) override {}
    void Close();
    bool IsOpenFromEntranceOf(Ref<DungeonLevel> dungeon) const;
    static Ref<DungeonHubUI> Instance() { return _instance; }

    /// Has its button create it if need be; none without that button.
    static Ref<DungeonHubUI> Ensure();

private:
    void OnCreate() override;
    void OnDestroy() override;
    Sequence PlayShow() override;
    /// The sequence ends once the exit has played and the panel is hidden.
    Sequence PlayHide() override;
    void BeforeShow() override;
    void BeforeHide() override;
    void AfterHide() override;

    void SetTransitioning(bool transitioning);
    void BeginEntryAnimation();
    void CompleteTransition();
    bool IsBusy() const;
    void OnBackClicked();
    void OnMarkerClicked(Ref<DungeonHubMarker> marker);
    void OnTicketBalanceChanged();
    void StopWaitingForRewardScreen();
    void OnRewardScreenHidden();
    Ref<DungeonHubMapPan> MapPan() const;
    void Refresh();
    void ShowChapter(ChapterId chapter);
    void BindTicket(Ref<Currency> currency);
    void SetTicketLabelVisible(bool visible);
    void ClearMarkers();
    void PlaceMarkers();
    Ref<DungeonHubMarker> DefaultMarker() const;
    void SelectMarker(Ref<DungeonHubMarker> marker, bool animate);
    DungeonHubOpenSource SourceFor(Ref<DungeonLevel> dungeon) const;
    void OnEnterClicked(Ref<DungeonLevel> dungeon, int tierIndex);
    void OnSweepClicked(Ref<DungeonLevel> dungeon, int tierIndex);

    static inline Ref<DungeonHubUI> _instance;
    OptionalRef<Pelanor::UI::UIArrowStepper> m_ChapterStepper;
    OptionalRef<TimedCurrencyLabelUI> m_TicketLabel;
    OptionalRef<Button> m_BackButton;
    OptionalRef<RectTransform> m_Map;
    OptionalRef<DungeonDetailPanel> m_DetailPanel;
    OptionalRef<DungeonHubUIFx> m_PresentationFx;
    LocalizedString m_ChapterFormat;

    std::vector<Ref<DungeonHubMarker>> _markers;
    DungeonHubOpenSource _source = DungeonHubOpenSource::Hud;
    Ref<DungeonLevel> _focus;
    ChapterId _shownChapter{};
    Ref<DungeonHubMarker> _selectedMarker;
    Ref<Currency> _ticketCurrency;
    bool _isRefreshAfterRewardPending = false;
    bool _isHiding = false;
    bool _entryPending = false;
    bool _isTransitioning = false;
    bool _exitsDungeonOnHide = false;
    Sequence _hideCompletion;
    /// Shown while the chapter's map holds no found dungeon.
    OptionalRef<SceneObject> m_EmptyHint;
    /// Set by `Open` for the show it starts.
    bool _isOpening = false;
};

} // namespace Dungeon::UI

using Dungeon::UI::DungeonDetailPanel;
using Dungeon::UI::DungeonHubMapPan;
using Dungeon::UI::DungeonHubMarker;
using Dungeon::UI::DungeonHubUI;
using Dungeon::UI::DungeonHubUIFx;
using UI::UIArrowStepper;

} // namespace Pelanor
