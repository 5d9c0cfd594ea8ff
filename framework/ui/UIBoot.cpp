#include "engine/content/Register.h"
#include "framework/ui/UINavigator.h"

namespace Kestra {

/// Opens the bottom bar on the first frame.
class UIBoot : public Component {
    ENGINE_TYPE(UIBoot, Component)

    void Start() override { UINavigator::Instance->Open(UIViewId::BottomBar); }
};

REGISTER(UIBoot);

} // namespace Kestra
