/*
 * Turns screen ids into show, hide and lookup calls on the screens of the assigned registry. Each
 * public call that takes an id fetches the registry through one accessor, which throws if none is
 * assigned, while an unknown id is passed over quietly.
 */
#include "framework/ui/UINavigator.h"

#include "engine/content/Register.h"

#include <algorithm>

namespace Kestra {
namespace {

// With the default exception, None, no registered screen is spared, since that id is never
// registered.
bool HoldsFocus(const Ref<IUIView>& screen, UIViewId except)
{
    return screen && screen->IsVisible() && screen->IsFullFocusUI() && screen->Id() != except;
}

} // namespace

REGISTER(UINavigator, registry, Open, Close, CloseAllFullFocusUI);

void UINavigator::Open(UIViewId id)
{
    // Visibility is not checked, so opening a visible screen asks it to show again.
    if (const Ref<IUIView> screen = Registry().TryGet(id))
        screen->PlayShow();
}

void UINavigator::Close(UIViewId id)
{
    const Ref<IUIView> screen = Registry().TryGet(id);
    if (screen && screen->IsVisible())
        screen->PlayHide();
}

Ref<SceneObject> UINavigator::GetSceneObject(UIViewId id) const
{
    const Ref<IUIView> screen = Registry().TryGet(id);
    return screen ? screen->GetSceneObject() : nullptr;
}

void UINavigator::CloseAllFullFocusUI(UIViewId exceptViewID)
{
    // AllScreens returns a list of its own, so a hide that alters the registry does not disturb
    // this loop.
    for (const Ref<IUIView>& screen : Registry().AllScreens())
        if (HoldsFocus(screen, exceptViewID))
            screen->PlayHide();
}

bool UINavigator::IsAnyFullFocusUIOpen(UIViewId exceptViewID) const
{
    return Registry().AnyScreen([&](const Ref<IUIView>& screen) { return HoldsFocus(screen, exceptViewID); });
}

const UIScreenRegistry& UINavigator::Registry() const
{
    if (!registry)
        throw std::logic_error("No UIScreenRegistry assigned to UINavigator");
    return *registry;
}

} // namespace Kestra
