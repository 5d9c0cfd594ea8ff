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

private:
    void Start() override;
    void Update() override;

    Ref<SceneObject> m_Root;
    bool _isVisible = false;
};

} // namespace Pelanor
