#pragma once

#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

/// What one speaker says, line by line.
class DialogueSystemSO : public Asset {
    ENGINE_TYPE(DialogueSystemSO, Asset)

public:
    int DialogueCount() const { return Count(LocalizedDialogues); }
    /// Empty when there is no such line.
    std::string GetDialogue(int index) const;

    std::vector<LocalizedString> LocalizedDialogues;
    /// The portrait.
    OptionalRef<Sprite> Actor;
};

} // namespace Pelanor
