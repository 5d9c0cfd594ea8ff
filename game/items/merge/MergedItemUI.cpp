/*
 * Runs the merge result panel from the first reset to the close button. Show stores the reward and
 * the sources, fills the source slots and starts the merge animation, whose callback is
 * ShowMergedResult; that reveals the card and leads on to OnRevealed. Without sources the merge
 * animation is skipped, and without an effects component the same steps follow one another at
 * once. Both paths end with the card visible and the close button active.
 */
#include "game/items/merge/MergedItemUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/items/cards/ItemRarityBasedVisual.h"
#include "game/items/merge/MergeItemUIFx.h"

namespace Pelanor {

REGISTER(MergedItemUI, m_CloseButton, m_RewardCardUI, m_SourceItemObjects, m_Fx);

void MergedItemUI::OnCreate()
{
    Instance = this;
    UIPanel::OnCreate();
    m_CloseButton->OnClick.Subscribe(this, &MergedItemUI::OnCloseButtonClick);
    ResolveFx();
    // Done at creation, before a show can move the sources, so that the positions cached are those
    // of the layout.
    if (m_Fx)
        m_Fx->CacheSourceItemPositions(m_SourceItemObjects);
    m_CloseButton->SetObjectActive(false);
}

void MergedItemUI::ResolveFx()
{
    // A reference that is already set wins over the lookup. The lookup may find nothing, which is
    // why the other methods test m_Fx before using it.
    if (!m_Fx)
        m_Fx = GetComponent<MergeItemUIFx>();
}

void MergedItemUI::Show(std::shared_ptr<IRewardData> reward, const std::vector<OwnedItem>& sourceItems,
                        const std::vector<Rarity>& sourceRarities)
{
    ResetAllTweensAndState();
    _reward = std::move(reward);
    _sourceItems = sourceItems;
    _sourceItemRarities = sourceRarities;
    if (m_Fx)
        m_Fx->SetImpactIcon(_reward ? _reward->GetRewardIcon() : nullptr);
    // This branch leaves through PlayMergeAnimation, which opens the panel itself; the code below
    // serves only an empty source list.
    if (!_sourceItems.empty()) {
        SetupSourceItems();
        return PlayMergeAnimation();
    }
    // SetupSourceItems is skipped on this path, so slots that an earlier show filled are switched
    // off here.
    for (const Ref<SceneObject>& source : m_SourceItemObjects)
        source->SetActive(false);
    ShowMergedResult();
    // Nothing to animate, but the result must still be seen.
    PlayShow();
}

void MergedItemUI::ResetAllTweensAndState()
{
    // Whatever an earlier show left running stops before this one starts.
    if (m_Fx)
        return m_Fx->ResetEffects(m_SourceItemObjects, m_RewardCardUI->GetSceneObject(),
                                  m_CloseButton->GetSceneObject());
    // Without effects there are no tweens to end, and hiding the card and the button is the whole
    // reset.
    m_RewardCardUI->SetObjectActive(false);
    m_CloseButton->SetObjectActive(false);
}

void MergedItemUI::SetupSourceItems()
{
    // Counts over the slots, not the items. With three slots and two items, slot 2 is switched off
    // and skipped; items beyond the last slot are not shown.
    for (int i = 0; i < Count(m_SourceItemObjects); ++i) {
        const Ref<SceneObject> source = m_SourceItemObjects[i];
        source->SetActive(InRange(_sourceItems, i));
        if (!InRange(_sourceItems, i))
            continue;
        if (const Ref<Image> icon = GetSourceItemIconImage(*source))
            icon->SetSprite(_sourceItems[i]->ItemDataReference->m_Icon);
        UpdateSourceItemBgVisuals(*source, GetSourceItemDisplayRarity(i));
    }
}

Ref<Image> MergedItemUI::GetSourceItemIconImage(const SceneObject& source)
{
    // Tries the child named Icon first, then a nested image of that name even if inactive, and
    // last the source's own image. That last one may be null, so the caller tests the result.
    if (const Ref<Transform> child = source.GetTransform()->Find("Icon"))
        if (const Ref<Image> image = child->GetComponent<Image>())
            return image;
    for (const Ref<Image>& image : source.GetComponentsInChildren<Image>(Inactive::Include))
        if (image->GetSceneObject()->Name() == "Icon")
            return image;
    return source.GetComponent<Image>();
}

Rarity MergedItemUI::GetSourceItemDisplayRarity(int index) const
{
    // If two Common items merge into an Uncommon one, the survivor's own m_Rarity already says
    // Uncommon, while the passed list still says Common. An index beyond that list falls back to
    // the item's current rarity.
    return InRange(_sourceItemRarities, index) ? _sourceItemRarities[index] : _sourceItems[index]->m_Rarity;
}

void MergedItemUI::UpdateSourceItemBgVisuals(const SceneObject& source, Rarity rarity)
{
    for (const auto& visual : source.GetComponentsInChildren<ItemRarityBasedVisual>(Inactive::Include))
        visual->UpdateVisual(rarity);
}

void MergedItemUI::PlayMergeAnimation()
{
    m_RewardCardUI->SetObjectActive(false);
    // With effects the result waits for the callback; without them it is shown before the panel
    // opens.
    if (m_Fx)
        m_Fx->PlayMergeAnimation(m_SourceItemObjects, {this, &MergedItemUI::ShowMergedResult});
    else
        ShowMergedResult();
    PlayShow();
}

void MergedItemUI::ShowMergedResult()
{
    m_RewardCardUI->SetObjectActive(true);
    m_RewardCardUI->Init(_reward, RewardProcessType::IgnoreGiving);
    m_RewardCardUI->ShowFrontsideImmediate();
    if (m_Fx)
        return m_Fx->PlayRewardReveal(m_RewardCardUI->GetTransform(), {this, &MergedItemUI::OnRevealed});
    // No reveal will animate the card here, so it gets its normal scale directly.
    m_RewardCardUI->GetTransform()->SetLocalScale(1);
    OnRevealed();
}

// The close button stays hidden until this point, so it can't be used to close the panel halfway
// through the animation.
void MergedItemUI::OnRevealed()
{
    m_RewardCardUI->PlayRewardDisplayFx();
    m_CloseButton->SetObjectActive(true);
}

void MergedItemUI::OnCloseButtonClick()
{
    if (m_Fx)
        m_Fx->PlayButtonClickSfx();
    else
        AudioManager::ButtonClick();
    PlayHide();
}

} // namespace Pelanor
