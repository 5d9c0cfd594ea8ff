#include "game/ui/feedback/HudCover.h"

#include "engine/content/Register.h"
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
REGISTER(FadeUnderHud, m_Text, m_Fade, m_OwnRect, m_Crowd, m_Within);

namespace {

/// Frames between two looks for the HUD's pieces, which come and go with features.
constexpr int ListFrames = 30;
/// How quickly a label fades: the share of the way left that it keeps after a second is e^-12.
constexpr float Rate = 12;

std::vector<Ref<Image>> s_Pieces;
int s_ListedFrame = -1;
std::vector<Rect> s_Rects;
/// Beside each rectangle, the piece outside the HUD that it belongs to, if any.
std::vector<const HudPiece*> s_Owners;
int s_MeasuredFrame = -1;

std::vector<FadeUnderHud*> s_Crowd;
int s_CrowdFrame = -1;

} // namespace

const std::vector<Rect>& HudCover::Rects()
{
    const int frame = Time::FrameCount();
    if (s_MeasuredFrame == frame)
        return s_Rects;
    s_MeasuredFrame = frame;
    s_Rects.clear();
    s_Owners.clear();
    for (const HudPiece* piece : HudPiece::All())
        if (const Ref<RectTransform> rect = RectOf(piece)) {
            s_Rects.push_back(rect->ScreenRect());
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
    const Ref<UIController> hud = UIController::Instance;
    if (!hud || !hud->IsActiveAndEnabled()) {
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
        if (rect.width * rect.height < screen / 4)
            s_Rects.push_back(rect);
    }
    s_Owners.resize(s_Rects.size());
    return s_Rects;
}

bool HudCover::Covers(const Rect& box, const Transform* except)
{
    const std::vector<Rect>& rects = Rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const HudPiece* owner = s_Owners[i];
        const bool own = except && owner && owner->GetTransform()->IsChildOf(const_cast<Transform*>(except));
        if (!own && rects[i].Overlaps(box))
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

std::optional<Rect> FadeUnderHud::Box()
{
    if (m_Text) {
        if (!m_Text->IsActiveAndEnabled() || m_Text->GetText().empty())
            return std::nullopt;
        return HudCover::WordBox(*m_Text);
    }
    std::optional<Rect> box;
    const auto add = [&box](const Rect& rect) {
        box = box ? Rect::FromMinMax(glm::min(box->Min(), rect.Min()), glm::max(box->Max(), rect.Max())) : rect;
    };
    if (m_OwnRect)
        add(RectOf(this)->ScreenRect());
    for (const Ref<Transform>& child : GetTransform()->Children())
        if (const Ref<RectTransform> rect = RectOf(child); rect && child->GetSceneObject()->IsActiveInHierarchy())
            add(rect->ScreenRect());
    return box;
}

void FadeUnderHud::SortOutCrowd()
{
    const int frame = Time::FrameCount();
    if (s_CrowdFrame == frame)
        return;
    s_CrowdFrame = frame;
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    std::vector<std::pair<FadeUnderHud*, Rect>> open;
    for (FadeUnderHud* label : s_Crowd) {
        label->_crowded = false;
        // Those under the HUD or off the screen show nothing, so nothing gives way to them.
        if (const std::optional<Rect> box = label->Box();
            box && box->Overlaps(screen) && !HudCover::Covers(*box, label->Within()))
            open.emplace_back(label, *box);
    }
    std::ranges::stable_sort(open, {}, [](const auto& entry) { return entry.second.Center().y; });
    std::vector<Rect> shown;
    for (const auto& [label, box] : open) {
        label->_crowded = std::ranges::any_of(shown, [&box](const Rect& other) { return other.Overlaps(box); });
        if (!label->_crowded)
            shown.push_back(box);
    }
}

const Transform* FadeUnderHud::Within() { return m_Within ? m_Within.Get() : GetTransform().Get(); }

bool FadeUnderHud::IsCovered()
{
    if (m_Crowd) {
        SortOutCrowd();
        if (_crowded)
            return true;
    }
    const Transform* self = Within();
    if (m_Text)
        return m_Text->IsActiveAndEnabled() && !m_Text->GetText().empty() &&
               HudCover::Covers(HudCover::WordBox(*m_Text), self);
    // A word cut in two reads worse than none, so any part of the marker counts.
    if (m_OwnRect && HudCover::Covers(RectOf(this)->ScreenRect(), self))
        return true;
    // Covering changes nothing in the hierarchy, so the children need no copy; most rows of a drop preview are off.
    for (const Transform* child : self->ChildSpan())
        if (child->IsActiveInHierarchy())
            if (const Ref<RectTransform> rect = RectOf(child); rect && HudCover::Covers(rect->ScreenRect(), self))
                return true;
    return false;
}

void FadeUnderHud::LateUpdate()
{
    // Listed at its first frame, once its fields are surely read.
    if (m_Crowd && !_listed) {
        s_Crowd.push_back(this);
        _listed = true;
    }
    const float target = IsCovered() ? 0.0f : 1.0f;
    if (_alpha == target)
        return;
    const float step = 1 - std::exp(-Rate * Time::Delta());
    _alpha = std::abs(target - _alpha) < 0.01f ? target : _alpha + (target - _alpha) * step;
    m_Fade->SetAlpha(_alpha);
}

void FadeUnderHud::OnDisable()
{
    std::erase(s_Crowd, this);
    _listed = _crowded = false;
    _alpha = 1;
    m_Fade->SetAlpha(1);
}

} // namespace Pelanor
