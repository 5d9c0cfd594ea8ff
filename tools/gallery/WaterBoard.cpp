#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "game/Prelude.h"

namespace Pelanor {

/// F3 shows the water's developer switches, whose buttons the content binds.
class WaterBoard : public Component {
    ENGINE_TYPE(WaterBoard, Component)

    void Update() override
    {
        if (Input::KeyPressed(Key::F3))
            m_Board->SetActive(!m_Board->IsActiveSelf());
    }

    Ref<SceneObject> m_Board;
};

REGISTER(WaterBoard, m_Board);

} // namespace Pelanor
