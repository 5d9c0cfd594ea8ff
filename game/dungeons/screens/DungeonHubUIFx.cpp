/*
 * Animates the hub's entry and exit, its markers and the idle nudge of its arrows. Resting
 * positions, scales, rotations and opacities are recorded before parts are displaced, and the
 * animated steps aim at offsets or factors of those records. For an entry, PrepareEntry comes
 * first, then PrepareBoundEntry once the detail panel has its content, then PlayEntry. Entry and
 * exit share one sequence, so starting either ends the other. Each reports back through a
 * callback, after at least its configured duration in sequence time.
 */
#include "game/dungeons/screens/DungeonHubUIFx.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ButtonClickPop.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/dungeons/screens/DungeonDetailPanel.h"
#include "game/dungeons/screens/DungeonHubMap.h"
#include "game/ui/widgets/UIArrowStepper.h"

namespace Pelanor {

using namespace Dungeon::UI;

REGISTER(DungeonHubUIFx, m_Header, m_Title, m_TicketCounter, m_DetailPanel, m_CloseButton, m_Map, m_Fade, m_MapDuration,
         m_EntryDuration, m_ExitDuration, m_SpeedMultiplier);

namespace {

using enum Ease;
// Home is an offset of nothing from the resting position. Full and Gone are factors of the resting
// scale, so a part that rests at another scale than 1 still returns to its own.
constexpr Vec2 Home(0);
constexpr float Full = 1, Gone = 0;
// Offsets from the resting positions. The entry starts from them and the exit ends at them.
constexpr Vec2 HeaderAway(0, 330), DetailAway(0, -1150);

} // namespace

// Fills only the parts left unset, searching by object name. Whatever is not found stays null, and
// the steps below skip null parts.
void DungeonHubUIFx::ResolveTargets()
{
    // Depth first from the hub's own object, inactive ones included.
    const auto find = [this](std::string_view name) -> Ref<RectTransform> {
        std::vector<Ref<Transform>> open{GetTransform()};
        while (!open.empty()) {
            const Ref<Transform> at = open.back();
            open.pop_back();
            // The first of that name is the one; when it is no UI rectangle, the part stays unset.
            if (at->Name() == name)
                return RectOf(at);
            const std::vector<Ref<Transform>> children = at->Children();
            // Children are pushed in reverse so that the first is popped first. For children A and
            // B the stack holds B, A, and A with all its descendants is visited before B.
            open.insert(open.end(), children.rbegin(), children.rend());
        }
        return nullptr;
    };
    for (auto [field, name] : {std::pair{&m_Header, "Header"},
                               {&m_Title, "Title"},
                               {&m_TicketCounter, "Ticket Balance"},
                               {&m_DetailPanel, "Detail Panel"},
                               {&m_CloseButton, "Button_Back"},
                               {&m_Map, "Map"}})
        if (!*field)
            *field = find(name);
    if (!m_Fade)
        if (const Ref<Transform> fade = GetTransform()->Find("Fade"))
            m_Fade = fade->GetComponent<CanvasGroup>();
}

Ref<DungeonDetailPanel> DungeonHubUIFx::DetailCard() const
{
    return m_DetailPanel ? m_DetailPanel->GetComponent<DungeonDetailPanel>() : nullptr;
}

// The arrow nudges loop without end and are not part of the sequence, so they have to be stopped
// separately.
void DungeonHubUIFx::OnDisable()
{
    _sequence.Kill();
    StopArrowIdles();
}

// Runs once, before the parts are first moved. A later reading could catch a part in the middle of
// an animation and make that place its home.
void DungeonHubUIFx::CacheHomes()
{
    if (_homesCached)
        return;
    _homesCached = true;
    for (auto [home, part] : {std::pair{&_headerHome, m_Header.Get()},
                              {&_titleHome, m_Title.Get()},
                              {&_counterHome, m_TicketCounter.Get()},
                              {&_detailHome, m_DetailPanel.Get()},
                              {&_closeHome, m_CloseButton.Get()}})
        if (part)
            *home = part->AnchoredPosition();
}

// The last return stands for the close button, so this may be asked only about the five parts
// whose homes CacheHomes records.
Vec2 DungeonHubUIFx::HomeOf(const Ref<RectTransform>& part) const
{
    if (part == m_Header)
        return _headerHome;
    if (part == m_Title)
        return _titleHome;
    if (part == m_TicketCounter)
        return _counterHome;
    if (part == m_DetailPanel)
        return _detailHome;
    return _closeHome;
}

// Every entry or exit starts here. Parts are resolved before their homes are read, and the running
// sequence is ended so that it does not fight the new one over the same parts.
void DungeonHubUIFx::BeginStep()
{
    ResolveTargets();
    CacheHomes();
    _sequence.Kill();
}

// Has to be asked before a part is first scaled down, otherwise zero would be taken for its
// resting scale.
Vec3 DungeonHubUIFx::EntryHomeScaleOf(const Ref<RectTransform>& part)
{
    return RecordHome(_entryHomeScales, part, part->LocalScale());
}

// The five main parts already have their homes from CacheHomes. Everything else, such as the
// contents of the detail card, is recorded in the map on demand.
Vec2 DungeonHubUIFx::EntryHomePositionOf(const Ref<RectTransform>& part)
{
    for (const Ref<RectTransform>& placed :
         std::initializer_list<Ref<RectTransform>>{m_Header, m_Title, m_TicketCounter, m_DetailPanel, m_CloseButton})
        if (part == placed)
            return HomeOf(part);
    return RecordHome(_entryHomePositions, part, part->AnchoredPosition());
}

float DungeonHubUIFx::EntryHomeAlphaOf(const Ref<RectTransform>& part)
{
    const Ref<CanvasGroup> group = AlphaGroupOf(part);
    return RecordHome(_entryHomeAlphas, group, group->Alpha());
}

// The offset counts from the resting position, not from where the part is now, so consecutive
// steps do not add up. The offsets 26, -6 and 0 lead to three places around the same home.
void DungeonHubUIFx::MoveStep(const Ref<RectTransform>& part, Vec2 offset, StepTime time)
{
    if (part)
        InsertStep(_sequence, Tween::AnchoredMove(part, EntryHomePositionOf(part) + offset, time.seconds), time);
}

void DungeonHubUIFx::ScaleStep(const Ref<RectTransform>& part, float factor, StepTime time)
{
    if (part)
        InsertStep(_sequence, Tween::Scale(part, EntryHomeScaleOf(part) * factor, time.seconds), time);
}

void DungeonHubUIFx::FadeStep(const Ref<RectTransform>& part, float factor, StepTime time)
{
    if (part)
        InsertStep(_sequence, Tween::Fade(AlphaGroupOf(part), EntryHomeAlphaOf(part) * factor, time.seconds), time);
}

// Takes an absolute angle, unlike the steps above. Callers add the resting angle themselves.
void DungeonHubUIFx::TiltStep(const Ref<RectTransform>& part, float degrees, StepTime time)
{
    if (part)
        InsertStep(_sequence, Tween::LocalRotate(part, Vec3(0, 0, degrees), time.seconds), time);
}

// Puts the fixed parts at their starting poses without animating. The scales are recorded in a
// loop of their own before the next one sets them to zero. The ticket counter is left out of the
// second loop because it slides in at full size.
void DungeonHubUIFx::PrepareEntry()
{
    BeginStep();
    const Ref<RectTransform> detail = m_DetailPanel;
    if (m_Fade)
        m_Fade->SetAlpha(1);
    const auto place = [this](const Ref<RectTransform>& part, Vec2 offset) {
        if (part)
            part->SetAnchoredPosition(HomeOf(part) + offset);
    };
    place(m_Header, HeaderAway);
    place(m_Title, Home);
    place(m_TicketCounter, {300, 0});
    place(detail, DetailAway);
    place(m_CloseButton, {0, -220});
    SetClosePop(false);
    for (const Ref<RectTransform>& part :
         std::initializer_list<Ref<RectTransform>>{m_CloseButton, m_Header, detail, m_Title, m_TicketCounter})
        if (part)
            EntryHomeScaleOf(part);
    for (const Ref<RectTransform>& part :
         std::initializer_list<Ref<RectTransform>>{m_CloseButton, m_Header, detail, m_Title})
        if (part)
            part->SetLocalScale(Vec3(0));
    if (m_Title) {
        // The opacity is recorded before it is set to zero, as the fade in PlayEntry multiplies
        // that record.
        EntryHomeAlphaOf(m_Title);
        AlphaGroupOf(m_Title)->SetAlpha(0);
    }
    if (m_TicketCounter)
        m_TicketCounter->SetLocalScale(EntryHomeScaleOf(m_TicketCounter));
    // The map's zoom is absolute, in all three axes, rather than relative to a recorded home.
    if (m_Map)
        m_Map->SetLocalScale(Vec3(1.14f));
    ResetEntryContents();
}

// Needs the detail panel to be filled already, because the reward cards depend on the selected
// dungeon. The cards start at scale zero, turned 12 degrees below their resting angle: a card
// resting at 0 starts at -12, swings to 3 and settles at 0.
void DungeonHubUIFx::PrepareBoundEntry()
{
    ResetEntryContents();
    if (!DetailCard())
        return;
    for (const Ref<RectTransform>& card : GetEntryRewardCards()) {
        EntryHomeScaleOf(card);
        const float home = HomeRotationOf(card).z;
        card->SetLocalScale(Vec3(0));
        card->SetLocalEuler({0, 0, home - 12});
    }
    if (const Ref<DungeonDetailPanel> card = DetailCard())
        card->PrepareEntryReveal();
}

Vec3 DungeonHubUIFx::HomeRotationOf(const Ref<RectTransform>& card)
{
    return RecordHome(_entryHomeRotations, card, card->LocalEuler());
}

// Lists the card's contents in the order they appear. A name that is not found is skipped, but its
// group stays in the list even when empty, so later groups keep their start times.
std::vector<std::vector<Ref<RectTransform>>> DungeonHubUIFx::GetEntryGroups() const
{
    const std::vector<std::vector<std::string_view>> names{
        {"Area Number Text", "Area Name Text", "Tier Stepper"},
        {"Rewards Header", "Reward Row", "Sweep Button"},
        {"Enter Button"},
    };
    std::vector<std::vector<Ref<RectTransform>>> groups;
    const Ref<DungeonDetailPanel> card = DetailCard();
    if (!card)
        return groups;
    for (const auto& group : names) {
        std::vector<Ref<RectTransform>>& parts = groups.emplace_back();
        for (std::string_view name : group)
            if (const Ref<RectTransform> part = RectOf(card->GetTransform()->FindDescendant(name)))
                parts.push_back(part);
    }
    return groups;
}

std::vector<Ref<RectTransform>> DungeonHubUIFx::GetEntryRewardCards() const
{
    std::vector<Ref<RectTransform>> cards;
    const Ref<DungeonDetailPanel> detail = DetailCard();
    if (!detail)
        return cards;
    for (const Ref<CardViewBase>& card : detail->GetComponentsInChildren<CardViewBase>(Inactive::Include))
        if (card->GetSceneObject()->IsActiveSelf())
            cards.push_back(RectOf(card));
    return cards;
}

// Scale, position and opacity are all read before any of them is changed, so that the resting
// values are what gets recorded. It runs both before and after the detail panel is filled.
void DungeonHubUIFx::ResetEntryContents()
{
    for (const std::vector<Ref<RectTransform>>& group : GetEntryGroups())
        for (const Ref<RectTransform>& part : group) {
            EntryHomeScaleOf(part);
            const Vec2 home = EntryHomePositionOf(part);
            EntryHomeAlphaOf(part);
            part->SetAnchoredPosition(home + Vec2(0, -40));
            part->SetLocalScale(Vec3(0));
            AlphaGroupOf(part)->SetAlpha(0);
        }
}

// Builds the whole entry as overlapping steps on one timeline that ignores the game's time scale.
// In a step's braces stand its start and its length, both in seconds before the speed multiplier.
void DungeonHubUIFx::PlayEntry(Action onComplete)
{
    BeginStep();
    const Ref<RectTransform> detail = m_DetailPanel;
    Sequence entry = _sequence = Sequence::Create(this).Unscaled().SetTimeScale(m_SpeedMultiplier);
    if (m_Fade)
        entry.Insert(0, Tween::Fade(m_Fade, 0, 0.42f));
    if (m_Map)
        entry.Insert(0, Tween::Scale(m_Map, Vec3(1), m_MapDuration).SetEase(OutQuart));
    MoveStep(m_Header, {0, -12}, {0.12f, 0.392f});
    // Starts exactly where the previous step ends, 0.12 + 0.392 = 0.512. Changing one length means
    // shifting the starts that follow it.
    MoveStep(m_Header, Home, {0.512f, 0.168f});
    ScaleStep(m_Header, Full, {0.12f, 0.56f});
    ScaleStep(m_Title, 1.12f, {0.38f, 0.286f});
    FadeStep(m_Title, 1, {0.38f, 0.286f});
    ScaleStep(m_Title, 0.97f, {0.666f, 0.13f});
    ScaleStep(m_Title, Full, {0.796f, 0.104f});
    MoveStep(m_TicketCounter, Home, {0.46f, 0.48f, OutBack});
    // The card overshoots by 26, dips to -6 and settles. The three moves end at 0.7784, 0.8936 and
    // 0.98, and the single scale step ends at 0.26 + 0.72 = 0.98 with them.
    MoveStep(detail, {0, 26}, {0.26f, 0.5184f});
    MoveStep(detail, {0, -6}, {0.7784f, 0.1152f});
    MoveStep(detail, Home, {0.8936f, 0.0864f});
    ScaleStep(detail, Full, {0.26f, 0.72f});
    MoveStep(m_CloseButton, {0, 12}, {1.05f, 0.299f});
    MoveStep(m_CloseButton, Home, {1.349f, 0.161f});
    ScaleStep(m_CloseButton, 1.08f, {1.05f, 0.299f});
    ScaleStep(m_CloseButton, Full, {1.349f, 0.161f});
    AnimateEntryContents();
    if (const Ref<DungeonDetailPanel> card = DetailCard())
        card->AppendEntryReveal(entry);

    // Markers run their own animations outside this sequence, so their number is needed to work
    // out when the last one is done.
    const int markers = AnimateMarkers(0.82f);
    StartArrowIdles();
    // Without markers the marker rule still counts its first slot.
    const float end = std::max(m_EntryDuration, 0.82f + 0.075f * std::max(markers - 1, 0) + 0.52f);
    // Pads the sequence up to that end. A sequence that is already longer gets an interval of zero
    // instead of a negative one.
    entry.AppendInterval(std::max(0.f, end - entry.Duration())).OnComplete(this, [=, this] {
        SetClosePop(true);
        if (const Ref<DungeonDetailPanel> card = DetailCard())
            card->ResumeCreatureIdle();
        onComplete();
    });
}

void DungeonHubUIFx::AnimateEntryContents()
{
    // The groups start at 0.64, 0.71 and 0.78, and the parts of one group move together. The last
    // group is at rest by 1.2.
    for (float at = 0.64f; const std::vector<Ref<RectTransform>>& group : GetEntryGroups()) {
        for (const Ref<RectTransform>& part : group) {
            MoveStep(part, Home, {at, 0.42f, OutBack});
            ScaleStep(part, Full, {at, 0.42f, OutBack});
            FadeStep(part, 1, {at, 0.42f});
        }
        at += 0.07f;
    }
    // The cards follow one another by 0.09, each taking 0.252 + 0.168 = 0.42. A third card starts
    // at 1.06 and rests at 1.48.
    for (float at = 0.88f; const Ref<RectTransform>& card : GetEntryRewardCards()) {
        const float home = HomeRotationOf(card).z;
        ScaleStep(card, 1.15f, {at, 0.252f});
        TiltStep(card, home + 3, {at, 0.252f});
        ScaleStep(card, Full, {at + 0.252f, 0.168f});
        TiltStep(card, home, {at + 0.252f, 0.168f});
        at += 0.09f;
    }
}

// The detail card and the header both finish moving and shrinking at 0.64, while the fade runs
// from 0.42 to 0.8. The callback is the last thing on the timeline, after any padding up to the
// configured exit duration.
Sequence DungeonHubUIFx::PlayExit(Action afterExit)
{
    BeginStep();
    StopArrowIdles();
    SetClosePop(false);
    // Ends tweens started on the close button from elsewhere, which would otherwise pull at the
    // same properties as the steps below. The pop is switched off first.
    if (m_CloseButton)
        Tween::KillOf(m_CloseButton);
    const Ref<RectTransform> detail = m_DetailPanel;
    Sequence exit = _sequence = Sequence::Create(this).Unscaled().SetTimeScale(m_SpeedMultiplier);
    ScaleStep(m_CloseButton, 1.1f, {0, 0.09f, InCubic});
    ScaleStep(m_CloseButton, Gone, {0.09f, 0.21f, InBack});
    MoveStep(m_CloseButton, {0, -160}, {0.09f, 0.21f, InBack});
    MoveStep(detail, {0, 34}, {0.08f, 0.168f, InCubic});
    MoveStep(detail, DetailAway, {0.248f, 0.392f, InBack});
    ScaleStep(detail, Gone, {0.08f, 0.56f, InBack});
    MoveStep(m_Header, {0, -10}, {0.18f, 0.138f, InCubic});
    MoveStep(m_Header, HeaderAway, {0.318f, 0.322f, InBack});
    ScaleStep(m_Header, Gone, {0.18f, 0.46f, InBack});
    if (m_Map)
        exit.Insert(0, Tween::Scale(m_Map, Vec3(1.12f), 0.7f).SetEase(InOutCubic));
    if (m_Fade)
        exit.Insert(0.42f, Tween::Fade(m_Fade, 1, 0.38f));
    AnimateMarkersForExit();
    return exit.AppendInterval(std::max(0.f, m_ExitDuration - exit.Duration())).AppendCallback(this, [=] {
        afterExit();
    });
}

void DungeonHubUIFx::PlaySelectionTransition()
{
    if (!m_DetailPanel)
        return;
    // Ends tweens still running on the panel, so quick changes of selection do not leave several
    // of them scaling it.
    Tween::KillOf(m_DetailPanel);
    Tween::Scale(m_DetailPanel, 1, 0.28f).From(0.97f).SetEase(OutBack).Unscaled();
}

// Starts the markers 0.075 apart and gives their number, from which PlayEntry works out its end.
// The speed multiplier is passed along because the sequence's time scale does not reach them.
int DungeonHubUIFx::AnimateMarkers(float delay)
{
    const std::vector<Ref<DungeonHubMarker>> markers = GetActiveMarkers(true);
    for (int i = 0; i < Count(markers); ++i)
        markers[i]->PlayEntry(delay + 0.075f * i, m_SpeedMultiplier);
    return Count(markers);
}

void DungeonHubUIFx::AnimateMarkersForExit()
{
    const std::vector<Ref<DungeonHubMarker>> markers = GetActiveMarkers(false);
    for (int i = 0; i < Count(markers); ++i)
        markers[i]->PlayExit(0.03f * i, m_SpeedMultiplier);
}

// Gives the markers that are switched on, sorted by area number. The hub switches off those of
// other chapters and of undiscovered dungeons, so they drop out here.
std::vector<Ref<DungeonHubMarker>> DungeonHubUIFx::GetActiveMarkers(bool selectedLast) const
{
    std::vector<Ref<DungeonHubMarker>> markers = GetComponentsInChildren<DungeonHubMarker>(Inactive::Include);
    std::erase_if(markers,
                  [](const Ref<DungeonHubMarker>& marker) { return !marker->GetSceneObject()->IsActiveSelf(); });
    std::ranges::sort(markers, {}, [=](const Ref<DungeonHubMarker>& marker) {
        // False sorts before true, so with selectedLast the selected marker closes the row. Areas
        // 1, 2 and 3 with 2 selected come out as 1, 3, 2.
        return std::pair(selectedLast && marker->IsSelected(), marker->AreaId().AreaNumber);
    });
    return markers;
}

// Stops earlier nudges first, so calling it again does not stack two loops on one arrow.
void DungeonHubUIFx::StartArrowIdles()
{
    StopArrowIdles();
    for (const Ref<UIArrowStepper>& stepper : GetComponentsInChildren<UIArrowStepper>(Inactive::Include))
        for (const Ref<Button>& button : stepper->GetComponentsInChildren<Button>(Inactive::Include)) {
            const Ref<RectTransform> icon = RectOf(button->GetComponentInChildren<Image>(Inactive::Include));
            if (!icon)
                continue;
            const Vec2 home = RecordHome(_arrowHomes, icon, icon->AnchoredPosition());
            // Starts from the recorded home, so the swing always runs between home and 5 units
            // beyond it, in the direction given by the button's name.
            icon->SetAnchoredPosition(home);
            const float reach = Strings::ContainsIgnoreCase(button->Name(), "Left") ? -5 : 5;
            _arrowTweens.push_back(Tween::AnchoredMoveX(icon, home.x + reach, 0.6f)
                                       .SetEase(InOutSine)
                                       .SetLoops(-1, LoopType::Yoyo)
                                       .Unscaled());
        }
}

// The tweens are ended before the arrows are put back, or they could move them away again. The
// homes stay recorded for the next start, and arrows that no longer exist are passed over.
void DungeonHubUIFx::StopArrowIdles()
{
    for (Tween& nudge : _arrowTweens)
        nudge.Kill();
    _arrowTweens.clear();
    for (const auto& [arrow, home] : _arrowHomes)
        if (arrow)
            arrow->SetAnchoredPosition(home);
}

// The component is looked up on first use and then kept. The pop stays off from PrepareEntry until
// the entry completes, and again from the start of the exit, while the sequence itself scales the
// button.
void DungeonHubUIFx::SetClosePop(bool enabled)
{
    if (!_closePop && m_CloseButton)
        _closePop = m_CloseButton->GetComponent<ButtonClickPop>();
    if (_closePop)
        _closePop->SetEnabled(enabled);
}

} // namespace Pelanor
