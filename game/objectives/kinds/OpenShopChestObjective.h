/*
 * Ties a counting tracker to one kind of shop chest: the objective holds the chest reference and
 * passes it to the tracker when it starts.
 */
#pragma once

#include "game/objectives/model/ProgressableObjective.h"

namespace Pelanor {

class ShopChestData;

namespace ObjectiveSystem::Objectives {

namespace Trackers {

class ShopChestTracker : public ObjectiveProgressTracker {
    ENGINE_TYPE(ShopChestTracker, ObjectiveProgressTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void Setup(Ref<ShopChestData> chest);

private:
    Ref<ShopChestData> _shopChestData;
    // Total so far, not the openings since the last start.
    int _currentlyOpenedCount = 0;
};

} // namespace Trackers

using Trackers::ShopChestTracker;

/// Opens one kind of shop chest, and makes sure that the player can pay for it.
class OpenShopChestObjective : public ProgressableObjective, public IClickableObjective {
    ENGINE_TYPE(OpenShopChestObjective, ProgressableObjective)

public:
    // Qualified because a constructor runs this class's version, whatever a subclass overrides.
    OpenShopChestObjective() { OpenShopChestObjective::OnInitialize(); }
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;
    void ClickableAction() override;

private:
    void ShowTutorial(bool restrictClicks) const;

    // May be empty: the title then falls back to the base's and there is no icon.
    OptionalRef<ShopChestData> m_ShopChestData;
};

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::OpenShopChestObjective;
using ObjectiveSystem::Objectives::Trackers::ShopChestTracker;

} // namespace Pelanor
