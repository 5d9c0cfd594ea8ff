#pragma once

#include "game/Prelude.h"
#include "game/progression/diary/DiaryCollection.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class EnemyEntityData;
class ItemData;

/// A subject's card, covered until the subject has been met.
class DiaryCardView : public Component {
    ENGINE_TYPE(DiaryCardView, Component)

public:
    virtual void Setup(DiaryInfoData& entry);
    void RefreshUI();
    bool CanClaimNow() const;
    /// Met at least once; each kind of card reads its own record.
    virtual bool IsDiscovered() const { return false; }
    /// Null until the card is set up.
    DiaryInfoData* DiaryInfo() const { return _entry; }

    /// The card shows another subject.
    Event<> OnSetup;
    Event<> OnRefresh;

protected:
    void OnCreate() override;
    virtual void OnCardClick() {}

    Ref<Image> m_Icon, m_ProgressFill;
    Ref<Text> m_NameText, m_ProgressText;
    Ref<SceneObject> m_OverlayCard;
    Ref<Button> m_Button;
    DiaryInfoData* _entry = nullptr;
};

class EnemyDiaryCardView : public DiaryCardView {
    ENGINE_TYPE(EnemyDiaryCardView, DiaryCardView)

public:
    void Setup(DiaryInfoData& entry) override;
    bool IsDiscovered() const override;

private:
    void OnCardClick() override;

    Ref<EnemyEntityData> _enemyData;
};

class ItemDiaryCardView : public DiaryCardView {
    ENGINE_TYPE(ItemDiaryCardView, DiaryCardView)

public:
    void Setup(DiaryInfoData& entry) override;
    bool IsDiscovered() const override;

private:
    void OnCardClick() override;

    Ref<ItemData> _itemData;
};

} // namespace Pelanor
