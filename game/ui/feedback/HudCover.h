#pragma once

#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Pelanor {

/// Where the HUD lies on the screen: the pictures of its buttons and panels (the level, the currencies, the objective,
/// the sidebars, the bottom bar), and what lies outside the safe area. A word that stands in the world and passes under
/// one of them would peek out half hidden.
namespace HudCover {

/// The screen rectangles, worked out once a frame.
const std::vector<Rect>& Rects();
/// Pieces at or below `except` do not count, so that a board that is a piece itself is not hidden by itself. Without
/// `fading`, pieces that fade under others do not count either.
bool Covers(const Rect& box, const Transform* except = nullptr, bool fading = true);
/// The screen box of a label's words, which is narrower than its rectangle.
Rect WordBox(Text& text);

} // namespace HudCover

/// Counts as a piece of the HUD though it lies outside it: the cargo bar under the crab, a lesson's prompt, or a board
/// in the world that carries a price, which the crab's arrows must not run into.
class HudPiece : public Component {
    ENGINE_TYPE(HudPiece, Component)

public:
    static std::span<HudPiece* const> All() { return s_Enabled; }

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::vector<HudPiece*> s_Enabled;
};

/// Fades a label or a marker of the world out while it lies under the HUD, and back in once it is clear. Without a
/// text it measures its own rectangle and those of its children, which a label may reach beyond.
class FadeUnderHud : public Component {
    ENGINE_TYPE(FadeUnderHud, Component)

private:
    void LateUpdate() override;
    void OnDisable() override;
    bool IsCovered();
    const Transform* Within();
    /// What it shows on the screen (none while it shows nothing), and whether the HUD covers any of its parts.
    struct Sight {
        std::optional<Rect> box;
        bool covered = false;
    };
    /// Measures each part once. Without `whole` it stops at the first covered part and may leave the box short.
    Sight Look(bool whole);
    /// Settles once a frame which labels of a crowd give way, and which lie under the HUD.
    static void SortOutCrowd();

    OptionalRef<Text> m_Text;
    Ref<CanvasGroup> m_Fade;
    /// Off for a row that is wider than what it shows: then only its children count.
    bool m_OwnRect = true;
    /// Pieces of the HUD under this object do not hide it; itself when unset. A marker's pointer names the marker,
    /// whose sign it must not fade under.
    OptionalRef<Transform> m_Within;
    /// One of many alike, such as the words over a pack of creatures: where two would run into each other, the one
    /// lower on the screen, nearer the eye, shows and the other fades.
    bool m_Crowd = false;
    /// Does not give way to pieces that give way themselves, such as a marker's sign over a board with a price: were
    /// both to give way, both would be gone.
    bool m_OverPieces = false;
    float _alpha = 1;
    bool _crowded = false, _covered = false;
    /// Looked at since it was last switched on.
    bool _looked = false;
    /// Its place in the crowd's roster while listed.
    int _crowdPlace = -1;
    /// The frame whose crowd this label was looked at in; a label listed after that looks for itself.
    int _lookedFrame = -1;
};

} // namespace Pelanor
