#include "game/characters/pickups/CurrencyCollectible.h"

#include "engine/content/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/currencies/Currency.h"
#include "game/items/cards/ItemCollectionEffect.h"

namespace Pelanor {

void CurrencyCollectibleDataSetter::Setup(BaseCollectible& collectible) const
{
    if (!m_Currency)
        return;
    collectible.SetCollectibleData(m_Currency);
    collectible.SetValue(1, {});
    collectible.SetCargoSpace(1);
    // Placed by hand, it is never thrown, and only a throw would make it ready.
    collectible.PrepareToCollect();
}

REGISTER(CurrencyCollectible, m_CurrencyDataSetter, m_Icon);

void CurrencyCollectible::SetCollectibleData(Ref<ICollectibleItemData> data)
{
    BaseCollectible::SetCollectibleData(data);
    if (m_Icon && data)
        m_Icon->SetSprite(data->GetIcon());
}

void CurrencyCollectible::Collect()
{
    const Ref<Currency> currency = CollectibleItemData().As<Currency>();
    if (!currency || !currency->CollectDirectlyToInventory || Value <= 0) {
        BaseCollectible::Collect();
        return;
    }

    const Vec3 position = GetTransform()->Position();
    SetAsCollected();
    currency->AddToAccount(Value);
    // Back to its pool rather than only switched off, which would leave the pool a pickup short each time.
    Release();
    ItemCollectionEffect::Instance->Show(currency->Icon, position);
}

} // namespace Pelanor
