/*
 * Fills the item bubble and places it beside its target. The three Show overloads take a reward, a
 * currency or a collectible, reduce it to an icon, a title and a description, and meet in
 * ShowBubble. That sets the contents, shows the panel, has it laid out and then lets the
 * ItemPreviewMover on the same object position it.
 */
#include "game/items/preview/ItemInfoPreviewUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/data/currencies/Currency.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/data/rewards/RarityTableBasedItemRewardData.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/info/ItemInfoPanel.h"
#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/preview/ItemPreviewMover.h"

namespace Pelanor {

REGISTER(ItemInfoPreviewUI, m_Icon, m_Title, m_Description);

void ItemInfoPreviewUI::OnCreate()
{
    UIPanel::OnCreate();
    _itemPreviewMover = GetComponent<ItemPreviewMover>();
    Instance = this;
}

void ItemInfoPreviewUI::OnDestroy()
{
    UIPanel::OnDestroy();
    // Clears the shared reference only if it still points here, so destroying an old panel does
    // not cut off a newer one.
    if (Instance.Get() == this)
        Instance = nullptr;
}

void ItemInfoPreviewUI::Show(const std::shared_ptr<IRewardData>& reward, Ref<RectTransform> target)
{
    // ItemInfoPanel gets the first chance at the reward; if it takes it, no bubble appears.
    if (!reward || (ItemInfoPanel::Instance && ItemInfoPanel::Instance->TryShowRewardPreview(reward, target)))
        return;
    // A random item is explained as the item it rolled.
    std::shared_ptr<IRewardData> shown = reward;
    if (const auto* table = dynamic_cast<const RarityTableBasedItemRewardData*>(reward.get()))
        shown = table->GetReward();
    if (!shown)
        return;

    // The reward's own icon and text are the defaults. The first kind below that matches, and has
    // its data, replaces the description, and for a currency the icon too. The title comes from
    // the reward in each case.
    Ref<Sprite> icon = shown->GetRewardIcon();
    std::string description = shown->GetRewardText();
    if (const auto* currencyReward = dynamic_cast<const CurrencyRewardData*>(shown.get());
        currencyReward && currencyReward->Currency()) {
        icon = currencyReward->Currency()->Icon;
        description = currencyReward->Currency()->GetLocalizedDescription();
    } else if (const auto* reset = dynamic_cast<const ResetItemRuntimeData*>(shown.get());
               reset && reset->ItemRuntimeData()) {
        description = reset->ItemRuntimeData()->ItemDataReference->GetLocalizedDescription();
    } else if (const auto* item = dynamic_cast<const ItemRewardData*>(shown.get()); item && item->ItemData()) {
        description = item->ItemData()->GetLocalizedDescription();
    }
    ShowBubble(target, icon, shown->GetLocalizedName(), std::move(description));
}

void ItemInfoPreviewUI::Show(Ref<Currency> currency, Ref<RectTransform> target)
{
    if (currency)
        ShowBubble(target, currency->Icon, currency->GetLocalizedName(), currency->GetLocalizedDescription());
}

void ItemInfoPreviewUI::Show(Ref<ICollectibleItemData> collectible, Ref<RectTransform> target)
{
    // A collectible that is a currency goes to the currency overload. A null one fails this cast
    // and the test after it, so nothing is shown.
    if (const Ref<Currency> currency = dynamic_cast<Currency*>(collectible.Get()))
        Show(currency, target);
    else if (collectible)
        ShowBubble(target, collectible->GetIcon(), collectible->GetName(), collectible->GetDescription());
}

void ItemInfoPreviewUI::ShowBubble(Ref<RectTransform> target, Ref<Sprite> icon, std::string title,
                                   std::string description)
{
    // Without an icon or a title nothing is touched, so a bubble already open keeps its contents.
    // An empty description is allowed.
    if (!icon || title.empty())
        return;
    m_Icon->SetSprite(icon);
    m_Title->SetText(std::move(title));
    m_Description->SetText(std::move(description));
    PlayShow();
    // Placed by its laid-out size, once what waits to be laid out around it has been too.
    Layout::Flush();
    Layout::RebuildNow(RectOf(m_Panel));
    Layout::Flush();
    // Has to come last, because the mover reads the bubble's height and corners.
    _itemPreviewMover->MovePreviewToTarget(target);
}

} // namespace Pelanor
