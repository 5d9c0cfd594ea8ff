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
constexpr Vec2 Home(0), Full(1), Gone(0);
constexpr Vec2 HeaderAway(0, 330), DetailAway(0, -1150);

} // namespace

void DungeonHubUIFx::ResolveTargets()
{
    // Depth first from the hub's own object, inactive ones included.
    const auto find = [this](std::string_view name) -> Ref<RectTransform> {
        std::vector<Ref<Transform>> open{GetTransform()};
        while (!open.empty()) {
            const Ref<Transform> at = open.back();
            open.pop_back();
            if (at->Name() == name)
                if (const Ref<RectTransform> rect = RectOf(at))
                    return rect;
            const std::vector<Ref<Transform>> children = at->Children();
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

void DungeonHubUIFx::OnDisable()
{
    _moves.Stop();
    StopArrowIdles();
}

void DungeonHubUIFx::BeginStep()
{
    ResolveTargets();
    for (const Ref<RectTransform>& part :
         std::initializer_list<Ref<RectTransform>>{m_Header, m_Title, m_TicketCounter, m_DetailPanel, m_CloseButton})
        _moves.Remember(part, true, false, false);
    _moves.Stop();
}

void DungeonHubUIFx::PrepareEntry()
{
    BeginStep();
    const Ref<RectTransform> detail = m_DetailPanel;
    if (m_Fade)
        m_Fade->SetAlpha(1);
    _moves.Place(m_Header, HeaderAway);
    _moves.Place(m_Title, Home);
    _moves.Place(m_TicketCounter, {300, 0});
    _moves.Place(detail, DetailAway);
    _moves.Place(m_CloseButton, {0, -220});
    SetClosePop(false);
    for (const Ref<RectTransform>& part :
         std::initializer_list<Ref<RectTransform>>{m_CloseButton, m_Header, detail, m_Title})
        _moves.Size(part, Gone);
    _moves.Show(m_Title, 0);
    _moves.Size(m_TicketCounter, Full);
    // The map's zoom is absolute, in all three axes, rather than relative to a recorded home.
    if (m_Map)
        m_Map->SetLocalScale(Vec3(1.14f));
    ResetEntryContents();
}

void DungeonHubUIFx::PrepareBoundEntry()
{
    ResetEntryContents();
    if (!DetailCard())
        return;
    for (const Ref<RectTransform>& card : GetEntryRewardCards()) {
        _moves.Size(card, Gone);
        card->SetLocalEuler({0, 0, HomeRotationOf(card) - 12});
    }
    if (const Ref<DungeonDetailPanel> card = DetailCard())
        card->PrepareEntryReveal();
}

float DungeonHubUIFx::HomeRotationOf(const Ref<RectTransform>& card)
{
    const auto found = _entryHomeRotations.find(card);
    return found != _entryHomeRotations.end() ? found->second : (_entryHomeRotations[card] = card->LocalEuler().z);
}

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

void DungeonHubUIFx::ResetEntryContents()
{
    for (const std::vector<Ref<RectTransform>>& group : GetEntryGroups())
        for (const Ref<RectTransform>& part : group) {
            _moves.Remember(part);
            _moves.Place(part, {0, -40});
            _moves.Size(part, Gone);
            _moves.Show(part, 0);
        }
}

void DungeonHubUIFx::PlayEntry(Action onComplete)
{
    BeginStep();
    const Ref<RectTransform> detail = m_DetailPanel;
    Sequence entry = _moves.Begin(this, m_SpeedMultiplier);
    if (m_Fade)
        entry.Insert(0, Tween::Fade(m_Fade, 0, 0.42f));
    if (m_Map)
        entry.Insert(0, Tween::Scale(m_Map, Vec3(1), m_MapDuration).SetEase(OutQuart));
    _moves.Move(m_Header, {0, -12}, {0.12f, 0.392f});
    _moves.Move(m_Header, Home, {0.512f, 0.168f});
    _moves.Scale(m_Header, Full, {0.12f, 0.56f});
    _moves.Fade(m_Title, 1, {0.38f, 0.286f});
    _moves.Scale(m_Title, Vec2(1.12f), {0.38f, 0.286f});
    _moves.Scale(m_Title, Vec2(0.97f), {0.666f, 0.13f});
    _moves.Scale(m_Title, Full, {0.796f, 0.104f});
    _moves.Move(m_TicketCounter, Home, {0.46f, 0.48f, OutBack});
    _moves.Move(detail, {0, 26}, {0.26f, 0.5184f});
    _moves.Move(detail, {0, -6}, {0.7784f, 0.1152f});
    _moves.Move(detail, Home, {0.8936f, 0.0864f});
    _moves.Scale(detail, Full, {0.26f, 0.72f});
    _moves.Move(m_CloseButton, {0, 12}, {1.05f, 0.299f});
    _moves.Move(m_CloseButton, Home, {1.349f, 0.161f});
    _moves.Scale(m_CloseButton, Vec2(1.08f), {1.05f, 0.299f});
    _moves.Scale(m_CloseButton, Full, {1.349f, 0.161f});
    AnimateEntryContents();
    if (const Ref<DungeonDetailPanel> card = DetailCard())
        card->AppendEntryReveal(entry);

    // Without markers the marker rule still counts its first slot.
    float end = std::max(m_EntryDuration, 0.82f + 0.52f);
    for (float at = 0.82f; const Ref<DungeonHubMarker>& marker : GetActiveMarkers(true)) {
        marker->PlayEntry(at, m_SpeedMultiplier);
        end = std::max(end, at + 0.52f);
        at += 0.075f;
    }
    StartArrowIdles();
    entry.AppendInterval(std::max(0.f, end - entry.Duration())).OnComplete(this, [=, this] {
        SetClosePop(true);
        if (const Ref<DungeonDetailPanel> card = DetailCard())
            card->ResumeCreatureIdle();
        onComplete();
    });
}

void DungeonHubUIFx::AnimateEntryContents()
{
    for (float at = 0.64f; const std::vector<Ref<RectTransform>>& group : GetEntryGroups()) {
        for (const Ref<RectTransform>& part : group) {
            _moves.Move(part, Home, {at, 0.42f, OutBack});
            _moves.Scale(part, Full, {at, 0.42f, OutBack});
            _moves.Fade(part, 1, {at, 0.42f});
        }
        at += 0.07f;
    }
    for (float at = 0.88f; const Ref<RectTransform>& card : GetEntryRewardCards()) {
        const float home = HomeRotationOf(card);
        _moves.Scale(card, Vec2(1.15f), {at, 0.252f});
        _moves.Tilt(card, home + 3, {at, 0.252f});
        _moves.Scale(card, Full, {at + 0.252f, 0.168f});
        _moves.Tilt(card, home, {at + 0.252f, 0.168f});
        at += 0.09f;
    }
}

Sequence DungeonHubUIFx::PlayExit(Action afterExit)
{
    BeginStep();
    StopArrowIdles();
    SetClosePop(false);
    if (m_CloseButton)
        Tween::KillOf(m_CloseButton);
    const Ref<RectTransform> detail = m_DetailPanel;
    Sequence exit = _moves.Begin(this, m_SpeedMultiplier);
    _moves.Scale(m_CloseButton, Vec2(1.1f), {0, 0.09f, InCubic});
    _moves.Scale(m_CloseButton, Gone, {0.09f, 0.21f, InBack});
    _moves.Move(m_CloseButton, {0, -160}, {0.09f, 0.21f, InBack});
    _moves.Move(detail, {0, 34}, {0.08f, 0.168f, InCubic});
    _moves.Move(detail, DetailAway, {0.248f, 0.392f, InBack});
    _moves.Scale(detail, Gone, {0.08f, 0.56f, InBack});
    _moves.Move(m_Header, {0, -10}, {0.18f, 0.138f, InCubic});
    _moves.Move(m_Header, HeaderAway, {0.318f, 0.322f, InBack});
    _moves.Scale(m_Header, Gone, {0.18f, 0.46f, InBack});
    if (m_Map)
        exit.Insert(0, Tween::Scale(m_Map, Vec3(1.12f), 0.7f).SetEase(InOutCubic));
    if (m_Fade)
        exit.Insert(0.42f, Tween::Fade(m_Fade, 1, 0.38f));
    for (int i = 0; const Ref<DungeonHubMarker>& marker : GetActiveMarkers(false))
        marker->PlayExit(0.03f * i++, m_SpeedMultiplier);
    return exit.AppendInterval(std::max(0.f, m_ExitDuration - exit.Duration())).AppendCallback(this, [=] {
        afterExit();
    });
}

void DungeonHubUIFx::PlaySelectionTransition()
{
    if (!m_DetailPanel)
        return;
    Tween::KillOf(m_DetailPanel);
    Tween::Scale(m_DetailPanel, 1, 0.28f).From(0.97f).SetEase(OutBack).Unscaled();
}

std::vector<Ref<DungeonHubMarker>> DungeonHubUIFx::GetActiveMarkers(bool selectedLast) const
{
    std::vector<Ref<DungeonHubMarker>> markers = GetComponentsInChildren<DungeonHubMarker>(Inactive::Include);
    std::erase_if(markers,
                  [](const Ref<DungeonHubMarker>& marker) { return !marker->GetSceneObject()->IsActiveSelf(); });
    std::ranges::sort(markers, {}, [=](const Ref<DungeonHubMarker>& marker) {
        return std::pair(selectedLast && marker->IsSelected(), marker->AreaId().AreaNumber);
    });
    return markers;
}

void DungeonHubUIFx::StartArrowIdles()
{
    StopArrowIdles();
    std::vector<std::pair<Ref<RectTransform>, float>> arrows;
    for (const Ref<UIArrowStepper>& stepper : GetComponentsInChildren<UIArrowStepper>(Inactive::Include))
        for (const Ref<Button>& button : stepper->GetComponentsInChildren<Button>(Inactive::Include))
            if (const Ref<RectTransform> icon = RectOf(button->GetComponentInChildren<Image>(Inactive::Include)))
                arrows.emplace_back(icon, Strings::ContainsIgnoreCase(button->Name(), "Left") ? -5 : 5);
    const auto nudge = [this, arrows](float t) {
        for (const auto& [arrow, reach] : arrows)
            _arrows.Place(arrow, {reach * t, 0});
    };
    _arrowIdle = Tween::Value(this, 0.f, 1.f, 0.6f, nudge).SetEase(InOutSine).SetLoops(-1, LoopType::Yoyo).Unscaled();
}

void DungeonHubUIFx::StopArrowIdles()
{
    _arrowIdle.Kill();
    _arrows.RestoreHomes();
}

void DungeonHubUIFx::SetClosePop(bool enabled)
{
    if (!_closePop && m_CloseButton)
        _closePop = m_CloseButton->GetComponent<ButtonClickPop>();
    if (_closePop)
        _closePop->SetEnabled(enabled);
}

} // namespace Pelanor
