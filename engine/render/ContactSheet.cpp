/*
 * Packs captioned pictures into one image and offers two helpers that shrink pictures beforehand.
 * Compose works out the layout, has a temporary component draw background and captions in a
 * headless frame, captures the window, then copies the pictures over the capture. Layout and
 * copying share the component's list of corners, which runs parallel to the entries.
 */
#include "engine/render/ContactSheet.h"

#include "engine/content/Register.h"
#include "engine/platform/Runner.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImmediateGui.h"

#include <cstring>

namespace Engine {
namespace {

constexpr int CaptionHeight = 20, Gap = 4;

std::size_t OffsetOf(const Snapshot& picture, Vec2i at) { return 4 * (std::size_t(at.y) * picture.size.x + at.x); }

void CopyPixels(const Snapshot& from, Vec2i source, Vec2i size, Snapshot& to, Vec2i target)
{
    // Goes row by row because the two pictures may differ in width, and so in the distance between
    // rows.
    for (int row = 0; row < size.y; ++row)
        std::memcpy(&to.pixels[OffsetOf(to, target + Vec2i(0, row))],
                    &from.pixels[OffsetOf(from, source + Vec2i(0, row))], 4 * size.x);
}

} // namespace

/// Draws a contact sheet's background and captions.
class SheetCaptions : public Component {
    ENGINE_TYPE(SheetCaptions, Component)

public:
    std::vector<std::pair<Vec2i, std::string>> Captions;

    void OnImmediateGui() override
    {
        // The fill must come first: it shares a draw list with the captions and would otherwise
        // cover them.
        ImmediateGui::Fill(Rect::FromMinMax({}, Screen::Size()), Color::FromBytes(0x22, 0x30, 0x4A));
        for (const auto& [corner, text] : Captions)
            ImmediateGui::Text(Vec2(corner + 2), text, {.fontSize = 16});
    }
};

REGISTER(SheetCaptions);

void ContactSheet::Add(Snapshot picture, std::string caption)
{
    // A picture without pixels is dropped together with its caption.
    if (!picture.pixels.empty())
        m_Entries.emplace_back(std::move(picture), std::move(caption));
}

Snapshot ContactSheet::Compose() const
{
    if (m_Entries.size() < 2)
        return m_Entries.empty() ? Snapshot{} : m_Entries[0].first;

    const Ref<SheetCaptions> captions = SceneObject::Create("Captions")->AddComponent<SheetCaptions>();
    Vec2i corner, size;
    for (const auto& [picture, caption] : m_Entries) {
        // A picture wider than the row still gets a place, since a row's first picture never
        // wraps. The next row starts below the lowest edge so far.
        if (corner.x > 0 && corner.x + picture.size.x > m_WidestRow)
            corner = {0, size.y};
        captions->Captions.emplace_back(corner, caption);
        size = glm::max(size, corner + picture.size + Vec2i(0, CaptionHeight));
        corner.x += picture.size.x + Gap;
    }
    Screen::SetSize(size);
    // The captions exist as pixels only after this frame, so the capture has to follow it.
    Runner::StepHeadless();
    Snapshot sheet = Window::Capture();
    // If the capture has another size, the pictures are left out, because their offsets would not
    // match its rows.
    for (std::size_t i = 0; i < m_Entries.size() && sheet.size == size; ++i)
        CopyPixels(m_Entries[i].first, {}, m_Entries[i].first.size, sheet,
                   captions->Captions[i].first + Vec2i(0, CaptionHeight));
    // Only now, as the copying above still reads the corners from this component.
    Destroy(captions->GetSceneObject());
    return sheet;
}

Snapshot ContactSheet::Trimmed(const Snapshot& picture)
{
    Vec2i min = picture.size, max(-1);
    for (Vec2i at; at.y < picture.size.y; ++at.y) {
        for (at.x = 0; at.x < picture.size.x; ++at.x) {
            // The first pixel stands for the background, and a pixel counts as content if any of
            // its four bytes differs.
            if (std::memcmp(&picture.pixels[OffsetOf(picture, at)], picture.pixels.data(), 4) != 0) {
                min = glm::min(min, at);
                max = glm::max(max, at);
            }
        }
    }
    // No pixel differed, so there is no box to cut to.
    if (max.x < 0)
        return picture;

    constexpr int Margin = 12;
    min = glm::max(min - Margin, 0);
    // The 1 makes the last content pixel inclusive. In a picture 100 wide with content from 30 to
    // 59, min is 18 and the width 72 - 18 = 54.
    const Vec2i size = glm::min(max + Margin + 1, picture.size) - min;
    Snapshot trimmed{size, std::vector<std::uint8_t>(4 * std::size_t(size.x) * size.y)};
    CopyPixels(picture, min, size, trimmed, {});
    return trimmed;
}

Snapshot ContactSheet::Halved(const Snapshot& picture)
{
    // Integer division leaves out the last column or row of an odd size.
    const Vec2i size = picture.size / 2;
    Snapshot half{size, std::vector<std::uint8_t>(4 * std::size_t(size.x) * size.y)};
    for (Vec2i at; at.y < size.y; ++at.y) {
        for (at.x = 0; at.x < size.x; ++at.x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (const Vec2i corner : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)})
                    sum += picture.pixels[OffsetOf(picture, at * 2 + corner) + channel];
                // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1.
                half.pixels[OffsetOf(half, at) + channel] = std::uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace Engine
