#include "game/ui/feedback/HudCover.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/screens/UIController.h"

#include <cmath>

namespace Pelanor {

REGISTER(HudPiece);
REGISTER(FadeUnderHud, m_Text, m_Fade, m_OwnRect, m_Crowd, m_Within, m_OverPieces);

namespace {

/// Frames between two looks for the HUD's pieces, which come and go with features.
constexpr int ListFrames = 30;
/// How quickly a label fades: the share of the way left that it keeps after a second is e^-12.
constexpr float Rate = 12;
/// Room kept clear around a piece outside the HUD, as a share of the screen's height: a creature's words that stop a
/// few pixels short of the way-home sign still read as one jumble with it.
constexpr float PieceClearance = 0.012f;

std::vector<Ref<Image>> s_Pieces;
int s_ListedFrame = -1;
std::vector<Rect> s_Rects;
/// Beside each rectangle, the piece outside the HUD that it belongs to, if any.
std::vector<const HudPiece*> s_Owners;
int s_MeasuredFrame = -1;

Roster<FadeUnderHud> s_Crowd;
int s_CrowdFrame = -1;
/// The labels of this frame's crowd that could show, with their boxes; kept to spare the allocations.
std::vector<std::pair<FadeUnderHud*, Rect>> s_Open;
/// Cells across the screen's longer side at the finest.
constexpr float CrowdCells = 64;
/// Per cell of the screen, the last shown box filed in it, or -1; each filed box names the one filed before it.
std::vector<int> s_Cells;
struct Filed {
    Rect box;
    int next;
};
std::vector<Filed> s_Filed;

} // namespace

const std::vector<Rect>& HudCover::Rects()
{
    const int frame = Time::FrameCount();
    if (s_MeasuredFrame == frame)
        return s_Rects;
    s_MeasuredFrame = frame;
    s_Rects.clear();
    s_Owners.clear();
    const float clear = PieceClearance * static_cast<float>(Screen::Height());
    for (const HudPiece* piece : HudPiece::All())
        if (const Ref<RectTransform> rect = RectOf(piece)) {
            const Rect box = rect->ScreenRect();
            // A piece scaled down to nothing, like a giver's button before the crab first comes by, shows nothing;
            // with the room around it, it would still hide the giver's sign above it. So for pictures below.
            if (box.width < 1 || box.height < 1)
                continue;
            s_Rects.push_back({box.x - clear, box.y - clear, box.width + 2 * clear, box.height + 2 * clear});
            s_Owners.push_back(piece);
        }
    // Beyond the safe area (a notch, the screen's edges) a word is cut off as surely as under a panel, also while the
    // HUD is hidden: a sign at the bottom edge would otherwise peek in half.
    const Rect safe = Screen::SafeArea();
    constexpr float Far = 100000;
    s_Rects.push_back(Rect::FromMinMax({-Far, safe.YMax()}, {Far, Far}));
    s_Rects.push_back(Rect::FromMinMax({-Far, -Far}, {Far, safe.y}));
    s_Rects.push_back(Rect::FromMinMax({-Far, -Far}, {safe.x, Far}));
    s_Rects.push_back(Rect::FromMinMax({safe.XMax(), -Far}, {Far, Far}));
    // A HUD hidden for a dungeon run or a cut scene keeps its pictures, unseen: a word under them reads.
    const Ref<UIController> hud = UIController::Instance;
    if (!hud || !hud->IsActiveAndEnabled() || hud->IsHudHidden()) {
        s_Owners.resize(s_Rects.size());
        return s_Rects;
    }
    if (s_ListedFrame < 0 || frame - s_ListedFrame >= ListFrames || frame < s_ListedFrame) {
        s_Pieces.clear();
        // Every picture that can be seen; the words on them lie inside them anyway.
        hud->VisitComponentsInChildren<Image>([](Image& image) {
            s_Pieces.push_back(&image);
            return false;
        });
        s_ListedFrame = frame;
    }
    // Anything as big as a quarter of the screen is a catcher behind the HUD, not a piece of it.
    const float screen = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
    for (const Ref<Image>& piece : s_Pieces) {
        if (!piece || !piece->IsActiveAndEnabled() || piece->Alpha() < 0.05f)
            continue;
        const Rect rect = RectOf(piece)->ScreenRect();
        if (rect.width >= 1 && rect.height >= 1 && rect.width * rect.height < screen / 4)
            s_Rects.push_back(rect);
    }
    s_Owners.resize(s_Rects.size());
    return s_Rects;
}

bool HudCover::Covers(const Rect& box, const Transform* except, bool fading)
{
    const std::vector<Rect>& rects = Rects();
    // Whose a piece is only matters for one that overlaps, and walking up from it is what costs.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (!rects[i].Overlaps(box))
            continue;
        const HudPiece* owner = s_Owners[i];
        if (owner && !fading && owner->GetComponent<FadeUnderHud>())
            continue;
        if (!except || !owner || !owner->GetTransform()->IsChildOf(const_cast<Transform*>(except)))
            return true;
    }
    return false;
}

void HudPiece::OnEnable() { s_Enabled.push_back(this); }

void HudPiece::OnDisable() { std::erase(s_Enabled, this); }

Rect HudCover::WordBox(Text& text)
{
    const Ref<RectTransform> rect = RectOf(&text);
    const Rect whole = rect->ScreenRect();
    if (rect->Width() <= 0 || rect->Height() <= 0)
        return whole;
    const Vec2 size = whole.Size() * glm::min(text.Info().size / Vec2(rect->Width(), rect->Height()), Vec2(1));
    return {whole.Center().x - size.x / 2, whole.Center().y - size.y / 2, size.x, size.y};
}

FadeUnderHud::Sight FadeUnderHud::Look(bool whole)
{
    const Transform* within = Within();
    if (m_Text) {
        if (!m_Text->IsActiveAndEnabled() || m_Text->GetText().empty())
            return {};
        const Rect box = HudCover::WordBox(*m_Text);
        return {box, HudCover::Covers(box, within, !m_OverPieces)};
    }
    // A word cut in two reads worse than none, so any part of the marker counts.
    Sight sight;
    const auto add = [&sight](const Rect& rect) {
        sight.box =
            sight.box ? Rect::FromMinMax(glm::min(sight.box->Min(), rect.Min()), glm::max(sight.box->Max(), rect.Max()))
                      : rect;
    };
    const Transform* own = GetTransform().Get();
    if (m_OwnRect) {
        const Rect rect = RectOf(this)->ScreenRect();
        add(rect);
        sight.covered = HudCover::Covers(rect, within, !m_OverPieces);
    }
    // Most rows of a drop preview are off, and an inactive one is not measured.
    for (const Transform* child : own->ChildSpan()) {
        if (sight.covered && !whole)
            return sight;
        if (!child->IsActiveInHierarchy())
            continue;
        if (const Ref<RectTransform> rect = RectOf(child)) {
            const Rect screen = rect->ScreenRect();
            add(screen);
            sight.covered = sight.covered || (within == own && HudCover::Covers(screen, within, !m_OverPieces));
        }
    }
    // A pointer that names its marker is covered by what covers the marker's parts.
    if (within != own)
        for (const Transform* child : within->ChildSpan()) {
            if (sight.covered)
                break;
            if (child->IsActiveInHierarchy())
                if (const Ref<RectTransform> rect = RectOf(child))
                    sight.covered = HudCover::Covers(rect->ScreenRect(), within, !m_OverPieces);
        }
    return sight;
}

void FadeUnderHud::SortOutCrowd()
{
    const int frame = Time::FrameCount();
    if (s_CrowdFrame == frame)
        return;
    s_CrowdFrame = frame;
    const Vec2 size = Screen::Size();
    const Rect screen{0, 0, size.x, size.y};
    s_Open.clear();
    float extent = 0;
    for (FadeUnderHud* label : s_Crowd.Members()) {
        if (!label)
            continue;
        const Sight sight = label->Look(true);
        label->_crowded = false;
        label->_covered = sight.covered;
        label->_lookedFrame = frame;
        // Those under the HUD or off the screen show nothing, so nothing gives way to them. A marker whose parts
        // are clear may still have its whole box reach under a piece: it shows, but nothing gives way to it either.
        if (!sight.box || sight.covered || !sight.box->Overlaps(screen) ||
            (!label->m_Text && HudCover::Covers(*sight.box, label->Within(), !label->m_OverPieces)))
            continue;
        s_Open.emplace_back(label, *sight.box);
        extent += std::max(sight.box->width, sight.box->height);
    }
    if (s_Open.empty())
        return;
    std::ranges::stable_sort(s_Open, {}, [](const auto& entry) { return entry.second.Center().y; });

    // The shown ones are filed in cells of the screen about twice as wide as a box, so that each label is held only
    // against those shown near it. Two boxes that overlap share a cell, so the outcome is that of holding each
    // against every one shown before it.
    const float longest = std::max(size.x, size.y);
    const float cell = std::clamp(2 * extent / static_cast<float>(s_Open.size()), longest / CrowdCells, longest);
    const int columns = std::max(1, static_cast<int>(std::ceil(size.x / cell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.y / cell)));
    s_Cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), -1);
    s_Filed.clear();
    // Boxes that reach off the screen file in its edge cells.
    const auto span = [cell](float low, float high, int count) {
        const auto at = [cell, count](float value) {
            return static_cast<int>(std::clamp(std::floor(value / cell), 0.0f, static_cast<float>(count - 1)));
        };
        return std::pair{at(low), at(high)};
    };
    for (const auto& [label, box] : s_Open) {
        const auto [left, right] = span(box.x, box.XMax(), columns);
        const auto [bottom, top] = span(box.y, box.YMax(), rows);
        bool crowded = false;
        for (int y = bottom; y <= top && !crowded; ++y)
            for (int x = left; x <= right && !crowded; ++x)
                for (int at = s_Cells[static_cast<std::size_t>(y * columns + x)]; at >= 0 && !crowded;
                     at = s_Filed[static_cast<std::size_t>(at)].next)
                    crowded = s_Filed[static_cast<std::size_t>(at)].box.Overlaps(box);
        label->_crowded = crowded;
        if (crowded)
            continue;
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x) {
                int& head = s_Cells[static_cast<std::size_t>(y * columns + x)];
                s_Filed.push_back({box, head});
                head = static_cast<int>(s_Filed.size()) - 1;
            }
    }
}

const Transform* FadeUnderHud::Within() { return m_Within ? m_Within.Get() : GetTransform().Get(); }

bool FadeUnderHud::IsCovered()
{
    if (!m_Crowd)
        return Look(false).covered;
    SortOutCrowd();
    // Listed after this frame's crowd was settled: it gives way to none yet, but the HUD still hides it.
    if (_lookedFrame != Time::FrameCount()) {
        _crowded = false;
        _covered = Look(false).covered;
        _lookedFrame = Time::FrameCount();
    }
    return _crowded || _covered;
}

void FadeUnderHud::LateUpdate()
{
    // Listed at its first frame, once its fields are surely read.
    if (m_Crowd)
        s_Crowd.Join(this, _crowdPlace);
    const float target = IsCovered() ? 0.0f : 1.0f;
    // A label that has just come on, or a pooled number spawned anew, starts where it belongs rather than fading
    // from wherever it was when it went off.
    if (!std::exchange(_looked, true) && _alpha != target) {
        _alpha = target;
        m_Fade->SetAlpha(_alpha);
        return;
    }
    if (_alpha == target)
        return;
    const float step = 1 - std::exp(-Rate * Time::Delta());
    _alpha = std::abs(target - _alpha) < 0.01f ? target : _alpha + (target - _alpha) * step;
    m_Fade->SetAlpha(_alpha);
}

void FadeUnderHud::OnDisable()
{
    s_Crowd.Leave(_crowdPlace);
    _crowded = _covered = _looked = false;
    _lookedFrame = -1;
    _alpha = 1;
    m_Fade->SetAlpha(1);
}

} // namespace Pelanor
