#pragma once

#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Pelanor {

class NewFeatureUnlock;
class PopupButtonLoader;
class ResearchTreeTutorial;

/// Reveals the research button once the lab is open.
class ResearchFeatureUnlockController : public Component {
    ENGINE_TYPE(ResearchFeatureUnlockController, Component)

public:
    bool IsFeatureUnlocked() const;
    void OnLevelLoaded();
    void UnlockWithAnimation();
    /// Opens the lab for a save made before it had its own flag.
    void UnlockForSaveFromOlderBuild();
    void OnResearchLabUnlocked();
    void OnUnlockAnimationComplete();
    void RevealButton();
    /// Hides the button again and forgets its unlock animation; the lab stays open.
    void ResetUnlockPersistence();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    OptionalRef<NewFeatureUnlock> m_FeatureUnlock;
    OptionalRef<ResearchTreeTutorial> m_ResearchTreeTutorial;
    OptionalRef<SaveSystemBoolKey> m_DungeonHubButtonUnlockKey;
    Ref<PopupButtonLoader> _popupButtonLoader;
    bool _isAnimating = false;
};

} // namespace Pelanor
