#include "game/dungeons/screens/DungeonHubUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/screens/UIController.h"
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

namespace Pelanor {

/// Reveals the hub's button on the HUD once the first dungeon is cleared and the crab is back on the coast.
class DungeonHubUnlocker : public Component {
    ENGINE_TYPE(DungeonHubUnlocker, Component)

    void Start() override
    {
        DungeonManager::Instance->HubUnlocked.Subscribe(this, &DungeonHubUnlocker::TryUnlock);
        LevelController::WhenLevelLoaded({this, &DungeonHubUnlocker::TryUnlock});
    }

    void TryUnlock()
    {
        if (_isAnimating || !DungeonManager::Instance->IsHubUnlocked() || m_FeatureUnlock->IsUnlocked() ||
            LevelManager::Instance->IsInDungeon())
            return;
        _isAnimating = true;
        UnlockFeatureUI::Instance->InitAndShow(m_FeatureUnlock, UnlockIconsType::dungeon,
                                               {this, [this] { _isAnimating = false; }});
    }

    Ref<NewFeatureUnlock> m_FeatureUnlock;

    bool _isAnimating = false;
};

REGISTER(DungeonHubUnlocker, m_FeatureUnlock);
REGISTER(DungeonHubUI, m_ChapterStepper, m_TicketLabel, m_BackButton, m_Map, m_DetailPanel, m_PresentationFx,
         m_ChapterFormat);

namespace {

Ref<Currency> FirstTicket(const std::vector<Ref<DungeonLevel>>& dungeons)
{
    for (const Ref<DungeonLevel>& dungeon : dungeons)
        if (dungeon && dungeon->TicketCurrency())
            return dungeon->TicketCurrency();
    return {};
}

} // namespace

Ref<DungeonHubUI> DungeonHubUI::Ensure() { return PopupButtonLoader::EnsurePopup<DungeonHubUI>() ? Instance : nullptr; }

void DungeonHubUI::OnCreate()
{
    Instance = this;
    Base::OnCreate();
    SetTicketLabelVisible(false);
    m_BackButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        Close();
    });
    m_ChapterStepper->OnIndexChanged.Subscribe(this, [this](int index) {
        _focus = nullptr;
        ShowChapter(static_cast<ChapterId>(index));
    });
    m_DetailPanel->EnterClicked.Subscribe(this, &DungeonHubUI::OnEnterClicked);
    m_DetailPanel->SweepClicked.Subscribe(this, &DungeonHubUI::OnSweepClicked);
    DungeonManager::Instance->DungeonDiscovered.Subscribe(this, [this](Ref<DungeonLevel> dungeon) {
        if (IsVisible() && dungeon->HomeArea().Chapter == _shownChapter)
            Refresh();
    });
}

void DungeonHubUI::Open(Ref<DungeonLevel> focus, DungeonHubOpenSource source)
{
    _focus = DungeonManager::Instance->FindRegisteredDungeon(focus);
    _source = source;
    if (!IsVisible() || _isHiding)
        PlayShow();
    else
        Refresh();
}

void DungeonHubUI::OpenFromButton()
{
    AudioManager::ButtonClick();
    Open(nullptr, DungeonHubOpenSource::Hud);
}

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

bool DungeonHubUI::IsOpenFromEntranceOf(Ref<DungeonLevel> dungeon) const
{
    return IsVisible() && !_isHiding && _source == DungeonHubOpenSource::Entrance && dungeon && _focus &&
           _focus->Name() == dungeon->Name();
}

Sequence DungeonHubUI::PlayShow()
{
    _hideCompletion.Kill();
    const Sequence show = Base::PlayShow();
    m_PresentationFx->PlayEntry({this, [this] { SetTransitioning(false); }});
    return show;
}

Sequence DungeonHubUI::PlayHide()
{
    if (!IsVisible())
        return Base::PlayHide();
    if (std::exchange(_isHiding, true))
        return _hideCompletion;
    SetTransitioning(true);
    return _hideCompletion = m_PresentationFx->PlayExit({this, [this] { Base::PlayHide().Complete(); }});
}

void DungeonHubUI::SetTransitioning(bool transitioning)
{
    _isTransitioning = transitioning;
    m_Panel->BlocksRaycasts = !transitioning;
}

bool DungeonHubUI::IsBusy() const { return _isHiding || _isTransitioning || m_DetailPanel->IsTransitioning; }

void DungeonHubUI::BeforeShow()
{
    _isHiding = false;
    AdManager::Instance->SuppressBanner(this);
    UIController::Instance->HideHud(this);
    SetTransitioning(true);
    m_DetailPanel->CacheAnimationHomes();
    m_PresentationFx->PrepareEntry();
    Refresh();
    SetTicketLabelVisible(true);
    m_PresentationFx->PrepareBoundEntry();
}

void DungeonHubUI::BeforeHide()
{
    SetTicketLabelVisible(false);
    _isHiding = true;
    AdManager::Instance->UnsuppressBanner(this);
    UIController::Instance->ShowHud(this);
}

void DungeonHubUI::AfterHide()
{
    _isHiding = false;
    BindTicket(nullptr);
    ClearMarkers();
    _focus = nullptr;
    _source = DungeonHubOpenSource::Hud;
    if (std::exchange(_exitsDungeonOnHide, false))
        DungeonManager::Instance->ExitDungeon();
}

void DungeonHubUI::Refresh()
{
    const int unlocked = std::max(1, LevelManager::Instance->GetTotalUnlockedChapterCount());
    const ChapterId wanted = _focus ? _focus->HomeArea().Chapter : LevelManager::Instance->CurrentChapterId();
    int index = std::min(static_cast<int>(wanted), unlocked - 1);
    for (int earlier = index; earlier >= 0; --earlier)
        if (!DungeonManager::Instance->GetDungeonsInChapter(static_cast<ChapterId>(earlier)).empty()) {
            index = earlier;
            break;
        }
    m_ChapterStepper->SetOptions(unlocked, index);
    ShowChapter(static_cast<ChapterId>(index));
}

void DungeonHubUI::ShowChapter(ChapterId chapter)
{
    _shownChapter = chapter;
    m_ChapterStepper->SetLabel(m_ChapterFormat.Get(ChapterNumber(chapter)));
    const Ref<Currency> ticket = FirstTicket(DungeonManager::Instance->GetDungeonsInChapter(chapter));
    BindTicket(ticket ? ticket : FirstTicket(DungeonManager::Instance->Dungeons()));
    ClearMarkers();
    PlaceMarkers();
}

void DungeonHubUI::SetTicketLabelVisible(bool visible)
{
    if (m_TicketLabel)
        m_TicketLabel->SetVisible(visible);
}

void DungeonHubUI::BindTicket(Ref<Currency> currency)
{
    if (const Ref<Currency> old = std::exchange(_ticketCurrency, currency))
        old->Update.UnsubscribeAll(this);
    if (currency)
        currency->Update.Subscribe(this, [this] { m_DetailPanel->Refresh(); });
    if (!m_TicketLabel)
        return;
    m_TicketLabel->SetCurrency(currency);
    m_TicketLabel->SetVisible(static_cast<bool>(currency));
    m_TicketLabel->SetObjectActive(static_cast<bool>(currency));
}

void DungeonHubUI::ClearMarkers()
{
    for (const Ref<DungeonHubMarker>& marker : std::exchange(_markers, {})) {
        marker->Clicked.UnsubscribeAll(this);
        marker->SetSelected(false, false);
        marker->SetObjectActive(false);
    }
    _selectedMarker = nullptr;
    m_DetailPanel->SetObjectActive(false);
}

void DungeonHubUI::PlaceMarkers()
{
    m_Map->GetComponent<DungeonHubMapPan>()->ResetToInitialPosition();
    std::vector<AreaId> met;
    for (const Ref<DungeonHubMarker>& marker : m_Map->GetComponentsInChildren<DungeonHubMarker>(Inactive::Include)) {
        marker->SetObjectActive(false);
        const AreaId area = marker->AreaId();
        if (area.Chapter != _shownChapter)
            continue;
        const Ref<DungeonLevel> dungeon = DungeonManager::Instance->FindDungeon(area);
        if (Contains(met, area)) {
            Log::Warning("[DungeonHubUI] Duplicate marker for {}.", area.ToString());
        } else if (!dungeon) {
            Log::Warning("[DungeonHubUI] No dungeon is registered for marker {}.", area.ToString());
        } else if (DungeonManager::Instance->IsDungeonDiscovered(dungeon)) {
            marker->SetObjectActive(true);
            marker->Setup(dungeon, DungeonManager::Instance->GetHubState(dungeon));
            marker->Clicked.Subscribe(this, [this](Ref<DungeonHubMarker> tapped) { SelectMarker(tapped, true); });
            _markers.push_back(marker);
        }
        met.push_back(area);
    }
    if (!_markers.empty())
        SelectMarker(DefaultMarker(), false);
}

Ref<DungeonHubMarker> DungeonHubUI::DefaultMarker() const
{
    return *std::ranges::max_element(_markers, {}, [this](const Ref<DungeonHubMarker>& marker) {
        return std::pair(marker->Dungeon == _focus, marker->State);
    });
}

void DungeonHubUI::SelectMarker(Ref<DungeonHubMarker> marker, bool animate)
{
    if (_isHiding)
        return;
    marker->SetSelected(true, animate);
    m_Map->GetComponent<DungeonHubMapPan>()->FocusMarker(RectOf(marker), animate);
    const Ref<DungeonHubMarker> previous = std::exchange(_selectedMarker, marker);
    if (previous == marker)
        return;
    if (previous)
        previous->SetSelected(false, animate);
    m_DetailPanel->SetObjectActive(true);
    const auto bind = [=, this] { m_DetailPanel->Show(marker->Dungeon, marker->State, SourceFor(marker->Dungeon)); };
    if (!animate)
        return bind();
    SetTransitioning(true);
    m_DetailPanel->PlayContentTransition({this, bind}, {this, [this] { SetTransitioning(_isHiding); }});
}

DungeonHubOpenSource DungeonHubUI::SourceFor(Ref<DungeonLevel> dungeon) const
{
    return _source == DungeonHubOpenSource::Debug || dungeon == _focus ? _source : DungeonHubOpenSource::Hud;
}

void DungeonHubUI::OnEnterClicked(Ref<DungeonLevel> dungeon, int tierIndex)
{
    DungeonManager& manager = *DungeonManager::Instance;
    if (IsBusy() || !manager.CanEnterFromHub(dungeon, tierIndex, SourceFor(dungeon)) ||
        manager.IsTierAtClearLimit(dungeon, tierIndex))
        return;
    if (!manager.CanAffordEntry(dungeon))
        return CurrencyTopUpUI::Instance->Show(dungeon->TicketCurrency(), manager.EntryCost(), true);
    _exitsDungeonOnHide = false;
    PlayHide().AppendCallback(this, [=] { DungeonManager::Instance->EnterDungeon(dungeon, tierIndex, true); });
}

void DungeonHubUI::OnSweepClicked(Ref<DungeonLevel> dungeon, int tierIndex)
{
    DungeonManager& manager = *DungeonManager::Instance;
    if (IsBusy() || !manager.CanSweep(dungeon, tierIndex) || manager.IsTierAtClearLimit(dungeon, tierIndex))
        return;
    if (manager.CanAffordTicket(dungeon))
        manager.TrySweep(dungeon, tierIndex);
    else
        CurrencyTopUpUI::Instance->Show(dungeon->TicketCurrency(), manager.TicketCost(), true);
}

} // namespace Pelanor
