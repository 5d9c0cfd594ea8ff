/*
 * Declares the bubble panel that shows an icon, a title and a description next to a given target.
 * Other code reaches it through the static Instance, which is set on creation and cleared on
 * destruction, so it can be null.
 */
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/data/rewards/IRewardData.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;
class ICollectibleItemData;
class ItemPreviewMover;

/// The bubble that explains a tapped reward card. A tap anywhere puts it away.
class ItemInfoPreviewUI : public UIPanel {
    ENGINE_TYPE(ItemInfoPreviewUI, UIPanel)

public:
    static inline Ref<ItemInfoPreviewUI> Instance;

    void Show(const std::shared_ptr<IRewardData>& reward, Ref<RectTransform> target);
    void Show(Ref<Currency> currency, Ref<RectTransform> target);
    void Show(Ref<ICollectibleItemData> collectible, Ref<RectTransform> target);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowBubble(Ref<RectTransform> target, Ref<Sprite> icon, std::string title, std::string description);

    Ref<Image> m_Icon;
    Ref<Text> m_Title, m_Description;
    // Not registered for content: OnCreate fetches it from the panel's own object.
    Ref<ItemPreviewMover> _itemPreviewMover;
};

} // namespace Pelanor
