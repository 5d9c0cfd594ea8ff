/*
 * Fetches the rectangle of a component's own object, throwing an error that names the type and
 * path when there is none; validation reports a missing rectangle as a content problem.
 */
#include "engine/ui/UIComponent.h"

#include "engine/content/Content.h"
#include "engine/content/Register.h"

namespace Engine {

REGISTER(UIComponent);

RectTransform& UIComponent::GetRectTransform() const
{
    auto* rect = dynamic_cast<RectTransform*>(GetTransform().Get());
    if (!rect)
        throw std::logic_error(fmt::format("The {} of '{}' needs a RectTransform", TypeName(), Path()));
    return *rect;
}

void UIComponent::Validate(Problems& problems) const
{
    if (!RectOf(this))
        problems.Error("{} needs a `rect:` on its object or on one above it", TypeName());
}

} // namespace Engine
