#pragma once

#include "game/Prelude.h"
#include "game/data/currencies/Currency.h"

namespace Engine {
class Image;
}

namespace Pelanor {

class ItemIconProvider;

/// Gives an image the card frame of a tier; a tier without one leaves it as it is.
class RewardCardTierBasedVisual : public Component {
    ENGINE_TYPE(RewardCardTierBasedVisual, Component)

public:
    void UpdateVisual(RewardCardTier tier);
    void UpdateBacksideVisual(RewardCardTier tier);

private:
    Ref<ItemIconProvider> Provider() const;
    void Paint(Ref<Sprite> sprite);

    OptionalRef<Image> m_TargetImage;
    /// Without one, the item catalogue's.
    OptionalRef<ItemIconProvider> m_ItemIconProvider;
};

} // namespace Pelanor
