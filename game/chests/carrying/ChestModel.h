#pragma once

#include "game/ui/motion/ModelJumpController.h"

namespace Pelanor {

class TreasureChestData;

/// The model of one kind of chest.
class ChestModel : public Component {
    ENGINE_TYPE(ChestModel, Component)

public:
    /// The first of the models that shows the kind with this key.
    static Ref<ChestModel> Find(const std::vector<Ref<ChestModel>>& models, std::string_view key);

    Ref<Pelanor::TreasureChestData> TreasureChestData() const { return m_TreasureTreasureChestData; }
    Ref<ModelJumpController> JumpController() const { return m_JumpController; }

    void UpdateInitialLocalTransform() { m_JumpController->UpdateInitialLocalTransform(); }
    void JumpTo(Ref<Transform> target) { m_JumpController->JumpToTarget(target); }
    void JumpTo(Vec3 position, Quat rotation) { m_JumpController->JumpToTarget(position, rotation); }
    void JumpToPosition(Vec3 position) { m_JumpController->JumpToPosition(position); }

private:
    Ref<Pelanor::TreasureChestData> m_TreasureTreasureChestData;
    Ref<ModelJumpController> m_JumpController;
};

/// Shows one of the chest models below it: on the crab's back, or in a slot of the station.
class InGameChestCarrierModelHandler : public Component {
    ENGINE_TYPE(InGameChestCarrierModelHandler, Component)

public:
    void LoadAllChestModels() { m_ChestModels = GetComponentsInChildren<ChestModel>(Inactive::Include); }
    void UnloadAllChests();
    void LoadProperChestModel(Ref<TreasureChestData> chest);
    /// The chest jumps here from `source`. Without a model for it, `onComplete` runs at once.
    void LoadAndAnimateProperChestModel(Ref<TreasureChestData> chest, Ref<Transform> source, Action onComplete);
    /// Only finds the model; the caller hides it.
    Ref<ChestModel> UnloadProperChestMode(Ref<TreasureChestData> chest) const;
    Ref<ChestModel> FindChestModelByKey(std::string_view key) const { return ChestModel::Find(m_ChestModels, key); }
    Ref<Transform> GetModelTransformByData(Ref<TreasureChestData> chest) const;
    static void ResetModel(Ref<SceneObject> model);

private:
    void OnCreate() override { UnloadAllChests(); }
    /// The caller shows the model.
    Ref<ChestModel> HideAllAndFind(const TreasureChestData& chest);

    std::vector<Ref<ChestModel>> m_ChestModels;
};

} // namespace Pelanor
