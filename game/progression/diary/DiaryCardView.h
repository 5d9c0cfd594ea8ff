#pragma once

#include "game/Prelude.h"
#include "game/progression/diary/DiaryCollection.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;
namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;

/// A subject's card, covered until the subject has been met.
class DiaryCardView : public Component {
    ENGINE_TYPE(DiaryCardView, Component)

public:
    virtual void Setup(Pelanor::DiaryInfoData& diaryInfoData);
    void RefreshUI();
    bool CanClaimNow() const;
    /// Met at least once; each kind of card reads its own record. Not abstract, since the card prefab that the kinds
    /// share names the base's fields.
    virtual bool IsDiscovered() const { return false; }
    virtual void OnCardClick() {}
    /// Null until the card is set up.
    Pelanor::DiaryInfoData* DiaryInfoData() const { return _entry; }

protected:
    Ref<Image> m_Icon;
    Ref<Text> m_NameText, m_ProgressText;
    Ref<Image> m_ProgressFill;
    Ref<SceneObject> m_OverlayCard;
    Ref<Button> m_Button;
    Pelanor::DiaryInfoData* _entry = nullptr;

public:
    /// The card shows another subject.
    Event<> OnSetup;
    Event<> OnRefresh;

private:
    void OnCreate() override;
};

class EnemyDiaryCardView : public DiaryCardView {
    ENGINE_TYPE(EnemyDiaryCardView, DiaryCardView)

public:
    void Setup(Pelanor::DiaryInfoData& diaryInfoData) override;
    bool IsDiscovered() const override;
    void OnCardClick() override;

private:
    Ref<EnemyEntityData> _enemyData;
};

class ItemDiaryCardView : public DiaryCardView {
    ENGINE_TYPE(ItemDiaryCardView, DiaryCardView)

public:
    void Setup(Pelanor::DiaryInfoData& diaryInfoData) override;
    bool IsDiscovered() const override;
    void OnCardClick() override;

private:
    Ref<ItemData> _itemData;
};

} // namespace Pelanor
