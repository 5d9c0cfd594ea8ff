#pragma once

#include "game/boot/popups/IStartingPopup.h"

namespace Pelanor {

class Currency;

/// Takes a turn among the starting popups to hand out, silently, what an older save passed by before a feature existed.
class FeatureMigrationController : public Component, public IStartingPopup {
    ENGINE_TYPE(FeatureMigrationController, Component)

public:
    bool IsAvailableNow() override { return NeedsBossResummonUnlock() || NeedsDungeonTicketTopUp(); }
    void ShowPopup() override;
    void ShowButton() override { Migrate(); }

    static bool NeedsBossResummonUnlock();
    static bool NeedsDungeonTicketTopUp();
    static void Migrate();
    static void TopUpToSoftMax(Ref<Currency> currency);

private:
    void Start() override;
};

} // namespace Pelanor
