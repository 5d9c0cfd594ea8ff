#pragma once

#include "game/Prelude.h"

#include <memory>

namespace Pelanor {

/// Something that the arrows point at and the camera can show.
class IFocusTarget {
public:
    virtual ~IFocusTarget() = default;

    /// Moves the camera there for a while, and back.
    virtual void Focus() = 0;
    virtual Ref<Transform> GetFocusTransform() const = 0;
};

class IFocusableObjective {
public:
    virtual ~IFocusableObjective() = default;

    /// May be null.
    virtual IFocusTarget* FocusTarget() const = 0;
};

/// An objective that looks at its goal as soon as it has started, since that may be met already.
class IAutoCompletableObjective {
public:
    virtual ~IAutoCompletableObjective() = default;

    virtual void CheckForAutoCompletion() = 0;
};

/// An objective that does something when its unfinished row is tapped.
class IClickableObjective {
public:
    virtual ~IClickableObjective() = default;

    virtual void ClickableAction() = 0;
};

} // namespace Pelanor
