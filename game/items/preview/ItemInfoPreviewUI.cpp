#include "game/items/preview/ItemInfoPreviewUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/data/currencies/Currency.h"
#include "game/data/rewards/CurrencyRewardData.h"

namespace Pelanor {

REGISTER(ItemInfoPreviewUI, m_PreviewUI, m_Icon, m_Title, m_Description);

void ItemInfoPreviewUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
}

void ItemInfoPreviewUI::Show(const std::shared_ptr<IRewardData>& reward, Ref<RectTransform> target)
{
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

    // Towards the middle of the screen from the card, and wholly on it.
    const Vec2 card = PanelRect->ScreenToLocal(target->ScreenCenter()).value_or(Vec2(0));
    const float slack = std::max(0.0f, (PanelRect->Width() - m_PreviewUI->Width()) / 2 - 32);
    const float distance = (m_PreviewUI->Height() + target->Height()) / 2 + 50;
    m_PreviewUI->SetAnchoredPosition({std::clamp(card.x, -slack, slack), card.y - std::copysign(distance, card.y)});
}

} // namespace Pelanor
