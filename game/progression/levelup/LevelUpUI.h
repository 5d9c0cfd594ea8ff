#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/boot/levelup/ILevelUpAction.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;
class JoystickController;
class UserLevelsData;

/// Announces the new level for a moment, as one step of the level-up sequence.
class LevelUpUI : public UIPanel, public ILevelUpAction {
    ENGINE_TYPE(LevelUpUI, UIPanel)

public:
    void StartAction() override { PlayShow(); }

    float Duration = 2;

private:
    void Start() override;
    void BeforeShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    void SetThingsActive(bool active);

    OptionalRef<JoystickController> m_Joystick;
    Ref<Currency> m_Xp;
    Ref<UserLevelsData> m_LevelsData;
    std::vector<Ref<SceneObject>> m_ThingsToHide;
    Ref<Text> m_LevelText;
};

} // namespace Pelanor
