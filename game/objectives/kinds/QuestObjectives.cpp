/*
 * Defines two objectives that finish when something else does: a side quest reaching a milestone,
 * or the main quest being completed. Each passes its quest to its tracker through Watch, and the
 * tracker subscribes to an event and tests the quest's state again when it fires.
 * CheckForAutoCompletion runs the same test directly, which catches a quest that got there before
 * the subscription. A test that succeeds marks the objective ready to collect and resets the
 * tracker.
 */
#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/upgrades/StructureInfoSo.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/kinds/ConditionObjectives.h"
#include "game/objectives/mainquest/MainQuest.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"

namespace Pelanor {

namespace ObjectiveSystem::Objectives {

namespace Trackers {

/// Ready once a side quest has been taken, or completed, as the registry reports it.
class SideQuestTracker : public ObjectiveTracker {
    ENGINE_TYPE(SideQuestTracker, ObjectiveTracker)

public:
    void Setup(Ref<BaseSideQuest> sideQuest, BaseSideQuest::Milestone milestone)
    {
        _sideQuest = sideQuest;
        _requiredMilestone = milestone;
        // The quest and milestone are stored before this test, so CheckForCompletion still works
        // when called directly with no manager to subscribe to.
        if (sideQuest && AllSideQuestManager::Instance)
            AllSideQuestManager::Instance->OnSideQuestStatusChanged.Subscribe(this, [this](Ref<BaseSideQuest> quest) {
                // The manager's event names the quest that changed, and others are passed over.
                if (quest == _sideQuest)
                    CheckForCompletion();
            });
    }

    void CheckForCompletion()
    {
        // At least, not exactly: a quest already past the required milestone counts too.
        if (!_sideQuest || !_sideQuest->IsAtLeast(_requiredMilestone))
            return;
        Objective->SetAsReadyToCollect();
        Reset();
    }

private:
    Ref<BaseSideQuest> _sideQuest;
    BaseSideQuest::Milestone _requiredMilestone = BaseSideQuest::Milestone::Accepted;
};

} // namespace Trackers

using Trackers::SideQuestTracker;

/// Takes or completes a side quest.
class SideQuestObjective : public TrackedObjective<SideQuestTracker>,
                           public PlaceFocus,
                           public IAutoCompletableObjective {
    ENGINE_TYPE(SideQuestObjective, TrackedObjective<SideQuestTracker>)

public:
    Ref<Sprite> GetIcon() const override { return m_SideQuest ? m_SideQuest->GetIcon() : nullptr; }

    std::string Title() const override
    {
        if (!m_SideQuest)
            return Base::Title();
        const auto& words = LocalizationManager::Instance->CommonFields;
        const bool toAccept = m_RequiredStatus == BaseSideQuest::Milestone::Accepted;
        return TitleOr((toAccept ? words.Accept_X_Quest : words.Complete_X_Quest)
                           .Get(fmt::format("\"{}\"", m_SideQuest->Title())));
    }

    void OnInitialize() override
    {
        ChangeableTitle = false;
        if (!m_SideQuestGiverKey)
            return;
        // Picks what to focus on. A giver in another chapter is replaced by the key that
        // GetOGKOrCurrentChapterShipOGK returns. In this chapter, a giver whose source focus
        // target has a transform key lends that key. Otherwise the configured key stays.
        Ref<ObjectiveGameObjectKey> key = m_SideQuestGiverKey;
        if (!key->BelongsToCurrentChapter())
            key = key->GetOGKOrCurrentChapterShipOGK();
        else if (const Ref<SideQuestGiver> giver = key->GetComponent<SideQuestGiver>())
            if (const auto source = giver->SourceFocusTarget(); source && source->FocusTransformKey())
                key = source->FocusTransformKey();
        FocusOn(key);
    }

    void CheckForAutoCompletion() override
    {
        if (!m_SideQuest)
            return;
        // Read the saved status first, which the check needs; the quest itself only opens one that is Deactivated.
        m_SideQuest->SetAsAvailableToTake();
        Tracking().CheckForCompletion();
    }

protected:
    void Watch(SideQuestTracker& tracker) override { tracker.Setup(m_SideQuest, m_RequiredStatus); }

private:
    Ref<BaseSideQuest> m_SideQuest;
    OptionalRef<ObjectiveGameObjectKey> m_SideQuestGiverKey;
    BaseSideQuest::Milestone m_RequiredStatus = BaseSideQuest::Milestone::Accepted;
};

namespace Trackers {

/// Ready once the main quest has taken every bottle.
class CompleteMainQuestTracker : public ObjectiveTracker {
    ENGINE_TYPE(CompleteMainQuestTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override
    {
        Base::Initialize(objective);
        // Cleared so that a tracker initialized again can complete again.
        _isCompleted = false;
    }

    /// None stands for the scene's own.
    void Setup(Ref<MainQuest> mainQuest)
    {
        _mainQuest = mainQuest ? mainQuest : MainQuest::Instance;
        if (_mainQuest)
            _mainQuest->OnMainQuestGotCompleted.Subscribe(this, &CompleteMainQuestTracker::CheckForCompletion);
    }

    void CheckForCompletion()
    {
        // OnMainQuestGotCompleted can be raised more than once, so the flag keeps the objective
        // from being made ready twice.
        if (_isCompleted)
            return;
        // Looked up again because the scene's quest may not have existed when Setup ran.
        const Ref<MainQuest> quest = _mainQuest ? _mainQuest : MainQuest::Instance;
        if (!quest || !quest->IsMainQuestCompleted())
            return;
        Objective->SetAsReadyToCollect();
        _isCompleted = true;
        Reset();
    }

private:
    Ref<MainQuest> _mainQuest;
    bool _isCompleted = false;
};

} // namespace Trackers

using Trackers::CompleteMainQuestTracker;

/// Delivers every bottle. In the other chapter it only waits.
class CompleteMainQuestObjective : public TrackedObjective<CompleteMainQuestTracker>,
                                   public PlaceFocus,
                                   public IAutoCompletableObjective {
    ENGINE_TYPE(CompleteMainQuestObjective, TrackedObjective<CompleteMainQuestTracker>)

public:
    std::string Title() const override
    {
        return TitleOr(LocalizationManager::Instance->CommonFields.CompleteMainQuest.Get());
    }

    Ref<Sprite> GetIcon() const override
    {
        const Ref<MainQuest> quest = _mainQuest ? _mainQuest : MainQuest::Instance;
        return quest && quest->InfoSo() ? quest->InfoSo()->Icon() : nullptr;
    }

    void OnInitialize() override
    {
        ChangeableTitle = false;
        // Dropped first, so that a second initialization without a key does not keep the old
        // quest.
        _mainQuest = nullptr;
        if (!m_MainQuestKey)
            return;
        _mainQuest = m_MainQuestKey->GetComponentForCurrentChapter<MainQuest>();
        FocusOn(m_MainQuestKey);
    }

    void CheckForAutoCompletion() override
    {
        // An untracked objective skips the test, as a tracker without a quest would fall back to
        // MainQuest::Instance and judge by this chapter's quest.
        if (IsTracked())
            Tracking().CheckForCompletion();
    }

private:
    // No key means the scene's own main quest, which is tracked; a key counts just when it belongs
    // to the current chapter.
    bool IsTracked() const { return !m_MainQuestKey || m_MainQuestKey->BelongsToCurrentChapter(); }

protected:
    void Watch(CompleteMainQuestTracker& tracker) override
    {
        // In another chapter the tracker gets no quest and no subscription.
        if (IsTracked())
            tracker.Setup(_mainQuest);
    }

private:
    OptionalRef<ObjectiveGameObjectKey> m_MainQuestKey;
    // Found from the key in OnInitialize; null makes the icon and the tracker use
    // MainQuest::Instance.
    Ref<MainQuest> _mainQuest;
};

REGISTER(SideQuestTracker);
REGISTER(SideQuestObjective, m_SideQuest, m_SideQuestGiverKey, m_RequiredStatus);
REGISTER(CompleteMainQuestTracker);
REGISTER(CompleteMainQuestObjective, m_MainQuestKey);

} // namespace ObjectiveSystem::Objectives

} // namespace Pelanor
