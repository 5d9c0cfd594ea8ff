/*
 * Colours a row of stars up to and including an index: 2 completes the first three, -1 completes
 * none.
 */
#include "game/progression/levelup/GameLevelStar.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"

namespace Pelanor {

REGISTER(GameLevelStar, m_Stars, m_CompleteColor, m_IncompleteColor);

void GameLevelStar::SetStars(int levelIndex)
{
    for (int i = 0; i < Count(m_Stars); ++i)
        m_Stars[i]->SetColor(i <= levelIndex ? m_CompleteColor : m_IncompleteColor);
}

} // namespace Pelanor
