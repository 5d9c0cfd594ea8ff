#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class BlessingItem;

/// The blessing cards of a screen, kept up to date while it shows.
class BlessingItemListUI : public Component {
    ENGINE_TYPE(BlessingItemListUI, Component)

public:
    void Initialize();
    void Show();
    void Hide();
    void RefreshItems();
    void SetRootActive(bool active);
    /// The list's cards, or those under its root while it has not been filled.
    std::vector<Ref<BlessingItem>> BlessingItems() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SubscribeToBlessingEvents();
    void UnsubscribeFromBlessingEvents();
    void PopulateBlessingItemsIfNeeded();
    void OnBlessingItemChanged(Ref<BlessingItem> item);

    OptionalRef<SceneObject> m_Root;
    /// Found under the root when left empty.
    std::vector<Ref<BlessingItem>> m_BlessingItems;
    bool _isInitialized = false;
    bool _isSubscribedToBlessingEvents = false;
    bool _isVisible = false;
    bool _hasLoggedMissingRoot = false;
};

} // namespace Pelanor
