#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/progression/diary/DiaryCollection.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class CardViewBase;
class EnemyEntityData;
class IDiarySubject;

/// A subject's page, whose button pays one reached step at a time.
class DiaryInfoPopupUI : public UIPanel {
    ENGINE_TYPE(DiaryInfoPopupUI, UIPanel)

public:
    void Show(DiaryInfoData& entry);

protected:
    void OnCreate() override;
    virtual void SetupSubject(Ref<IDiarySubject>) {}

    Ref<Image> m_Icon;
    Ref<Text> m_NameText, m_ProgressCountText;

private:
    void UpdateProgress();
    void OnClaimButtonClicked();

    Ref<Text> m_DetailText, m_ProgressText, m_RewardText, m_StepCountText;
    LocalizedString m_MaxProgressStr;
    Ref<Image> m_FillImageSlider;
    Ref<Button> m_ClaimButton, m_CloseButton;
    DiaryInfoData* _entry = nullptr;
};

class EnemyDiaryPopupUI : public DiaryInfoPopupUI {
    ENGINE_TYPE(EnemyDiaryPopupUI, DiaryInfoPopupUI)

public:
    static inline Ref<EnemyDiaryPopupUI> Instance;

private:
    void OnCreate() override;
    void SetupSubject(Ref<IDiarySubject> subject) override;
    void SetupDroppableItemsUI(Ref<EnemyEntityData> enemy);

    Ref<Text> m_AreaFoundTxt;
    std::vector<Ref<CardViewBase>> m_DropItems;
    LocalizedString m_FoundInAreaLocalizedString;
};

class ItemDiaryPopupUI : public DiaryInfoPopupUI {
    ENGINE_TYPE(ItemDiaryPopupUI, DiaryInfoPopupUI)

public:
    static inline Ref<ItemDiaryPopupUI> Instance;

private:
    void OnCreate() override;
    void SetupSubject(Ref<IDiarySubject> subject) override;

    Ref<Image> m_StatIcon;
    Ref<Text> m_StatNameText;
};

} // namespace Pelanor
