#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Pelanor {

class BlessingItem;

/// The popup that lists the blessings.
class BlessingUI : public UIPanel {
    ENGINE_TYPE(BlessingUI, UIPanel)

public:
    std::vector<Ref<BlessingItem>> BlessingItems() const;
    void ShowButton();

private:
    void OnCreate() override;
};

} // namespace Pelanor
