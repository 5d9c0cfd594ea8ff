#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

namespace Data {
class BossQuestItemsCollection;
}
using Data::BossQuestItemsCollection;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;
struct DamageAffinity;

namespace UI {

/// The banner that drops in while the camera shows a boss: its name, how hard it is, what it fears, and Fight.
class BossIntroUI : public UIPanel {
    ENGINE_TYPE(BossIntroUI, UIPanel)

public:
    static inline Ref<BossIntroUI> Instance;

    void ShowBossInfo(const std::string& bossName, int difficulty, const std::vector<DamageAffinity>& affinities);

private:
    Sequence PlayShow() override;

public:
    void BannerDropAnimation();
    void OnFightButtonClicked();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void BeforeHide() override;

    Ref<Text> m_BossNameText, m_DifficultyText, m_DamageAffinityText;
    Ref<RectTransform> m_TextHolderRect;
    float m_DamageAffinityYPosition = 0.5f;
    OptionalRef<Button> m_FightButton;
    float m_FightButtonScaleDelay = 0.5f;
    float m_FightButtonScaleDuration = 0.3f;
    Ease m_FightButtonScaleEase = Ease::OutBack;
    Ref<Transform> m_BossBanner;
    Ref<CanvasGroup> m_BossBannerCanvasGroup;

    Sequence m_ButtonAnimSequence;
    Sequence _bannerSequence;
};

} // namespace UI

using UI::BossIntroUI;

/// One boss on the boss quest's screen: dark until it has been beaten, then ticked.
class BossPreviewCard : public Component {
    ENGINE_TYPE(BossPreviewCard, Component)

public:
    void Setup(Ref<EnemyEntityData> boss);
    void RefreshUI();

private:
    Ref<Image> m_BossIcon;
    Ref<SceneObject> m_TickIndicator;
    Ref<Text> m_BossName;
    Color m_LockedIconColor = Color::Black;
    Color m_LockedNameColor{0.5f, 0.5f, 0.5f, 1};

    Ref<EnemyEntityData> _bossData;
};

namespace UI {

/// Every boss of the boss quest, with how many have fallen.
class BossQuestUI : public UIPanel {
    ENGINE_TYPE(BossQuestUI, UIPanel)

public:
    void Init();
    void RefreshUI();
    void UpdateProgress();
    void OnCloseButtonClicked();
    void DisableCloseButton();

private:
    void Start() override;
    void BeforeHide() override;

    Ref<Button> m_CloseButton;
    Ref<BossQuestItemsCollection> m_BossQuestCollection;
    std::vector<Ref<BossPreviewCard>> m_BossCards;
    OptionalRef<Text> m_ProgressText;
    OptionalRef<Image> m_ProgressBarFill;
};

} // namespace UI

using UI::BossQuestUI;

} // namespace Pelanor
