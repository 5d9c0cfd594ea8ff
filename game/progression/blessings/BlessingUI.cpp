#include "game/progression/blessings/BlessingUI.h"

#include "engine/content/Register.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(BlessingUI);

void BlessingUI::OnCreate()
{
    UIPanel::OnCreate();
    if (BlessingManager::Instance)
        BlessingManager::Instance->RegisterUI(this);
}

std::vector<Ref<BlessingItem>> BlessingUI::BlessingItems() const
{
    return GetComponentsInChildren<BlessingItem>(Inactive::Include);
}

void BlessingUI::ShowButton()
{
    // TODO: blessing screen and its HUD button
}

} // namespace Pelanor
