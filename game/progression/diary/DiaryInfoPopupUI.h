/*
 * Declares the diary popup and its two kinds, one for enemies and one for items. The base owns the
 * claim flow and the shared fields, while each kind overrides `Show` to fill in its own part
 * before calling the base, and `UpdateProgressCountTxt` to word the count. Cards reach each kind
 * through its static `Instance`, which is set on creation, so one popup of a kind serves all of
 * that kind's cards.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/KesButton.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/items/inventory/ItemRuntimeData.h"
#include "game/progression/diary/DiaryCollection.h"

namespace Engine {
class Button;
class HorizontalLayout;
class Image;
class ScrollView;
class Text;
} // namespace Engine

namespace Pelanor {

namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;
class IDiarySubject;
namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;
class RarityPerkItemSetup;

/// A subject's page, whose button pays one reached step at a time.
class DiaryInfoPopupUI : public UIPanel {
    ENGINE_TYPE(DiaryInfoPopupUI, UIPanel)

protected:
    void OnCreate() override;

private:
    void AfterShow() override;

public:
    /// Nothing shows for a page without a subject.
    virtual void Show(Pelanor::DiaryInfoData& diaryInfoData);
    // The page must have a subject, which is read without a test; `Show` checks this beforehand.
    void UpdateProgressForData(const Pelanor::DiaryInfoData& diaryData);
    void SetupCommonUI(Ref<Sprite> icon, const std::string& subjectName);
    // Takes finished values and computes nothing; `fillAmount` runs from 0 to 1.
    void SetProgressUI(const std::string& progressText, const std::string& rewardText, float fillAmount, bool canClaim,
                       bool isAtMaxValue);
    void SetClaimButtonState(bool interactable, bool isAtMaxValue);
    // Pays at most one step per tap, however many are reached.
    void OnClaimButtonClicked();
    void OnCloseButtonClicked();
    // Called on each progress update, so an override must cope with being run again after every
    // claim.
    virtual void UpdateProgressCountTxt(const Pelanor::DiaryInfoData&) {}
    /// The page shown, or null.
    Pelanor::DiaryInfoData* DiaryInfoData() const { return _entry; }

protected:
    Ref<Image> m_Icon;
    Ref<Text> m_NameText;

private:
    Ref<Text> m_DetailText, m_ProgressText;
    LocalizedString m_MaxProgressStr;
    Ref<Image> m_FillImageSlider;
    Ref<Text> m_RewardText, m_StepCountText;

protected:
    // Protected because the base never writes it; only the overrides of `UpdateProgressCountTxt`
    // do.
    Ref<Text> m_ProgressCountText;

private:
    Ref<Kestra::KesButton> m_ClaimButton;
    Ref<Button> m_CloseButton;
    OptionalRef<ScrollView> m_ScrollView;
    /// The claim button's face while steps remain, and its face once all are claimed.
    std::vector<OptionalRef<SceneObject>> m_ClaimButtonNormalObjects;
    OptionalRef<SceneObject> m_ClaimButtonMaxText;
    // Not owned, and still set after the popup is hidden. The page must outlive its use here.
    Pelanor::DiaryInfoData* _entry = nullptr;
};

class EnemyDiaryPopupUI : public DiaryInfoPopupUI {
    ENGINE_TYPE(EnemyDiaryPopupUI, DiaryInfoPopupUI)

public:
    static inline Ref<EnemyDiaryPopupUI> Instance;

    void Show(Pelanor::DiaryInfoData& diaryInfoData) override;
    void UpdateProgressCountTxt(const Pelanor::DiaryInfoData& diaryData) override;
    // Clears all cards before filling them, so it can be called for one enemy after another.
    void SetupDroppableItemsUI(Ref<EnemyEntityData> enemy);

private:
    void OnCreate() override;

    Ref<Text> m_AreaFoundTxt;
    // Their number is the limit on how many drops a page can show.
    std::vector<Ref<CardViewBase>> m_DropItems;
    LocalizedString m_FoundInAreaLocalizedString;
    Ref<EnemyEntityData> _enemyData;
};

class ItemDiaryPopupUI : public DiaryInfoPopupUI {
    ENGINE_TYPE(ItemDiaryPopupUI, DiaryInfoPopupUI)

public:
    static inline Ref<ItemDiaryPopupUI> Instance;

    void Show(Pelanor::DiaryInfoData& diaryInfoData) override;
    void UpdateProgressCountTxt(const Pelanor::DiaryInfoData& diaryData) override;

private:
    void OnCreate() override;
    // Schedules a delayed rebuild of `m_StatLayoutGroup` each time the popup is about to show.
    void BeforeShow() override;

    Ref<Image> m_StatIcon;
    Ref<Text> m_StatNameText;
    OptionalRef<HorizontalLayout> m_StatLayoutGroup;
    /// Lists every perk up to the top rarity.
    OptionalRef<RarityPerkItemSetup> m_RarityPerkItemSetup;
    // Null when the page's subject is not an item; the item fields are then left untouched.
    Ref<ItemData> _itemData;
    /// Never joins the inventory.
    OwnedItem _itemRuntimeData;
};

} // namespace Pelanor
