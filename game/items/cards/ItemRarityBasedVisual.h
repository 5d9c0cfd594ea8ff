/*
 * Declares a component that pairs one image with a set of rarity sprites; front and back share
 * that image, so the later call wins.
 */
#pragma once

#include "game/Prelude.h"
#include "game/items/Rarity.h"

namespace Engine {
class Image;
}

namespace Pelanor {

class RarityBasedVisualData;

/// Paints one image by rarity.
class ItemRarityBasedVisual : public Component {
    ENGINE_TYPE(ItemRarityBasedVisual, Component)

public:
    void UpdateVisual(Rarity rarity);
    void UpdateBacksideVisual(Rarity rarity);

private:
    Ref<Image> m_TargetImage;
    Ref<RarityBasedVisualData> m_RarityBasedVisual;
};

} // namespace Pelanor
