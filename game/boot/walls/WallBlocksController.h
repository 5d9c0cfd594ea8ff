#pragma once

#include "game/boot/levelup/ILevelUpAction.h"

namespace Pelanor {

class Currency;
class UserLevelsData;
class WallBlock;

/// The parent of a chapter's walls. Those that the player has outgrown are gone on loading; the others open in their
/// turn after a level-up.
class WallBlocksController : public Component, public ILevelUpAction {
    ENGINE_TYPE(WallBlocksController, Component)

public:
    void StartAction() override;
    /// False when the level is the one that it last acted on. Otherwise each wall reports as it has opened.
    bool UnlockNewArea();

private:
    void Start() override;
    int PlayerLevel() const;
    std::vector<Ref<WallBlock>> WallsToOpen() const;

    Ref<Currency> m_Xp;
    Ref<UserLevelsData> m_LevelsData;

    std::vector<Ref<WallBlock>> m_WallBlocks;
    int _lastLevel = 0;
};

} // namespace Pelanor
