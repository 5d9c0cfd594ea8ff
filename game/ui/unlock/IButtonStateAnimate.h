#pragma once

#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class Sprite;
} // namespace Engine

namespace Pelanor {

class SidebarButtonLayoutRebuilder;

/// The style of an unlock animation.
ENGINE_ENUM(UnlockIconsType, bottomBar = 0, inventoryLeftSlot = 1, inventoryRightSlot = 2, missionCenter = 3,
            zodebuff = 4, animalDiary = 5, playerPass = 6, rollingoffer = 7, researchTree = 8, dungeon = 9);

/// What the unlock animation needs of the button that it flies to.
struct IButtonStateAnimate {
    virtual ~IButtonStateAnimate() = default;

    virtual Ref<Sprite> GetIcon() const = 0;
    virtual std::string GetFeatureName() const = 0;
    virtual Vec3 GetUnlockAnimationTargetPosition() = 0;
    virtual Ref<RectTransform> GetUnlockTargetRectTransform() const = 0;
    virtual void SetUnLockState(bool unlocked) = 0;
    virtual bool HasSidebuttonLayout() const { return false; }
    virtual Ref<SidebarButtonLayoutRebuilder> GetSideButtonLayout() const { return {}; }
};

} // namespace Pelanor
