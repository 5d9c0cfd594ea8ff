#pragma once

#include "game/chests/rewards/SimpleRewardPreviewUI.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

namespace UI::TreasureMap {

/// A picture with a title, to be tapped.
class SimpleItemPreviewUI : public Component {
    ENGINE_TYPE(SimpleItemPreviewUI, Component)

public:
    void Setup(std::string title, Ref<Sprite> icon, Action onClick);
    void Show() { m_Widget->Show(); }
    void Click();

private:
    void Start() override;
    void OnDestroy() override;

    Ref<UIWidget> m_Widget;
    Ref<Text> m_Title;
    Ref<Image> m_ItemImage;
    Ref<Button> m_Button;
    Action _onClick;
};

/// The rewards of a piece of the map, beside a picture of that piece.
class TreasureMapRewardPreviewUI : public SimpleRewardPreviewUI {
    ENGINE_TYPE(TreasureMapRewardPreviewUI, SimpleRewardPreviewUI)

public:
    using SimpleRewardPreviewUI::Show;
    void Show(const RewardList& rewards, Vec2 uiPos, Ref<Sprite> icon) override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnBubbleHidden() { SetObjectActive(false); }

    Ref<Image> m_MapPreview;
};

} // namespace UI::TreasureMap

using UI::TreasureMap::SimpleItemPreviewUI;
using UI::TreasureMap::TreasureMapRewardPreviewUI;

} // namespace Pelanor
