#pragma once

#include "engine/text/LocalizedString.h"
#include "game/objectives/model/Capabilities.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

class BaseObjectiveEventSO;
namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
class CurrencyRewardData;
namespace RewardData {
class IRewardData;
}
using RewardData::IRewardData;

namespace ObjectiveSystem::Objectives {

namespace ObjectiveTask {
class IObjectiveTask;
} // namespace ObjectiveTask
namespace Trackers {
class ObjectiveTracker;
} // namespace Trackers
using ObjectiveTask::IObjectiveTask;
using Trackers::ObjectiveTracker;

/// One goal of the main chain or of a side quest. Its owner starts and completes it; in between, its tracker makes it
/// ready to collect. It lives in its list's asset, and so outlasts every scene.
class Objective : public Serializable {
    ENGINE_TYPE(Objective, Serializable)

public:
    ENGINE_NESTED_ENUM(RewardType, XP = 0, Others = 1, None = 2);

    virtual std::string Title() const;

    // Its life, in order

    void Initialize(std::string saveKey);
    virtual void OnInitialize() {}
    virtual void Reset() {}
    virtual void Start();

protected:
    virtual void OnReadyToCollect() {}
    virtual void OnComplete() {}

public:
    /// None stands for the general icon.
    virtual Ref<Sprite> GetIcon() const = 0;
    /// Ends every subscription and leaves the saved values alone.
    virtual void OnDestroy();
    /// Repeats every step on an objective that is ready already: owners rely on that to reach late listeners.
    void SetAsReadyToCollect();
    void Complete();
    /// Null when there is no reward.
    std::shared_ptr<IRewardData> RewardData();

    /// The check of an `IAutoCompletableObjective`; nothing for the others.
    void CheckIfAlreadyMet();
    /// The target of an `IFocusableObjective`, or null.
    IFocusTarget* FindFocusTarget() const;

    // Its place, counted from 1

    int ObjectiveNumber() const { return m_ObjectiveNumber; }
    Ref<BaseObjectiveEventSO> ObjectiveEventSO() const { return m_ObjectiveEventSO; }
    Ref<BaseSideQuest> ParentSideQuestIfAny() const { return m_ParentSideQuestIfAny; }
    void SetObjectiveNumber(int number);
    void SetObjectiveEventSO(Ref<BaseObjectiveEventSO> asset) { m_ObjectiveEventSO = asset; }
    void SetParentSideQuestIfAny(Ref<BaseSideQuest> quest) { m_ParentSideQuestIfAny = quest; }

protected:
    /// A kind that has a tracker names it here, so that its subscriptions end with the objective's.
    virtual ObjectiveTracker* Tracker() const { return nullptr; }

    /// For a kind that writes its own title: that one, unless the designer chose a custom one.
    std::string TitleOr(std::string generated) const;
    /// The same, with the generated title's arguments also given to a custom one, so that it can name the goal.
    std::string TitleOr(std::string generated, const std::vector<FormatArg>& arguments) const;

private:
    void EndSubscriptions();

    std::string m_Title;
    LocalizedString m_TitleLocal;
    /// The designer's note; nothing reads it.
    std::string m_Comment;

public:
    /// Editor hint: whether the title fields are offered. Kinds that write their own title clear it.
    bool ChangeableTitle = true;
    RewardType m_RewardType = RewardType::XP;
    int XPAmount = 0;

private:
    std::shared_ptr<IRewardData> m_RewardData;
    bool m_UseCustomTitle = false;
    /// The editor's plain copy of the custom title; the game shows the localized one.
    std::string m_CustomTitle;
    LocalizedString m_CustomTitleLocal;
    std::shared_ptr<CurrencyRewardData> _xpRewardData;
    int m_ObjectiveNumber = 0;

public:
    bool IsStarted = false;
    bool IsReadyToCollect = false;
    bool IsComplete = false;
    /// It was ready, and not collected, when the game last closed.
    bool IsTaskCompletedAlready = false;
    std::shared_ptr<IObjectiveTask> ObjectiveTask;

private:
    OptionalRef<BaseObjectiveEventSO> m_ObjectiveEventSO;

public:
    Event<> ObjectiveCompleteEvent;
    /// Emptied by `Initialize`.
    Event<> ObjectiveReadyToCollectEvent;
    std::string SaveKey;

private:
    Ref<BaseSideQuest> m_ParentSideQuestIfAny;
};

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::Objective;

} // namespace Pelanor
