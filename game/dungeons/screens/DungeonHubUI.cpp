/*
 * Runs a visit to the dungeon hub from opening to closing, and reveals the HUD button that leads
 * to it. Opening settles a focus dungeon, a source and a chapter; the chapter then decides the
 * ticket currency, the active markers and the marker whose dungeon fills the detail panel. Clicks
 * on that panel lead to entering, sweeping or a top-up. Two flags, one for hiding and one for
 * transitioning, are shared by the handlers and turn clicks away while something is animating.
 * Closing plays the exit effect first and hides the panel afterwards, so follow-up work hangs on
 * the sequence that PlayHide returns.
 */
#include "game/dungeons/screens/DungeonHubUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/screens/UIController.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/chests/welcome/TimedCurrencyLabelUI.h"
#include "game/data/currencies/Currency.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/screens/DungeonDetailPanel.h"
#include "game/dungeons/screens/DungeonHubMap.h"
#include "game/dungeons/screens/DungeonHubUIFx.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/ui/unlock/NewFeatureUnlock.h"
#include "game/ui/unlock/UnlockFeatureUI.h"
#include "game/ui/widgets/UIArrowStepper.h"

namespace Pelanor::Dungeon::UI {

/// Reveals the hub's button on the HUD once the first dungeon is cleared and the crab is back on the coast.
class DungeonHubUnlocker : public Component {
    ENGINE_TYPE(DungeonHubUnlocker, Component)

    void OnCreate() override
    {
        // Both references may be left unset. The loader is looked up first because the feature
        // unlock is then taken from it.
        if (!m_PopupButtonLoader)
            m_PopupButtonLoader = GetComponent<PopupButtonLoader>();
        if (!m_FeatureUnlock && m_PopupButtonLoader)
            m_FeatureUnlock = m_PopupButtonLoader->FeatureUnlock();
    }

    // Three ways lead to the button. An unlocked feature shows it at once without animation, a
    // level that is already loaded is checked right away since its event has passed, and otherwise
    // the check waits for the load. The HubUnlocked subscription covers an unlock that comes
    // later.
    void Start() override
    {
        DungeonManager::Instance->HubUnlocked.Subscribe(this, &DungeonHubUnlocker::UnlockWithAnimation);
        if (m_FeatureUnlock && m_FeatureUnlock->IsUnlocked())
            return ShowButton();
        if (LevelController::Instance && LevelController::Instance->IsLevelLoaded)
            return OnLevelLoaded();
        LevelController::OnLevelLoaded.Subscribe(this, &DungeonHubUnlocker::OnLevelLoaded);
    }

    void OnDestroy() override
    {
        if (DungeonManager::Instance)
            DungeonManager::Instance->HubUnlocked.Unsubscribe(this, &DungeonHubUnlocker::UnlockWithAnimation);
        LevelController::OnLevelLoaded.Unsubscribe(this, &DungeonHubUnlocker::OnLevelLoaded);
    }

    void OnLevelLoaded()
    {
        // One loaded level is enough, so the subscription goes before the check. On the direct
        // call from Start none has been made yet.
        LevelController::OnLevelLoaded.Unsubscribe(this, &DungeonHubUnlocker::OnLevelLoaded);
        if (DungeonManager::Instance->IsHubUnlocked())
            UnlockWithAnimation();
    }

    // Reached from HubUnlocked as well as from a level load, so the guard keeps a second call from
    // starting the animation again while it runs or after the feature is unlocked. Inside a
    // dungeon nothing is shown.
    void UnlockWithAnimation()
    {
        if (_isAnimating || !m_FeatureUnlock || m_FeatureUnlock->IsUnlocked() || LevelManager::Instance->IsInDungeon())
            return;
        _isAnimating = true;
        UnlockFeatureUI::Instance->InitAndShow(m_FeatureUnlock, UnlockIconsType::dungeon, {this, [this] {
                                                                                               _isAnimating = false;
                                                                                               ShowButton();
                                                                                           }});
    }

    void ShowButton()
    {
        if (m_PopupButtonLoader)
            m_PopupButtonLoader->ButtonObject()->SetActive(true);
    }

    OptionalRef<NewFeatureUnlock> m_FeatureUnlock;
    OptionalRef<PopupButtonLoader> m_PopupButtonLoader;

    bool _isAnimating = false;
};

REGISTER(DungeonHubUnlocker, m_FeatureUnlock, m_PopupButtonLoader);
REGISTER(DungeonHubUI, m_ChapterStepper, m_TicketLabel, m_BackButton, m_Map, m_DetailPanel, m_PresentationFx,
         m_ChapterFormat, m_EmptyHint);

namespace {

// Gives the currency of the first dungeon that has one, skipping null entries, or null when none
// has.
Ref<Currency> FirstTicket(const std::vector<Ref<DungeonLevel>>& dungeons)
{
    for (const Ref<DungeonLevel>& dungeon : dungeons)
        if (dungeon && dungeon->TicketCurrency())
            return dungeon->TicketCurrency();
    return {};
}

} // namespace

// The result of EnsurePopup only tells whether the popup exists. The reference handed out is the
// one OnCreate stored.
Ref<DungeonHubUI> DungeonHubUI::Ensure()
{
    return PopupButtonLoader::EnsurePopup<DungeonHubUI>() ? _instance : nullptr;
}

void DungeonHubUI::OnCreate()
{
    _instance = this;
    Base::OnCreate();
    if (!m_PresentationFx)
        m_PresentationFx = GetComponent<DungeonHubUIFx>();
    if (m_BackButton)
        m_BackButton->OnClick.Subscribe(this, &DungeonHubUI::OnBackClicked);
    // A step goes to ShowChapter rather than Refresh, because Refresh falls back to an earlier
    // chapter when the chosen one has no dungeons and would throw the player off an empty chapter.
    // The focus is dropped so that it no longer decides the marker or the entry source.
    if (m_ChapterStepper)
        m_ChapterStepper->OnIndexChanged.Subscribe(this, [this](int index) {
            _shownChapter = static_cast<ChapterId>(index);
            _focus = nullptr;
            ShowChapter(_shownChapter);
        });
    if (m_DetailPanel) {
        m_DetailPanel->EnterClicked.Subscribe(this, &DungeonHubUI::OnEnterClicked);
        m_DetailPanel->SweepClicked.Subscribe(this, &DungeonHubUI::OnSweepClicked);
    }
    SetTicketLabelVisible(false);
    // A discovery matters here only while its chapter is on screen. Other chapters read the
    // discovered state when they are next shown.
    DungeonManager::Instance->DungeonDiscovered.Subscribe(this, [this](Ref<DungeonLevel> dungeon) {
        if (IsVisible() && dungeon && dungeon->HomeArea().Chapter == _shownChapter)
            Refresh();
    });
}

void DungeonHubUI::OnDestroy()
{
    if (_instance == this)
        _instance = nullptr;
    if (m_BackButton)
        m_BackButton->OnClick.Unsubscribe(this, &DungeonHubUI::OnBackClicked);
    if (m_ChapterStepper)
        m_ChapterStepper->OnIndexChanged.UnsubscribeAll(this);
    if (m_DetailPanel) {
        m_DetailPanel->EnterClicked.Unsubscribe(this, &DungeonHubUI::OnEnterClicked);
        m_DetailPanel->SweepClicked.Unsubscribe(this, &DungeonHubUI::OnSweepClicked);
    }
    if (DungeonManager::Instance)
        DungeonManager::Instance->DungeonDiscovered.UnsubscribeAll(this);
    BindTicket(nullptr);
    StopWaitingForRewardScreen();
    _hideCompletion.Kill();
    Base::OnDestroy();
}

// Without a registered focus the hub opens on the player's current chapter. A hub that is already
// up is refreshed in place with no new entry animation, while one that is on its way out is shown
// again.
void DungeonHubUI::Open(Ref<DungeonLevel> focus, DungeonHubOpenSource source)
{
    _focus = DungeonManager::Instance->FindRegisteredDungeon(focus);
    _source = source;
    _shownChapter = _focus ? _focus->HomeArea().Chapter : LevelManager::Instance->CurrentChapterId();
    if (!IsVisible() || _isHiding) {
        // Must be set before PlayShow, which consumes it and would otherwise reset the focus,
        // source and chapter chosen above.
        _isOpening = true;
        PlayShow();
    } else
        Refresh();
}

void DungeonHubUI::OpenFromButton()
{
    AudioManager::ButtonClick();
    Open(nullptr, DungeonHubOpenSource::Hud);
}

// Marks the visit so that AfterHide leaves the dungeon once the hub closes. Entering another
// dungeon from the hub takes the mark away again.
void DungeonHubUI::OpenAfterRun(Ref<DungeonLevel> dungeon)
{
    _exitsDungeonOnHide = true;
    Open(dungeon, DungeonHubOpenSource::Entrance);
}

void DungeonHubUI::Close()
{
    if (IsVisible() && !_isHiding)
        PlayHide();
}

void DungeonHubUI::OnBackClicked()
{
    if (_isHiding || _isTransitioning)
        return;
    AudioManager::ButtonClick();
    PlayHide();
}

bool DungeonHubUI::IsOpenFromEntranceOf(Ref<DungeonLevel> dungeon) const
{
    // Compares names rather than references, so another reference to a dungeon of the same name
    // also matches.
    return IsVisible() && !_isHiding && _source == DungeonHubOpenSource::Entrance && dungeon && _focus &&
           _focus->Name() == dungeon->Name();
}

Sequence DungeonHubUI::PlayShow()
{
    // The HUD's button shows the hub through the screen navigator, past Open: without this it would keep the chapter
    // and focus of its last opening, a coast gate's after the crab had sailed on.
    if (!std::exchange(_isOpening, false)) {
        _focus = nullptr;
        _source = DungeonHubOpenSource::Hud;
        _shownChapter = LevelManager::Instance->CurrentChapterId();
    }
    // Ends the completion of a hide still under way, so that reopening starts without the old one.
    std::exchange(_hideCompletion, {}).Kill();
    // Raised before the base show: a ShowChapter that runs while it is set leaves input blocked,
    // and the end of the entry animation unblocks it instead.
    _entryPending = true;
    const Sequence show = Base::PlayShow();
    BeginEntryAnimation();
    return show;
}

// Clearing the flag lets one show start the entry animation once. Without an effects component
// there is nothing to wait for, so input is released immediately.
void DungeonHubUI::BeginEntryAnimation()
{
    if (!_entryPending || !m_Canvas->GetSceneObject()->IsActiveInHierarchy())
        return;
    _entryPending = false;
    if (!m_PresentationFx)
        return CompleteTransition();
    m_PresentationFx->PlayEntry({this, &DungeonHubUI::CompleteTransition});
}

void DungeonHubUI::CompleteTransition()
{
    // A callback that arrives after hiding has begun must not make the panel clickable again.
    if (!_isHiding && IsVisible())
        SetTransitioning(false);
}

// Hides in two stages: the exit effect, then the base hide with its fade set to zero. Callers get
// a third, paused sequence that is started when the base hide ends, so whatever they append to it
// runs after both stages. A repeated call during the exit gets that same sequence.
Sequence DungeonHubUI::PlayHide()
{
    // The plain hide is used without effects, when the panel is not visible, or when hiding has
    // begun without a completion sequence to return.
    if (!m_PresentationFx || !IsVisible() || (_isHiding && !_hideCompletion))
        return Base::PlayHide();
    if (_isHiding)
        return _hideCompletion;
    _isHiding = true;
    SetTransitioning(true);
    _hideCompletion.Kill();
    // Created paused, since the effect's length is not part of it. The tiny interval gives it
    // something to play before the callbacks that callers append.
    _hideCompletion = Sequence::Create(this).Unscaled().AppendInterval(0.001f).Paused();
    m_PresentationFx->PlayExit({this, [this] {
                                    // The exit has already taken everything away; the panel's own fade would only add a
                                    // pause.
                                    const float fadeOut = std::exchange(m_AnimateOutDuration, 0.f);
                                    const Sequence hide = Base::PlayHide();
                                    m_AnimateOutDuration = fadeOut;
                                    // The callback holds its own handle, so it plays the sequence
                                    // of this hide even if the member has been given another one
                                    // by then.
                                    const Sequence completion = _hideCompletion;
                                    hide.AppendCallback(this, [completion] { completion.Play(); });
                                }});
    return _hideCompletion;
}

void DungeonHubUI::SetTransitioning(bool transitioning)
{
    _isTransitioning = transitioning;
    m_Panel->BlocksRaycasts = !transitioning;
}

bool DungeonHubUI::IsBusy() const
{
    return _isHiding || _isTransitioning || (m_DetailPanel && m_DetailPanel->IsTransitioning());
}

// The order matters. Resting poses are cached before anything is moved, the fixed parts are put at
// their starting poses, and Refresh then fills the detail panel. Only after that do the reward
// cards for the selected dungeon exist to be prepared.
void DungeonHubUI::BeforeShow()
{
    Base::BeforeShow();
    _isHiding = false;
    _isTransitioning = true;
    AdManager::Instance->SuppressBanner(this);
    UIController::Instance->HideHud(this);
    m_Panel->BlocksRaycasts = false;
    if (m_DetailPanel)
        m_DetailPanel->CacheAnimationHomes();
    if (m_PresentationFx)
        m_PresentationFx->PrepareEntry();
    Refresh();
    SetTicketLabelVisible(true);
    if (m_PresentationFx)
        m_PresentationFx->PrepareBoundEntry();
}

void DungeonHubUI::BeforeHide()
{
    SetTicketLabelVisible(false);
    Base::BeforeHide();
    // Set here too, because a hide that goes straight to the base class does not pass through the
    // part of PlayHide that sets it.
    _isHiding = true;
    SetTransitioning(true);
    AdManager::Instance->UnsuppressBanner(this);
    UIController::Instance->ShowHud(this);
}

void DungeonHubUI::AfterHide()
{
    Base::AfterHide();
    _isHiding = false;
    _isTransitioning = false;
    m_Panel->BlocksRaycasts = false;
    StopWaitingForRewardScreen();
    BindTicket(nullptr);
    ClearMarkers();
    _focus = nullptr;
    // Comes last, after the ticket, markers and focus are released. The exchange clears the mark,
    // so the next ordinary close does not leave a dungeon again.
    if (std::exchange(_exitsDungeonOnHide, false))
        DungeonManager::Instance->ExitDungeon();
}

// Settles which chapter can be shown, then shows it. With 4 unlocked chapters and index 5 asked
// for, the clamp gives 3; if 3 and 2 have no dungeons but 1 has, the result is 1. If no chapter
// down to 0 has any, it stays at 3.
void DungeonHubUI::Refresh()
{
    // At least 1, so the upper bound of the clamp below is never less than 0, its lower bound.
    const int unlocked = std::max(1, LevelManager::Instance->GetTotalUnlockedChapterCount());
    int index = std::clamp(static_cast<int>(_shownChapter), 0, unlocked - 1);
    for (int earlier = index; earlier >= 0; --earlier)
        if (!DungeonManager::Instance->GetDungeonsInChapter(static_cast<ChapterId>(earlier)).empty()) {
            index = earlier;
            break;
        }
    _shownChapter = static_cast<ChapterId>(index);
    if (m_ChapterStepper)
        m_ChapterStepper->SetOptions(unlocked, index);
    ShowChapter(_shownChapter);
}

void DungeonHubUI::ShowChapter(ChapterId chapter)
{
    // Remembered because a chapter shown during the opening must leave input blocked for the entry
    // animation. Any other chapter change ends the transition at the bottom.
    const bool entryWasPending = _entryPending;
    _shownChapter = chapter;
    if (m_ChapterStepper)
        m_ChapterStepper->SetLabel(m_ChapterFormat.Get(ChapterNumber(chapter)));
    const Ref<Currency> ticket = FirstTicket(DungeonManager::Instance->GetDungeonsInChapter(chapter));
    // A chapter without a ticket currency borrows the first one found among all dungeons, so the
    // balance can still be shown.
    BindTicket(ticket ? ticket : FirstTicket(DungeonManager::Instance->Dungeons()));
    ClearMarkers();
    PlaceMarkers();
    // Without a found dungeon the map would stand empty, with no word of how one gets onto it.
    if (m_EmptyHint)
        m_EmptyHint->SetActive(_markers.empty());
    if (!entryWasPending)
        CompleteTransition();
}

void DungeonHubUI::SetTicketLabelVisible(bool visible)
{
    if (m_TicketLabel)
        m_TicketLabel->SetVisible(visible);
}

// Swaps the currency the label shows and the hub listens to. The old subscription goes first, so
// binding the same currency again leaves a single one. Null unbinds and hides the label, which is
// how closing and destruction use it.
void DungeonHubUI::BindTicket(Ref<Currency> currency)
{
    if (const Ref<Currency> old = std::exchange(_ticketCurrency, currency))
        old->Update.UnsubscribeAll(this);
    if (currency)
        currency->Update.Subscribe(this, &DungeonHubUI::OnTicketBalanceChanged);
    if (!m_TicketLabel)
        return;
    m_TicketLabel->SetCurrency(currency);
    m_TicketLabel->SetVisible(static_cast<bool>(currency));
    m_TicketLabel->SetObjectActive(static_cast<bool>(currency));
}

// The balance can change while the hub is open, for instance through a sweep or a top-up, and the
// open card has to follow.
void DungeonHubUI::OnTicketBalanceChanged()
{
    if (IsVisible() && m_DetailPanel)
        m_DetailPanel->Refresh();
}

void DungeonHubUI::ClearMarkers()
{
    // The list is emptied before the loop starts. Each marker loses its subscription here because
    // PlaceMarkers subscribes again, and a leftover one would handle a click twice.
    for (const Ref<DungeonHubMarker>& marker : std::exchange(_markers, {})) {
        marker->Clicked.UnsubscribeAll(this);
        marker->SetSelected(false, false);
        marker->SetObjectActive(false);
    }
    _selectedMarker = nullptr;
    if (m_DetailPanel)
        m_DetailPanel->SetObjectActive(false);
}

Ref<DungeonHubMapPan> DungeonHubUI::MapPan() const
{
    return m_Map ? m_Map->GetComponent<DungeonHubMapPan>() : Ref<DungeonHubMapPan>();
}

// Goes through every marker under the map, inactive ones included, since earlier chapters have
// switched them off. A marker ends up active only if it lies in the shown chapter, is the first
// for its area, and has a registered dungeon that is already discovered.
void DungeonHubUI::PlaceMarkers()
{
    if (!m_Map)
        return Log::Error("[DungeonHubUI] Map is not assigned.");
    // The map returns to its starting place first, so a chapter without a selected marker does not
    // keep the position of the previous one.
    if (const Ref<DungeonHubMapPan> pan = MapPan())
        pan->ResetToInitialPosition();
    std::vector<AreaId> met;
    for (const Ref<DungeonHubMarker>& marker : m_Map->GetComponentsInChildren<DungeonHubMarker>(Inactive::Include)) {
        marker->SetObjectActive(false);
        const AreaId area = marker->AreaId();
        if (area.Chapter != _shownChapter)
            continue;
        if (Contains(met, area)) {
            Log::Warning("[DungeonHubUI] Duplicate marker for {}.", area.ToString());
            continue;
        }
        met.push_back(area);
        const Ref<DungeonLevel> dungeon = DungeonManager::Instance->FindDungeon(area);
        if (!dungeon) {
            Log::Warning("[DungeonHubUI] No dungeon is registered for marker {}.", area.ToString());
        } else if (DungeonManager::Instance->IsDungeonDiscovered(dungeon)) {
            marker->SetObjectActive(true);
            marker->Setup(dungeon, DungeonManager::Instance->GetHubState(dungeon));
            marker->Clicked.Subscribe(this, &DungeonHubUI::OnMarkerClicked);
            _markers.push_back(marker);
        }
    }
    SelectMarker(DefaultMarker(), false);
    if (const Ref<DungeonHubMapPan> pan = MapPan(); pan && _selectedMarker)
        pan->FocusMarker(RectOf(_selectedMarker), false);
}

// The focus dungeon wins, then the first available one, then the first found one, then whichever
// marker comes first. With no focus and the states Found, Available in map order, the second
// marker is chosen. Null means the chapter shows no markers.
Ref<DungeonHubMarker> DungeonHubUI::DefaultMarker() const
{
    for (const Ref<DungeonHubMarker>& marker : _markers)
        if (_focus && marker->Dungeon() && marker->Dungeon()->Name() == _focus->Name())
            return marker;
    for (const DungeonHubState state : {DungeonHubState::Available, DungeonHubState::Found})
        for (const Ref<DungeonHubMarker>& marker : _markers)
            if (marker->State() == state)
                return marker;
    return _markers.empty() ? nullptr : _markers.front();
}

void DungeonHubUI::SelectMarker(Ref<DungeonHubMarker> marker, bool animate)
{
    // A click on the selected marker replays its selection but leaves the card alone, as its
    // content would be the same.
    if (marker && marker == _selectedMarker)
        return marker->SetSelected(true, true);
    if (const Ref<DungeonHubMarker> previous = std::exchange(_selectedMarker, marker))
        previous->SetSelected(false, animate);
    if (!m_DetailPanel)
        return;
    m_DetailPanel->SetObjectActive(static_cast<bool>(marker));
    if (!marker)
        return;
    marker->SetSelected(true, animate);
    // Captures the marker by value because the animated path calls this later, from within the
    // content transition.
    const auto bind = [=, this] {
        m_DetailPanel->Show(marker->Dungeon(), marker->State(), SourceFor(marker->Dungeon()));
    };
    if (!animate)
        return bind();
    // Blocks input until the card's transition reports back through CompleteTransition, so a
    // second marker cannot be picked halfway.
    SetTransitioning(true);
    m_DetailPanel->PlayContentTransition({this, bind}, {this, &DungeonHubUI::CompleteTransition});
}

void DungeonHubUI::OnMarkerClicked(Ref<DungeonHubMarker> marker)
{
    if (_isHiding || _isTransitioning)
        return;
    SelectMarker(marker, true);
    if (const Ref<DungeonHubMapPan> pan = MapPan())
        pan->FocusMarker(RectOf(marker), true);
}

// The source of the opening counts only for the focus dungeon. If the hub was opened at the
// entrance of one dungeon, picking another counts as coming from the HUD. Debug applies to
// whichever dungeon is picked.
DungeonHubOpenSource DungeonHubUI::SourceFor(Ref<DungeonLevel> dungeon) const
{
    return _source == DungeonHubOpenSource::Debug || dungeon == _focus ? _source : DungeonHubOpenSource::Hud;
}

// Checks the rules first and the price second, so the top-up screen appears only for a tier that
// could otherwise be entered.
void DungeonHubUI::OnEnterClicked(Ref<DungeonLevel> dungeon, int tierIndex)
{
    DungeonManager& manager = *DungeonManager::Instance;
    if (IsBusy() || !manager.CanEnterFromHub(dungeon, tierIndex, SourceFor(dungeon)) ||
        manager.IsTierAtClearLimit(dungeon, tierIndex))
        return;
    if (!manager.CanAffordEntry(dungeon))
        return CurrencyTopUpUI::Instance->Show(dungeon->TicketCurrency(), manager.EntryCost(), true);
    // Cleared before hiding, since AfterHide would otherwise leave a dungeon while the chosen one
    // is about to be entered.
    _exitsDungeonOnHide = false;
    PlayHide().AppendCallback(this, [=] { DungeonManager::Instance->EnterDungeon(dungeon, tierIndex, true); });
}

void DungeonHubUI::OnSweepClicked(Ref<DungeonLevel> dungeon, int tierIndex)
{
    DungeonManager& manager = *DungeonManager::Instance;
    if (IsBusy() || !manager.CanSweep(dungeon, tierIndex) || manager.IsTierAtClearLimit(dungeon, tierIndex))
        return;
    if (!manager.CanAffordTicket(dungeon))
        return CurrencyTopUpUI::Instance->Show(dungeon->TicketCurrency(), manager.TicketCost(), true);
    if (!manager.TrySweep(dungeon, tierIndex))
        return;
    // Drops any wait left from an earlier sweep, so repeated sweeps keep one subscription. The
    // card is refreshed when the reward screen has closed.
    StopWaitingForRewardScreen();
    if (CollectRewardUI::Instance)
        CollectRewardUI::Instance->OnHideCompletedEvent.Subscribe(this, &DungeonHubUI::OnRewardScreenHidden);
    _isRefreshAfterRewardPending = true;
}

void DungeonHubUI::StopWaitingForRewardScreen()
{
    if (CollectRewardUI::Instance)
        CollectRewardUI::Instance->OnHideCompletedEvent.Unsubscribe(this, &DungeonHubUI::OnRewardScreenHidden);
    _isRefreshAfterRewardPending = false;
}

void DungeonHubUI::OnRewardScreenHidden()
{
    StopWaitingForRewardScreen();
    if (IsVisible() && m_DetailPanel)
        m_DetailPanel->Refresh();
}

} // namespace Pelanor::Dungeon::UI
