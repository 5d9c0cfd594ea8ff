/*
 * Gives out dialogue lines by index; an index outside the list yields an empty string, not an
 * error.
 */
#include "game/objectives/dialogue/DialogueSystemSO.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"

namespace Pelanor {

REGISTER(DialogueSystemSO, LocalizedDialogues, Actor);

std::string DialogueSystemSO::GetDialogue(int index) const
{
    return InRange(LocalizedDialogues, index) ? LocalizedDialogues[index].Get() : std::string();
}

} // namespace Pelanor
