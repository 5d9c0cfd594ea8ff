/*
 * Shows at most one chest model from a list, picked by the key of its chest data. Both loading
 * routes hide every model first and then look for the match; one shows it in place, the other
 * starts it at a source and lets it jump home. The remaining lookups change nothing and return
 * null when no model fits.
 */
#include "game/chests/carrying/ChestModel.h"

#include "engine/content/Register.h"
#include "game/chests/slots/TreasureChestData.h"

namespace Pelanor {

REGISTER(ChestModel, m_TreasureTreasureChestData, m_JumpController);
REGISTER(InGameChestCarrierModelHandler, m_ChestModels);

Ref<ChestModel> ChestModel::Find(const std::vector<Ref<ChestModel>>& models, std::string_view key)
{
    // Empty entries and models without chest data are skipped, so a gap in the list does no harm.
    for (const Ref<ChestModel>& model : models)
        if (model && model->TreasureChestData() && model->TreasureChestData()->Key() == key)
            return model;
    return nullptr;
}

void InGameChestCarrierModelHandler::UnloadAllChests()
{
    for (const Ref<ChestModel>& model : m_ChestModels) {
        if (!model)
            continue;
        model->UpdateInitialLocalTransform();
        model->SetObjectActive(false);
    }
}

Ref<ChestModel> InGameChestCarrierModelHandler::HideAllAndFind(const TreasureChestData& chest)
{
    // Hiding comes before the search, so a chest without a model leaves nothing showing, not the
    // previous chest.
    UnloadAllChests();
    const Ref<ChestModel> model = FindChestModelByKey(chest.Key());
    if (!model)
        Log::Warning("{} has no model of {}.", Path(), chest.Name());
    return model;
}

void InGameChestCarrierModelHandler::LoadProperChestModel(Ref<TreasureChestData> chest)
{
    // No chest leaves the present model showing; it does not clear the display.
    if (!chest)
        return;
    if (const Ref<ChestModel> model = HideAllAndFind(*chest))
        model->SetObjectActive(true);
}

void InGameChestCarrierModelHandler::LoadAndAnimateProperChestModel(Ref<TreasureChestData> chest, Ref<Transform> source,
                                                                    Action onComplete)
{
    if (!chest || !source)
        return;
    const Ref<ChestModel> model = HideAllAndFind(*chest);
    if (!model)
        return onComplete();
    // Placed before it shows, so that it never appears where it stood last.
    const Ref<Transform> transform = model->GetTransform();
    transform->SetPose(source->Position(), source->Rotation());
    // Divides out this object's scale, so a model directly below it matches the source's size: a
    // source at 2 under a handler at 4 gives a local 0.5, which is 2 again in the world.
    transform->SetLocalScale(source->WorldScale() / GetTransform()->WorldScale());
    model->SetObjectActive(true);
    // Comes last, as the jump starts from the pose and scale just set.
    model->JumpController()->JumpToOrigin(onComplete);
}

Ref<ChestModel> InGameChestCarrierModelHandler::UnloadProperChestMode(Ref<TreasureChestData> chest) const
{
    return chest ? FindChestModelByKey(chest->Key()) : nullptr;
}

Ref<Transform> InGameChestCarrierModelHandler::GetModelTransformByData(Ref<TreasureChestData> chest) const
{
    const Ref<ChestModel> model = UnloadProperChestMode(chest);
    return model ? model->GetTransform() : nullptr;
}

void InGameChestCarrierModelHandler::ResetModel(Ref<SceneObject> model)
{
    model->SetActive(false);
    model->GetTransform()->SetPose(Vec3(0), Quat(1, 0, 0, 0));
}

} // namespace Pelanor
