#pragma once

#include "game/objectives/model/ProgressableObjective.h"

namespace Pelanor {

class Currency;
namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;

namespace ObjectiveSystem::Objectives {

/// Gathers an amount of one currency.
class CollectCurrencyObjective : public ProgressableObjective, public IClickableObjective {
    ENGINE_TYPE(CollectCurrencyObjective, ProgressableObjective)

public:
    CollectCurrencyObjective() { CollectCurrencyObjective::OnInitialize(); }
    /// What is picked up, or what the balance gains; spending lowers the second.
    ENGINE_NESTED_ENUM(CheckType, CargoAddition = 0, DirectAddition = 1);

    Ref<Pelanor::Currency> Currency() const { return m_Currency; }

    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;
    void ClickableAction() override;

protected:
    /// The saved progress has been read, and the tracker is not listening yet.
    virtual void BeforeTracking() {}

private:
    OptionalRef<Pelanor::Currency> m_Currency;
    bool m_ConsiderCurrentAmount = false;
    CheckType m_CheckType = CheckType::CargoAddition;
};

/// Gathers a quest currency that one zone drops for as long as it is needed.
class CollectCurrencyFromPreyZoneObjective : public CollectCurrencyObjective {
    ENGINE_TYPE(CollectCurrencyFromPreyZoneObjective, CollectCurrencyObjective)

public:
    CollectCurrencyFromPreyZoneObjective() { CollectCurrencyFromPreyZoneObjective::OnInitialize(); }
    void OnInitialize() override;

protected:
    void BeforeTracking() override;

private:
    OptionalRef<ObjectiveGameObjectKey> m_PreyZoneKey;
};

namespace Trackers {

class CurrencyTracker : public ObjectiveProgressTracker {
    ENGINE_TYPE(CurrencyTracker, ObjectiveProgressTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void Setup(Ref<Currency> currency, bool considerCurrentAmount, CollectCurrencyObjective::CheckType checkType);

private:
    void Add(int64_t amount);

    Ref<Pelanor::Currency> _currency;
    int64_t _currentlyCollected = 0;
    CollectCurrencyObjective::CheckType _checkType = CollectCurrencyObjective::CheckType::CargoAddition;
};

} // namespace Trackers

using Trackers::CurrencyTracker;

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::CollectCurrencyFromPreyZoneObjective;
using ObjectiveSystem::Objectives::CollectCurrencyObjective;
using ObjectiveSystem::Objectives::Trackers::CurrencyTracker;

} // namespace Pelanor
