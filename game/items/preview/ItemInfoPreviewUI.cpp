#include "game/items/preview/ItemInfoPreviewUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/data/currencies/Currency.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/items/info/ItemInfoPanel.h"
#include "game/items/preview/ItemPreviewMover.h"

namespace Pelanor {

REGISTER(ItemInfoPreviewUI, m_Icon, m_Title, m_Description);

void ItemInfoPreviewUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
}

void ItemInfoPreviewUI::Show(const std::shared_ptr<IRewardData>& reward, Ref<RectTransform> target)
{
    if (ItemInfoPanel::Instance && ItemInfoPanel::Instance->TryShowRewardPreview(reward, target))
        return;
    if (const auto* currencyReward = dynamic_cast<const CurrencyRewardData*>(reward.get()))
        Show(currencyReward->Currency(), target);
    else if (reward)
        ShowBubble(target, reward->GetRewardIcon(), reward->GetLocalizedName(), reward->GetRewardText());
}

void ItemInfoPreviewUI::Show(Ref<Currency> currency, Ref<RectTransform> target)
{
    if (currency)
        ShowBubble(target, currency->Icon, currency->GetLocalizedName(), currency->GetLocalizedDescription());
}

void ItemInfoPreviewUI::Show(Ref<ICollectibleItemData> collectible, Ref<RectTransform> target)
{
    if (const Ref<Currency> currency = dynamic_cast<Currency*>(collectible.Get()))
        Show(currency, target);
    else if (collectible)
        ShowBubble(target, collectible->GetIcon(), collectible->GetName(), collectible->GetDescription());
}

void ItemInfoPreviewUI::ShowBubble(Ref<RectTransform> target, Ref<Sprite> icon, std::string title,
                                   std::string description)
{
    if (!icon || title.empty())
        return;
    m_Icon->SetSprite(icon);
    m_Title->SetText(std::move(title));
    m_Description->SetText(std::move(description));
    PlayShow();
    GetComponent<ItemPreviewMover>()->MovePreviewToTarget(target);
}

} // namespace Pelanor
