#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class BlessingItem;

/// The blessing cards of a screen, kept up to date while it shows.
class BlessingItemListUI : public Component {
    ENGINE_TYPE(BlessingItemListUI, Component)

public:
    std::vector<Ref<BlessingItem>> BlessingItems() const;
    void Show();
    void Hide();
    void RefreshItems();

    void SetRootActive(bool active);

private:
    void Start() override;
    void Update() override;

    OptionalRef<SceneObject> m_Root;
    bool _isVisible = false;
    mutable bool _hasLoggedMissingRoot = false;
};

} // namespace Pelanor
