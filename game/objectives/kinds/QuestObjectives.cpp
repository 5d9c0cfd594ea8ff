#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/upgrades/StructureInfoSo.h"
#include "game/objectives/kinds/ConditionObjectives.h"
#include "game/objectives/mainquest/MainQuest.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"

namespace Pelanor {

/// Waits for a condition at a keyed place.
class PlaceConditionObjective : public TrackedObjective<ObjectiveTracker>,
                                public PlaceFocus,
                                public IAutoCompletableObjective {
    ENGINE_TYPE(PlaceConditionObjective, TrackedObjective<ObjectiveTracker>)

public:
    void OnInitialize() override { FocusOn(PlaceKey()); }
    void CheckForAutoCompletion() override { CheckForCompletion(); }

protected:
    void CheckForCompletion()
    {
        if (!IsMet())
            return;
        Tracking().Reset();
        SetAsReadyToCollect();
    }

private:
    virtual Ref<ObjectiveGameObjectKey> PlaceKey() const = 0;
    virtual bool IsMet() const = 0;
};

/// Takes or completes a side quest.
class SideQuestObjective : public PlaceConditionObjective {
    ENGINE_TYPE(SideQuestObjective, PlaceConditionObjective)

public:
    Ref<Sprite> GetIcon() const override { return m_SideQuest->GetIcon(); }

    std::string Title() const override
    {
        const auto& words = LocalizationManager::Instance->CommonFields;
        const bool toAccept = m_RequiredStatus == BaseSideQuest::Milestone::Accepted;
        return TitleOr((toAccept ? words.Accept_X_Quest : words.Complete_X_Quest)
                           .Get(fmt::format("\"{}\"", m_SideQuest->Title())));
    }

    void CheckForAutoCompletion() override
    {
        // Also reads the saved status, which the check needs.
        m_SideQuest->SetAsAvailableToTake();
        CheckForCompletion();
    }

private:
    Ref<ObjectiveGameObjectKey> PlaceKey() const override { return m_SideQuestGiverKey; }
    bool IsMet() const override { return m_SideQuest->IsAtLeast(m_RequiredStatus); }

    void Watch(ObjectiveTracker& owner) override
    {
        m_SideQuest->StatusChangeEvent.Subscribe(&owner, [this](Ref<BaseSideQuest>) { CheckForCompletion(); });
    }

    Ref<BaseSideQuest> m_SideQuest;
    Ref<ObjectiveGameObjectKey> m_SideQuestGiverKey;
    BaseSideQuest::Milestone m_RequiredStatus = BaseSideQuest::Milestone::Accepted;
};

/// Delivers every bottle. In the other chapter it only waits.
class CompleteMainQuestObjective : public PlaceConditionObjective {
    ENGINE_TYPE(CompleteMainQuestObjective, PlaceConditionObjective)

public:
    std::string Title() const override
    {
        return TitleOr(LocalizationManager::Instance->CommonFields.CompleteMainQuest.Get());
    }
    Ref<Sprite> GetIcon() const override { return Structure() ? Structure()->InfoSo()->Icon() : nullptr; }

private:
    Ref<MainQuest> Structure() const { return m_MainQuestKey->GetComponentForCurrentChapter<MainQuest>(); }
    Ref<ObjectiveGameObjectKey> PlaceKey() const override { return m_MainQuestKey; }
    bool IsMet() const override { return Structure() && Structure()->IsMainQuestCompleted(); }

    void Watch(ObjectiveTracker& owner) override
    {
        if (const Ref<MainQuest> structure = Structure())
            structure->OnMainQuestGotCompleted.Subscribe(&owner, [this] { CheckForCompletion(); });
    }

    Ref<ObjectiveGameObjectKey> m_MainQuestKey;
};

REGISTER(PlaceConditionObjective);
REGISTER(SideQuestObjective, m_SideQuest, m_SideQuestGiverKey, m_RequiredStatus);
REGISTER(CompleteMainQuestObjective, m_MainQuestKey);

} // namespace Pelanor
