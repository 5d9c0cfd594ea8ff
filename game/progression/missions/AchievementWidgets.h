#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/Achievements.h"
#include "game/ui/tabs/SimpleTabHandler.h"

namespace Engine {
class Button;
class Image;
class ParticleImage;
class Text;
} // namespace Engine

namespace Pelanor {

class AchievementCollection;
class Currency;
class SimpleRewardPreviewUI;

/// A task's row, whose button pays its points.
class AchievementUI : public Component {
    ENGINE_TYPE(AchievementUI, Component)

public:
    void Init(std::shared_ptr<AchievementBase> achievement, Ref<Currency> points, Ref<Transform> particleTarget);
    bool IsAvailable() const { return _achievement->CanCollect(); }
    Ref<Button> ClaimButton() const { return m_Button; }

private:
    void OnClick();
    void RefreshUI();

    Ref<ParticleImage> m_CoinParticle;
    Ref<Text> m_AchievementMsg, m_PointAmount, m_ProgressTxt;
    Ref<Image> m_PointIcon, m_Progress;
    Ref<Button> m_Button;
    Ref<SceneObject> m_CollectedVisual;
    SoundName m_ClaimSFX, m_CollectedSFX;
    std::shared_ptr<AchievementBase> _achievement;
    Ref<Currency> _points;
};

/// A chest on the points ladder.
class AchievementRewardUI : public Component {
    ENGINE_TYPE(AchievementRewardUI, Component)

public:
    void Init(const AchievementReward& step, Ref<Currency> points, Ref<SimpleRewardPreviewUI> preview);
    void RefreshUI();
    /// Lights the chest if it has become claimable, and says whether it has.
    bool TryUpdateCanClaimState();
    Ref<Button> ClaimButton() const { return m_Button; }

    const AchievementReward* Reward = nullptr;

private:
    void OnClick();

    Ref<SceneObject> m_RightTick, m_Glow;
    Ref<Text> m_PointTxt;
    Ref<Button> m_Button;
    Ref<Image> m_ButtonImage;
    Color m_ClaimableTextColor{1, 0.92f, 0.016f, 1}, m_DimmedColor{1, 1, 1, 0.5f};
    Ref<Currency> _points;
    Ref<SimpleRewardPreviewUI> _preview;
    bool _isClaimable = false;
};

/// A season's tab: the ladder, the time left and the tasks.
class AchievementPanelUI : public SimpleTab {
    ENGINE_TYPE(AchievementPanelUI, SimpleTab)

public:
    void Show() override;
    Ref<AchievementUI> GetAvailableAchievementUI() const;
    Ref<AchievementRewardUI> FirstStep() const { return _steps.front(); }

private:
    void Update() override;
    void Setup();
    void Reload();
    void LoadAchievements();
    void OnPointsChanged();
    void SetFill(float fill);

    Ref<AchievementCollection> m_Collection;
    Prefab<AchievementUI> m_EntryTemplate;
    Prefab<AchievementRewardUI> m_StepTemplate;
    Ref<Transform> m_EntryContainer, m_StepContainer;
    Ref<Image> m_PointIcon, m_Progress;
    Ref<Text> m_RemainingTimerTxt;
    Ref<SimpleRewardPreviewUI> m_RewardPreview;
    float m_ProgressSpeed = 1;
    SoundName m_PunchSFX;

    std::vector<Ref<AchievementUI>> _entries;
    std::vector<Ref<AchievementRewardUI>> _steps;
    Tween _fill;
};

} // namespace Pelanor
