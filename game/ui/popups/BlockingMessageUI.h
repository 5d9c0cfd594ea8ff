#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Text;
}

namespace Pelanor {

/// Holds the player up while the game waits for something; only code takes it away.
class BlockingMessageUI : public UIPanel {
    ENGINE_TYPE(BlockingMessageUI, UIPanel)

public:
    static void ShowMessage(std::string msg);
    /// Calls back at once, while it is still fading.
    static void HideMessage(const Action& onComplete = {});

private:
    void OnCreate() override;

    static inline Ref<BlockingMessageUI> _instance;

    Ref<Text> m_MsgText;
};

} // namespace Pelanor
