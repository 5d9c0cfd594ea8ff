#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Pelanor {

class Currency;

/// What a tab shows, with a card per currency that it sells.
class TabContent : public Component {
    ENGINE_TYPE(TabContent, Component)

public:
    using TabBasedOnCurrency = PersistedDictionary<Ref<Currency>, Ref<RectTransform>>;

    /// Glides the currency's card to the middle; without one, back to the start.
    void FocusOnPack(Ref<Currency> currency);
    void ResetScroll();
    bool HasPack(Ref<Currency> currency) const;

private:
    OptionalRef<ScrollView> m_ScrollRect;
    TabBasedOnCurrency m_TabBasedOnCurrency;
};

/// A tab of the shop that opens at a player level.
class Tab : public Component {
    ENGINE_TYPE(Tab, Component)

public:
    void TryToUnlockIfNeeded();
    void UpdateVisual();
    void SetTabColor(Color color);

    int UnlocksAt = 0;
    Ref<Button> TabButton;
    Ref<Pelanor::TabContent> TabContent;
    OptionalRef<SceneObject> ActiveVisual, LockedVisual;

private:
    OptionalRef<Image> m_Bg;

public:
    /// Not saved: every load starts locked and checks again.
    bool IsUnlocked = false;
    Event<> OnUnlock;
};

class TabMenu : public Component {
    ENGINE_TYPE(TabMenu, Component)

public:
    void SelectTab(Ref<Tab> tab);
    void FocusOnPack(Ref<Currency> currency);

private:
    void Start() override;
    void OnEnable() override;
    Routine UnlockAndSelectFirst();
    Routine FocusAfterFrames(Ref<Currency> currency);

    std::vector<Ref<Tab>> m_Tabs;
    Color m_ActiveColor{1, 1, 1, 1};
    Color m_NormalColor{0.8f, 0.8f, 0.8f, 1};
};

} // namespace Pelanor
