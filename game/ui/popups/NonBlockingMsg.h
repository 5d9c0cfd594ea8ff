#pragma once

#include "game/ui/popups/MessagePopup.h"

namespace Pelanor {

/// A tip that leaves the game playable around it.
class NonBlockingMsg : public MessagePopup {
    ENGINE_TYPE(NonBlockingMsg, MessagePopup)

public:
    static inline Ref<NonBlockingMsg> Instance;

    static void ShowMsg(std::string msg, std::string title = {}, Action onClose = {},
                        std::optional<std::string> okayButtonText = {});

private:
    void OnCreate() override;
};

} // namespace Pelanor
