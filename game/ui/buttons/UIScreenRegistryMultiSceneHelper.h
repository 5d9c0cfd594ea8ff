#pragma once

#include "game/Prelude.h"

namespace Kestra {
namespace UI {
class UIPanel;
}
using UI::UIPanel;
} // namespace Kestra

namespace Pelanor {

/// Enters screens of its own scene in the registry of the gameplay scene.
class UIScreenRegistryMultiSceneHelper : public Component {
    ENGINE_TYPE(UIScreenRegistryMultiSceneHelper, Component)

    void OnCreate() override;
    void RegisterScreens();

    std::vector<Ref<UIPanel>> m_Screens;
};

} // namespace Pelanor
