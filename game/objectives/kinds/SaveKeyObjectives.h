/*
 * Offers objectives whose progress is a number kept in the save data. The tracker reads the key
 * and adds a fixed extra; subclasses choose that extra by overriding ExtraAdditionalValue, which
 * the base's OnInitialize reads while building the tracker.
 */
#pragma once

#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/model/ProgressableObjective.h"

namespace Pelanor {

namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;
namespace Data {
class StructureInfoSo;
}
using Data::StructureInfoSo;

namespace ObjectiveSystem::Objectives {

namespace Trackers {

class SaveSystemIntegerKeyTracker : public ObjectiveProgressTracker {
    ENGINE_TYPE(SaveSystemIntegerKeyTracker, ObjectiveProgressTracker)

public:
    /// Unless `isProgressionBased`, it reports nothing and waits for exactly the required value.
    void Setup(Ref<SaveSystemIntegerKey> key, int requiredValue, bool isProgressionBased, int extraAdditionalValue);
    void Initialize(Pelanor::Objective& objective) override;
    void CheckForCompletion();

private:
    // Used just when waiting for an exact value; progress reports never set it.
    bool _isCompleted = false;
    int _requiredValue = 0;
    Ref<SaveSystemIntegerKey> _saveSystemIntegerKey;
    bool _isProgressionBased = true;
    int _extraAdditionalValue = 0;
};

} // namespace Trackers

using Trackers::SaveSystemIntegerKeyTracker;

/// Raises a structure's saved number.
class SaveSystemIntegerKeyProgressableObjective : public ProgressableObjective, public IAutoCompletableObjective {
    ENGINE_TYPE(SaveSystemIntegerKeyProgressableObjective, ProgressableObjective)

public:
    // Does not call OnInitialize: a virtual call from here would not reach a subclass, so
    // ExtraAdditionalValue would give 0 and not its override.
    SaveSystemIntegerKeyProgressableObjective()
    {
        SetShowTrackerField(false);
        SetShowFocusField(false);
    }

    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void CheckForAutoCompletion() override { EnsureTracker<SaveSystemIntegerKeyTracker>().CheckForCompletion(); }
    virtual int ExtraAdditionalValue() const { return 0; }

private:
    // Used when m_StructureInfo is empty.
    OptionalRef<SaveSystemIntegerKey> _saveSystemIntegerKey;
    // Decides where the focus goes and plays no part in the count.
    OptionalRef<ObjectiveGameObjectKey> m_SaveSystemTriggerKey;
    // Supplies the icon as well as the key.
    OptionalRef<StructureInfoSo> m_StructureInfo;
};

// A target of level 5 is met when the saved number is 4, and the title shows the 5.
class MeatFarmLevelObjective : public SaveSystemIntegerKeyProgressableObjective {
    ENGINE_TYPE(MeatFarmLevelObjective, SaveSystemIntegerKeyProgressableObjective)

public:
    std::string Title() const override;
    void OnInitialize() override
    {
        Base::OnInitialize();
        ChangeableTitle = false;
    }
    /// A farm saves its level counting from 0.
    int ExtraAdditionalValue() const override { return 1; }
};

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::MeatFarmLevelObjective;
using ObjectiveSystem::Objectives::SaveSystemIntegerKeyProgressableObjective;
using ObjectiveSystem::Objectives::Trackers::SaveSystemIntegerKeyTracker;

} // namespace Pelanor
