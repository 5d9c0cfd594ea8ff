#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class NewFeatureUnlock;
class ResearchTreeTutorial;
class SaveSystemBoolKey;

/// Reveals the research button once the lab is open.
class ResearchFeatureUnlockController : public Component {
    ENGINE_TYPE(ResearchFeatureUnlockController, Component)

public:
    bool IsFeatureUnlocked() const;
    void ResetUnlockPersistence();

private:
    void Start() override;
    void OnLevelLoaded();
    void UnlockWithAnimation();
    void UnlockForSaveFromOlderBuild();
    void RevealButton();

    Ref<NewFeatureUnlock> m_FeatureUnlock;
    Ref<ResearchTreeTutorial> m_ResearchTreeTutorial;
    OptionalRef<SaveSystemBoolKey> m_DungeonHubButtonUnlockKey;
    bool _isAnimating = false;
};

} // namespace Pelanor
