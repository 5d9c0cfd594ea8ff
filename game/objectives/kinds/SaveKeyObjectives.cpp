/*
 * Follows a saved integer and turns its changes into objective progress. OnInitialize picks the
 * key, builds a tracker for it and stores that as m_Tracker; the tracker's Initialize then
 * subscribes to the key, and a change of value runs CheckForCompletion. Setup must therefore come
 * before Initialize, which subscribes to nothing without a key.
 */
#include "game/objectives/kinds/SaveKeyObjectives.h"

#include "engine/content/Register.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/upgrades/StructureInfoSo.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"

namespace Pelanor::ObjectiveSystem::Objectives {

REGISTER(SaveSystemIntegerKeyTracker);
REGISTER(SaveSystemIntegerKeyProgressableObjective, _saveSystemIntegerKey, m_SaveSystemTriggerKey, m_StructureInfo);
REGISTER(MeatFarmLevelObjective);

void SaveSystemIntegerKeyTracker::Setup(Ref<SaveSystemIntegerKey> key, int requiredValue, bool isProgressionBased,
                                        int extraAdditionalValue)
{
    _saveSystemIntegerKey = key;
    _requiredValue = requiredValue;
    _isProgressionBased = isProgressionBased;
    _extraAdditionalValue = extraAdditionalValue;
}

// Set up before the objective starts, whose start renews the tracker's subscriptions; so it listens from here.
void SaveSystemIntegerKeyTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    _isCompleted = false;
    if (_saveSystemIntegerKey)
        _saveSystemIntegerKey->OnValueChanged.Subscribe(this, &SaveSystemIntegerKeyTracker::CheckForCompletion);
}

void SaveSystemIntegerKeyTracker::CheckForCompletion()
{
    if (_isCompleted || !_saveSystemIntegerKey)
        return;
    // With an extra of 1, a saved 4 counts as 5, both when reported and when compared.
    const int value = _saveSystemIntegerKey->GetValue() + _extraAdditionalValue;
    if (_isProgressionBased) {
        // This path leaves _isCompleted false and keeps the subscription, so later changes go on
        // being reported.
        UpdateProgress(static_cast<float>(value));
    } else if (value == _requiredValue) {
        Objective->SetAsReadyToCollect();
        _isCompleted = true;
        _saveSystemIntegerKey->OnValueChanged.Unsubscribe(this, &SaveSystemIntegerKeyTracker::CheckForCompletion);
    }
}

Ref<Sprite> SaveSystemIntegerKeyProgressableObjective::GetIcon() const
{
    return m_StructureInfo ? m_StructureInfo->Icon() : nullptr;
}

void SaveSystemIntegerKeyProgressableObjective::OnInitialize()
{
    Base::OnInitialize();
    SetShowTrackerField(false);
    SetShowFocusField(false);
    Ref<SaveSystemIntegerKey> key = _saveSystemIntegerKey;
    // A structure's own key takes precedence over the one configured directly.
    if (m_StructureInfo)
        key = m_StructureInfo->GetSaveSystemKey<int>().As<SaveSystemIntegerKey>();
    Ensure<ObjectiveFocusOnTransform>(m_FocusTarget).SetFocusTransformKey(m_SaveSystemTriggerKey);
    // A new tracker each time, so no state is carried over from an earlier initialization.
    auto tracker = std::make_shared<SaveSystemIntegerKeyTracker>();
    // Progress mode is on, so the tracker does not read the required value passed here.
    tracker->Setup(key, static_cast<int>(MaxValue()), true, ExtraAdditionalValue());
    m_Tracker = std::move(tracker);
}

std::string MeatFarmLevelObjective::Title() const
{
    return TitleOr(LocalizationManager::Instance->CommonFields.Upgrade_Farm_To_Lvl_X.Get(static_cast<int>(MaxValue())));
}

} // namespace Pelanor::ObjectiveSystem::Objectives
