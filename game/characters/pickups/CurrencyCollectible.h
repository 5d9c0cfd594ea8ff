#pragma once

#include "game/characters/pickups/BaseCollectible.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelanor {

class Currency;

struct CurrencyCollectibleDataSetter : BaseCollectibleDataSetter {
    void Setup(BaseCollectible& collectible) const override;

    OptionalRef<Currency> m_Currency;

    FIELDS(m_Currency)
};

/// Meat, pearls and other money. Most goes to the cargo, some straight to the account.
class CurrencyCollectible : public BaseCollectible {
    ENGINE_TYPE(CurrencyCollectible, BaseCollectible)

public:
    using BaseCollectible::Collect;
    void Collect() override;
    void SetCollectibleData(Ref<ICollectibleItemData> data) override;

protected:
    const BaseCollectibleDataSetter& TestDataSetter() const override { return m_CurrencyDataSetter; }

private:
    CurrencyCollectibleDataSetter m_CurrencyDataSetter;
    /// For a currency without a model of its own.
    OptionalRef<SpriteRenderer> m_Icon;
};

} // namespace Pelanor
