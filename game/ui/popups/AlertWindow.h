#pragma once

#include "game/ui/popups/MessagePopup.h"

namespace Pelanor {

/// A message that the player must acknowledge.
class AlertWindow : public MessagePopup {
    ENGINE_TYPE(AlertWindow, MessagePopup)

public:
    static inline Ref<AlertWindow> Instance;

    /// `onClose` runs once it has hidden.
    static void ShowMsg(std::string msg, std::string title = {}, Action onClose = {},
                        std::optional<std::string> okayButtonText = {});

private:
    void OnCreate() override;
};

} // namespace Pelanor
