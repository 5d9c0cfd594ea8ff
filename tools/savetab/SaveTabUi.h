#pragma once

#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Text;
class TextInput;
} // namespace Engine

/// The save editor's widgets, built in code: a palette, columns, cards, rows, labels, buttons, inputs, a scroll area.
namespace Pelanor::DevTools::SaveTab::SaveTabUi {

inline constexpr Color BackgroundColor{0.20f, 0.20f, 0.21f, 1};
inline constexpr Color TextColor{0.93f, 0.93f, 0.93f, 1};
inline constexpr Color MutedTextColor{0.66f, 0.68f, 0.71f, 1};
inline constexpr Color CardColor{0.27f, 0.27f, 0.28f, 1};
inline constexpr Color InputColor{0.16f, 0.16f, 0.17f, 1};
inline constexpr Color ButtonColor{0.38f, 0.38f, 0.40f, 1};
inline constexpr Color PrimaryColor{0.16f, 0.45f, 0.80f, 1};
inline constexpr Color DangerColor{0.72f, 0.22f, 0.20f, 1};
inline constexpr Color WarningColor{0.62f, 0.40f, 0.08f, 1};
inline constexpr Color SuccessTextColor{0.50f, 0.85f, 0.55f, 1};
inline constexpr Color ErrorTextColor{1.00f, 0.52f, 0.47f, 1};

ENGINE_ENUM(ButtonKind, Normal = 0, Primary = 1, Danger = 2, Page = 3, PageActive = 4);
ENGINE_ENUM(TextStyleKind, Normal, Bold, Italic);

Color BaseColor(ButtonKind kind);

Ref<RectTransform> Create(const std::string& name, Ref<Transform> parent);
void Stretch(Ref<RectTransform> rect);
Ref<RectTransform> Column(Ref<Transform> parent, const std::string& name, float spacing, float padding);
Ref<RectTransform> Card(Ref<Transform> parent, std::optional<Color> color = std::nullopt);
Ref<RectTransform> Row(Ref<Transform> parent, float spacing);
/// Sizes are in points.
Ref<Text> Label(Ref<Transform> parent, const std::string& text, float size, std::optional<Color> color = std::nullopt,
                TextStyleKind style = TextStyleKind::Normal);
Ref<Text> Title(Ref<Transform> parent, const std::string& text);
Ref<Text> Muted(Ref<Transform> parent, const std::string& text);
Ref<Button> Button(Ref<Transform> parent, const std::string& text, ButtonKind kind, std::function<void()> onClick = {},
                   bool interactable = true);
void ApplyStyle(Ref<Engine::Button> button, ButtonKind kind);
void SetFixedWidth(Ref<RectTransform> element, float width);
Ref<TextInput> Input(Ref<Transform> parent, const std::string& placeholder, const std::string& value = {},
                     std::function<void(const std::string&)> onChanged = {});
void SetLayerRecursively(Ref<Transform> root, int layer);
/// The content to fill, and the scroll view.
std::pair<Ref<RectTransform>, Ref<ScrollView>> ScrollArea(Ref<Transform> parent);
void Clear(Ref<Transform> parent);

/// Also dims the label, as a disabled tint alone is hard to read on dark cards.
void SetInteractable(Ref<Engine::Button> button, bool interactable);

/// Canvas units per point: the kit is drawn on the 1080-wide canvas, where a point of a phone's screen is this big.
inline constexpr float Point = 2.2f;

} // namespace Pelanor::DevTools::SaveTab::SaveTabUi
