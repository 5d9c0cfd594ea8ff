/*
 * Builds the save editor's interface in code, one small piece per call. Create makes the bare
 * object, and the other builders add layouts, images, text and input to it. Callers give sizes in
 * points, which are multiplied by Point here. Column, Row and the scroll content control the size
 * of their children, so a child states its wishes through a LayoutElement instead of setting its
 * own size. Clear empties a parent before it is filled again.
 */
#include "tools/savetab/SaveTabUi.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace Pelanor::DevTools::SaveTab {

namespace {

Ref<Sprite> Rounded() { return Assets::Load<Sprite>("ui/kit/rounded"); }

// Sliced drawing keeps the corners' shape while the middle stretches, so one sprite serves cards,
// buttons and inputs of any size.
void Round(const Ref<Image>& image)
{
    image->SetSprite(Rounded());
    image->SetImageType(ImageType::Sliced);
    image->SetSpriteScale(0.35f);
}

// Reuses the element if there is one, so a later call such as SetFixedWidth changes what Button or
// Input set and does not add a rival.
Ref<LayoutElement> LayoutOf(const Ref<RectTransform>& rect)
{
    return rect->GetSceneObject()->GetOrAddComponent<LayoutElement>();
}

// Italic has no style asset of its own and gets the normal one; its slant comes from the <i> tags
// that the callers put around the text.
void StyleText(const Ref<Text>& text, float size, Color color, SaveTabUi::TextStyleKind style)
{
    text->SetStyle(Assets::Load<TextStyle>(style == SaveTabUi::TextStyleKind::Bold ? "console/save_tab_bold"
                                                                                   : "console/save_tab_text"));
    text->SetFontSize(size * SaveTabUi::Point);
    text->SetColor(color);
}

Color Towards(Color from, Color to, float share)
{
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}

} // namespace

// PageActive looks like Primary and Page looks like a card. A kind without a case of its own gets
// the plain button colour.
Color SaveTabUi::BaseColor(ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::Primary:
    case ButtonKind::PageActive: return PrimaryColor;
    case ButtonKind::Danger: return DangerColor;
    case ButtonKind::Page: return CardColor;
    default: return ButtonColor;
    }
}

Ref<RectTransform> SaveTabUi::Create(const std::string& name, Ref<Transform> parent)
{
    const Ref<SceneObject> object = SceneObject::Create<RectTransform>(name, parent);
    // Each new object takes over its parent's layer, so a tree built through here stays on the
    // layer of its root.
    object->SetLayer(parent->GetSceneObject()->Layer());
    return RectOf(object);
}

// With the anchors in opposite corners, the offsets are distances from the parent's edges, and
// zero fills it. Button sets them again afterwards to inset its label.
void SaveTabUi::Stretch(Ref<RectTransform> rect)
{
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsets({0, 0}, {0, 0});
}

Ref<RectTransform> SaveTabUi::Column(Ref<Transform> parent, const std::string& name, float spacing, float padding)
{
    const Ref<RectTransform> rect = Create(name, parent);
    const Ref<VerticalLayout> layout = rect->GetSceneObject()->AddComponent<VerticalLayout>();
    layout->Spacing = spacing * Point;
    const float inset = padding * Point;
    layout->Padding = {inset, inset, inset, inset};
    layout->ControlWidth = layout->ControlHeight = true;
    // Children fill the width, but spare height is not spread among them. A child that wants it
    // has to ask, as ScrollArea does with its flexible height of 1.
    layout->ExpandWidth = true;
    layout->ExpandHeight = false;
    return rect;
}

// The card is itself a column, so content can be added to it directly and the background grows
// with it.
Ref<RectTransform> SaveTabUi::Card(Ref<Transform> parent, std::optional<Color> color)
{
    const Ref<RectTransform> card = Column(parent, "Card", 8, 12);
    const Ref<Image> image = card->GetSceneObject()->AddComponent<Image>();
    Round(image);
    image->SetColor(color.value_or(CardColor));
    return card;
}

Ref<RectTransform> SaveTabUi::Row(Ref<Transform> parent, float spacing)
{
    const Ref<RectTransform> rect = Create("Row", parent);
    const Ref<HorizontalLayout> layout = rect->GetSceneObject()->AddComponent<HorizontalLayout>();
    layout->Spacing = spacing * Point;
    layout->ControlWidth = layout->ControlHeight = true;
    // Spare width goes to children with a flexible width. Buttons and inputs have 1 and share it,
    // while one given a fixed width stays out.
    layout->ExpandWidth = layout->ExpandHeight = false;
    return rect;
}

Ref<Text> SaveTabUi::Label(Ref<Transform> parent, const std::string& text, float size, std::optional<Color> color,
                           TextStyleKind style)
{
    const Ref<Text> label = Create("Label", parent)->GetSceneObject()->AddComponent<Text>();
    StyleText(label, size, color.value_or(TextColor), style);
    // Tags are read only in italic text, which needs them for its slant. In the other styles, a
    // tag within a typed name shows as plain characters.
    label->SetRichText(style == TextStyleKind::Italic);
    label->SetText(style == TextStyleKind::Italic ? "<i>" + text + "</i>" : text);
    label->SetWraps(true);
    label->SetAlign(TextAlign::Left);
    // Otherwise the text would catch the pointer in place of the button beneath it.
    label->RaycastTarget = false;
    return label;
}

Ref<Text> SaveTabUi::Title(Ref<Transform> parent, const std::string& text)
{
    return Label(parent, text, 18, TextColor, TextStyleKind::Bold);
}

Ref<Text> SaveTabUi::Muted(Ref<Transform> parent, const std::string& text)
{
    return Label(parent, text, 14, MutedTextColor, TextStyleKind::Normal);
}

Ref<Button> SaveTabUi::Button(Ref<Transform> parent, const std::string& text, ButtonKind kind,
                              std::function<void()> onClick, bool interactable)
{
    const Ref<RectTransform> rect = Create(text, parent);
    const Ref<Image> image = rect->GetSceneObject()->AddComponent<Image>();
    Round(image);
    const Ref<Engine::Button> button = rect->GetSceneObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    const Ref<LayoutElement> layout = LayoutOf(rect);
    layout->SetMin(Axis::Vertical, 42 * Point);
    layout->SetPreferred(Axis::Vertical, 42 * Point);
    layout->SetFlexible(Axis::Horizontal, 1);

    const Ref<Text> label = Label(rect->GetTransform(), text, 16, Color::White, TextStyleKind::Bold);
    label->SetAlign(TextAlign::Center);
    label->SetWraps(false);
    label->SetOverflow(TextOverflow::Ellipsis);
    const Ref<RectTransform> labelRect = RectOf(label);
    Stretch(labelRect);
    // Leaves 6 points free at the left and right, so a long caption ends in an ellipsis before it
    // meets the rounded edge.
    labelRect->SetOffsets({6 * Point, 0}, {-6 * Point, 0});
    // The stretched anchors place the label, so a layout must not arrange it.
    LayoutOf(labelRect)->SetIgnoreLayout(true);

    ApplyStyle(button, kind);
    // Has to follow the creation of the label, which it looks up among the button's children to
    // fade it.
    SetInteractable(button, interactable);
    // Calling an empty function would throw, so a button without an action gets no subscription.
    if (onClick)
        button->OnClick.Subscribe(button, [onClick] { onClick(); });
    return button;
}

void SaveTabUi::ApplyStyle(Ref<Engine::Button> button, ButtonKind kind)
{
    const Color base = BaseColor(kind);
    // The state colours below tint the graphic's own colour, and white lets them through
    // unchanged.
    if (const Ref<Graphic> target = button->TargetGraphic())
        target->SetColor(Color::White);
    // Selected equals normal, so a button does not stay marked after a click.
    button->NormalColor = button->SelectedColor = base;
    button->HighlightedColor = Towards(base, Color::White, 0.12f);
    // The effect of black laid over the base at a quarter strength: a channel of 0.4 becomes 0.3,
    // and an alpha of 0.8 becomes 0.85.
    button->PressedColor = {base.r * 0.75f, base.g * 0.75f, base.b * 0.75f, base.a + (1 - base.a) * 0.25f};
    button->DisabledColor = base.WithAlpha(0.35f);
    button->ColorMultiplier = 1;
    button->FadeDuration = 0.06f;
    button->SetInteractable(button->Interactable());
}

void SaveTabUi::SetInteractable(Ref<Engine::Button> button, bool interactable)
{
    button->SetInteractable(interactable);
    // The button's colours act on its target graphic and not on the label, so the label is faded
    // here. Inactive children are included, so this also works while the label is hidden.
    if (const Ref<Text> label = button->GetComponentInChildren<Text>(Inactive::Include))
        label->SetAlpha(interactable ? 1 : 0.45f);
}

void SaveTabUi::SetFixedWidth(Ref<RectTransform> element, float width)
{
    const Ref<LayoutElement> layout = LayoutOf(element);
    layout->SetMin(Axis::Horizontal, width * Point);
    layout->SetPreferred(Axis::Horizontal, width * Point);
    // Button and Input ask for a flexible width of 1. Unless that is taken back, the element would
    // still grow beyond the given width.
    layout->SetFlexible(Axis::Horizontal, 0);
}

Ref<TextInput> SaveTabUi::Input(Ref<Transform> parent, const std::string& placeholder, const std::string& value,
                                std::function<void(const std::string&)> onChanged)
{
    const Ref<SceneObject> object = Instantiate(Prefab<>("ui/text_input"), parent);
    // The prefab's objects come with layers of their own, and this moves all of them to the
    // parent's layer, as Create does for a single object.
    SetLayerRecursively(object->GetTransform(), parent->GetSceneObject()->Layer());
    const Ref<TextInput> input = object->GetComponent<TextInput>();
    const Ref<Image> background = object->GetComponent<Image>();
    Round(background);
    background->SetColor(InputColor);
    input->Transition = false;

    // The caret takes the text's colour; the input keeps no selected range to tint.
    StyleText(input->Label, 16, TextColor, TextStyleKind::Normal);
    input->Label->SetWraps(false);
    input->Label->SetAlign(TextAlign::Left);
    // The placeholder is optional: without one, or without a Text on it, the hint is left out and
    // the input still works.
    if (input->Placeholder)
        if (const Ref<Text> hint = input->Placeholder->GetComponent<Text>()) {
            StyleText(hint, 16, MutedTextColor, TextStyleKind::Italic);
            hint->SetWraps(false);
            hint->SetAlign(TextAlign::Left);
            hint->SetRichText(true);
            hint->SetText("<i>" + placeholder + "</i>");
        }
    const Ref<LayoutElement> layout = LayoutOf(RectOf(object));
    // The same height as Button, so the two line up in a row.
    layout->SetMin(Axis::Vertical, 42 * Point);
    layout->SetPreferred(Axis::Vertical, 42 * Point);
    layout->SetFlexible(Axis::Horizontal, 1);

    // Set silently and before the subscription, so onChanged hears of later edits and not of the
    // starting value.
    input->SetText(value, Notify::No);
    if (onChanged)
        input->OnValueChanged.Subscribe(input, [onChanged](const std::string& text) { onChanged(text); });
    return input;
}

void SaveTabUi::SetLayerRecursively(Ref<Transform> root, int layer)
{
    root->GetSceneObject()->SetLayerWithChildren(layer);
}

std::pair<Ref<RectTransform>, Ref<ScrollView>> SaveTabUi::ScrollArea(Ref<Transform> parent)
{
    const Ref<RectTransform> scroll = Create("Scroll", parent);
    const Ref<LayoutElement> layout = LayoutOf(scroll);
    // Takes the height that its siblings leave. The minimum of 0 lets it shrink below its content,
    // which then scrolls.
    layout->SetFlexible(Axis::Vertical, 1);
    layout->SetMin(Axis::Vertical, 0);

    const Ref<RectTransform> viewport = Create("Viewport", scroll->GetTransform());
    Stretch(viewport);
    viewport->GetSceneObject()->AddComponent<RectMask>();
    // Invisible, but it gives the pointer something to hit, so a drag that starts in a gap between
    // lines still scrolls.
    viewport->GetSceneObject()->AddComponent<Image>()->SetColor(Color::White.WithAlpha(0));

    const Ref<RectTransform> content = Create("Content", viewport->GetTransform());
    // Pinned to the viewport's top edge and as wide as the viewport, with the pivot at the top, so
    // added lines extend the content downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetOffsets({0, 0}, {0, 0});
    const Ref<VerticalLayout> lines = content->GetSceneObject()->AddComponent<VerticalLayout>();
    lines->Spacing = 10 * Point;
    lines->Padding = {0, 0, 0, 12 * Point};
    lines->ControlWidth = lines->ControlHeight = true;
    lines->ExpandWidth = true;
    // Fits the height to the lines, which gives the scroll view its range.
    content->GetSceneObject()->AddComponent<SizeFitter>()->Height = true;

    const Ref<ScrollView> view = scroll->GetSceneObject()->AddComponent<ScrollView>();
    view->Horizontal = false;
    view->Vertical = true;
    view->Movement = ScrollMovement::Clamped;
    view->ScrollSensitivity = 30 * Point;
    view->Content = content;
    // Callers add their lines to the content, not to the scroll object; the view is there to
    // control the scrolling.
    return {content, view};
}

void SaveTabUi::Clear(Ref<Transform> parent)
{
    // Collected before anything is destroyed, so the indices cannot shift during the loop.
    std::vector<Ref<Transform>> children;
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
        children.push_back(parent->Child(i));
    for (const Ref<Transform>& child : children) {
        // Hidden at once, so the old lines take no space beside new ones even if the destruction
        // takes effect later.
        child->GetSceneObject()->SetActive(false);
        Destroy(child->GetSceneObject());
    }
}

} // namespace Pelanor::DevTools::SaveTab
