#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

/// Developers' overlays, drawn over everything from `Component::OnImmediateGui`. They work headless too. Sizes are
/// screen pixels, and unlike elsewhere the origin is the top left.
namespace Engine::ImmediateGui {

enum class Align { Left, Center };

struct Style {
    float fontSize = 18;
    Color color = Color::White;
    Align align = Align::Left;
    bool bold = false;
    /// Of a button or field.
    Color background{0.25f, 0.28f, 0.34f};
    /// A field turns what is typed into capitals.
    bool capitals = false;
};

// Anywhere on the screen; these lie behind the panels.
void Fill(const Rect& area, Color color);
void Text(Vec2 position, std::string_view text, const Style& style = {});

/// Widgets stack from the top of a panel down.
void BeginPanel(const std::string& name, const Rect& area, Color background = {0.1f, 0.1f, 0.1f});
void EndPanel();
/// The next `count` buttons share one line.
void Row(int count, float gap = 10);
void Space(float height);
/// The height still free in the panel.
float FreeHeight();

/// Wraps at the panel's edge.
void Label(std::string_view text, const Style& style = {});
/// Read-only, wrapped and scrolling. `scroll` is the caller's offset: a change to it moves the view (from the next
/// frame), and it follows the view as the player scrolls.
void TextArea(const std::string& name, std::string_view text, float height, Vec2& scroll, const Style& style = {});
/// Whether it was clicked.
bool Button(const std::string& text, float height, const Style& style = {}, bool enabled = true);
/// Whether the text changed. `maxLength` counts bytes.
bool TextField(const std::string& name, std::string& text, int maxLength, float height, const Style& style = {},
               bool enabled = true);
/// Gives the keyboard to the next field.
void FocusNext();

/// Whether the pointer is over a panel, so that the game should leave it alone.
bool CoversPointer();

} // namespace Engine::ImmediateGui
