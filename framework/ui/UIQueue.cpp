#include "framework/ui/UIQueue.h"

#include "engine/content/Register.h"

namespace Kestra {

REGISTER(UIQueue, ShowNextInQueue);

void UIQueue::ShowNextInQueue()
{
    // A view destroyed while it waited cannot be started.
    std::erase(_uiQueue, nullptr);
    if (_uiQueue.empty())
        return;
    _current = _uiQueue.front();
    _uiQueue.pop_front();
    _current->StartAction();
}

void UIQueue::Update()
{
    if (_current && _current->Completed())
        _current = nullptr;
    // A panel that is destroyed while shown never reports its hide.
    std::erase(_activePanels, nullptr);
    if (!_current && _activePanels.empty())
        ShowNextInQueue();
}

} // namespace Kestra
