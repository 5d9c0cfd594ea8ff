#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/singletons/ResetTasks.h"
#include "game/objectives/model/Capabilities.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

namespace RewardData {
class IRewardData;
}
using RewardData::IRewardData;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
namespace ObjectiveSystem::Objectives {
class ObjectiveFocusOnTransform;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::ObjectiveFocusOnTransform;
class QuestCurrency;
class SideQuestObjectiveEventSO;

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;

/// The component in the world that offers a side quest and takes it back.
class ISideQuestGiver {
public:
    virtual ~ISideQuestGiver() = default;

    virtual Ref<BaseSideQuest> SideQuest() const = 0;
    virtual std::shared_ptr<ObjectiveFocusOnTransform> SourceFocusTarget() const = 0;
};

namespace Data {

/// An optional task with a saved status and a reward. Its links to a scene are made anew after every load.
class BaseSideQuest : public Asset, public IFocusTarget, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(BaseSideQuest, Asset)

public:
    ENGINE_NESTED_ENUM(Status, Deactivated = 0, AvailableToTake = 1, InProgress = 2, ReadyToCollect = 3, Completed = 4);
    ENGINE_NESTED_ENUM(Milestone, Accepted = 0, Completed = 1);

    // What the screens show

    std::string Title() const { return GetLocalizedOrFallback(m_TitleLocal, m_Title); }
    std::string Subtitle() const;
    std::string Description() const { return GetLocalizedOrFallback(m_DescriptionLocal, m_Description); }
    Ref<Sprite> Icon() const { return m_Icon; }
    Ref<Sprite> GetIcon() const { return m_Icon; }
    const std::string& Code() const { return m_Code; }
    void SetCode(std::string_view prefix) { m_Code = CodeWith(prefix); }
    /// The code that `SetCode(prefix)` would give.
    std::string CodeWith(std::string_view prefix) const;

    std::shared_ptr<IRewardData> RewardData() const { return m_RewardData; }
    int64_t GetRewardAmount() const;
    std::string GetRewardText() const;
    Ref<Sprite> GetRewardIcon() const;
    bool HasClickableAction() const;

    // Status

    Status CurrentStatus() const { return _currentStatus; }
    bool IsReadyToCollect() const { return _currentStatus == Status::ReadyToCollect; }
    bool IsCompleted() const { return _currentStatus == Status::Completed; }
    /// In progress, or ready to collect.
    bool IsActive() const { return _currentStatus == Status::InProgress || IsReadyToCollect(); }
    bool IsAtLeast(Milestone milestone) const;
    bool IsRuntimeInitialized() const { return _isRuntimeInitialized; }
    std::string GetSaveKey(std::string_view postfix = {}) const;

    void BindSideQuestGiver(Ref<ISideQuestGiver> giver);
    void SetAsAvailableToTake();
    /// The step's target, or the giver once the step is done.
    IFocusTarget* GetFocusTarget() const;
    void FocusTargetDetected();
    void ProcessRewardBeforeGiving(const std::shared_ptr<IRewardData>& reward) const;
    void GiveRewardThroughCollectUI(std::shared_ptr<IRewardData> reward, const Action& onComplete, Vec3 dropPosition);

    // The overridable steps, in their order

    void Focus() override;
    virtual void Initialize(Ref<ISideQuestGiver> giver);
    /// Reads the saved state; harmless on a running quest.
    virtual void InitializeRuntimeState();
    virtual void StartQuest(bool sendEvent);
    virtual void CheckIfAlreadyCompleted() {}
    virtual void SubObjectiveCompleted(bool sendEvent);
    virtual void CompleteQuest();
    /// One step a call.
    virtual void CompleteFromDebugOption(Vec3 dropPosition) = 0;
    virtual std::string GetProgressText() const;
    virtual float GetCurrentObjectiveProgress() const;
    virtual std::string GetCurrentSubObjectiveTitle() const = 0;
    Ref<Transform> GetFocusTransform() const override;
    virtual Ref<Sprite> GetCollectIcon() const = 0;
    /// What the giver takes out of the cargo.
    virtual Ref<QuestCurrency> GetQuestCurrencyIfAvailable() const;
    virtual bool ContainsSideQuestObjectiveEventSO(Ref<SideQuestObjectiveEventSO> asset) const = 0;
    /// Null when out of range.
    virtual Objective* GetSubObjectiveAtIndex(int index) const = 0;
    /// Drops every link to the scene.
    virtual void Teardown();
    /// Also forgets the status, in memory only.
    void Cleanup() override;
    // Overridable so that a finished multi-step quest can restore its last step's ready flag first.
    virtual void ResumeQuest();

    void Validate(Problems& problems) const override;

protected:
    void ChangeStatus(Status status);
    void StartSubObjective(bool alsoRefireEvents);
    bool IsSubObjectiveDone() const;
    void SendAnalytics();
    void LeaveStep(Objective& step);

private:
    /// The plain text when the localized one is unset or comes back empty.
    static std::string GetLocalizedOrFallback(const LocalizedString& localized, std::string_view fallback)
    {
        return localized.GetOr(fallback);
    }
    void OnEnable() override;
    std::vector<Objective*> Steps() const;
    void NumberSteps();
    void OnObjectiveProgressUpdated() { ProgressUpdatedEvent.Raise(); }
    void OnSubObjectiveReadyToCollectEvent();

    std::string m_Title, m_Subtitle, m_Description;
    LocalizedString m_TitleLocal, m_SubtitleLocal, m_DescriptionLocal;
    OptionalRef<Sprite> m_Icon;
    std::string m_Code;
    std::shared_ptr<IRewardData> m_RewardData;

public:
    Objective* CurrentSubObjective = nullptr;

private:
    Ref<ISideQuestGiver> _sideQuestGiver;
    std::shared_ptr<ObjectiveFocusOnTransform> _sourceFocusTarget;
    Status _currentStatus = Status::Deactivated;
    bool _isRuntimeInitialized = false;

public:
    Event<Ref<BaseSideQuest>> StatusChangeEvent;
    Event<> ProgressUpdatedEvent;
    Event<Ref<BaseSideQuest>> OnSideQuestFocusClickedEvent;
};

} // namespace Data

} // namespace Pelanor
