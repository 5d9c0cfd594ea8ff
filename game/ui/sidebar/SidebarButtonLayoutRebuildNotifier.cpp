/*
 * Reports a sidebar button's coming and going to the rebuilder above it. A button with a UIElement
 * reports through that element's show and hide events, one without through being enabled or
 * disabled. The static helpers let the rebuilder find the row an item sits in and tell whether it
 * is a button.
 */
#include "game/ui/sidebar/SidebarButtonLayoutRebuildNotifier.h"

#include "engine/content/Register.h"
#include "framework/ui/UIElement.h"
#include "game/ui/sidebar/SidebarButtonLayoutRebuilder.h"

namespace Pelanor {

REGISTER(SidebarButtonLayoutRebuildNotifier);

Ref<RectTransform> SidebarButtonLayoutRebuildNotifier::RowOf(Ref<Transform> column, Ref<Transform> item)
{
    // Climbs until the parent is the column. An item from elsewhere runs out of parents and leaves
    // the loop as null.
    while (item && item->Parent() != column)
        item = item->Parent();
    return RectOf(item);
}

bool SidebarButtonLayoutRebuildNotifier::IsButton(Ref<Transform> row)
{
    // Any row with this component on it or below it counts, also while it is switched off.
    return row->GetComponentInChildren<SidebarButtonLayoutRebuildNotifier>(Inactive::Include) != nullptr;
}

void SidebarButtonLayoutRebuildNotifier::OnCreate()
{
    m_SidebarLayoutRebuilder = GetComponentInParent<SidebarButtonLayoutRebuilder>();
    m_UIElement = GetComponentInChildren<Dravenhold::UIElement>(Inactive::Include);
    if (!m_UIElement)
        return;
    m_UIElement->OnBeforeShow.Subscribe(this, &SidebarButtonLayoutRebuildNotifier::OnBeforeShow);
    for (Event<>* event : {&m_UIElement->OnShow, &m_UIElement->OnBeforeHide, &m_UIElement->OnHide})
        event->Subscribe(this, &SidebarButtonLayoutRebuildNotifier::RequestRebuild);
}

void SidebarButtonLayoutRebuildNotifier::OnDestroy()
{
    if (!m_UIElement)
        return;
    for (Event<>* event :
         {&m_UIElement->OnBeforeShow, &m_UIElement->OnShow, &m_UIElement->OnBeforeHide, &m_UIElement->OnHide})
        event->UnsubscribeAll(this);
}

void SidebarButtonLayoutRebuildNotifier::OnSwitched()
{
    // With a UIElement its events already ask for the rebuild, so switching the object would ask
    // again.
    if (!m_UIElement)
        RequestRebuild();
}

void SidebarButtonLayoutRebuildNotifier::OnBeforeShow()
{
    // The layout is switched on and rebuilt at once, so the button has its place before it starts
    // to show; the request below then settles the column over the next frames.
    if (m_SidebarLayoutRebuilder)
        m_SidebarLayoutRebuilder->SetLayoutEnabledAndRebuild(true);
    RequestRebuild();
}

void SidebarButtonLayoutRebuildNotifier::RequestRebuild()
{
    if (m_SidebarLayoutRebuilder)
        m_SidebarLayoutRebuilder->RequestRebuild();
}

} // namespace Pelanor
