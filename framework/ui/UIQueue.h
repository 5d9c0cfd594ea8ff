#pragma once

#include "framework/Prelude.h"

#include <deque>

namespace Kestra {

namespace UI {
class UIPanel;
}
using UI::UIPanel;

/// A component that waits its turn until no panel is showing.
struct IQueueableUIView {
    virtual ~IQueueableUIView() = default;

    virtual bool Completed() const = 0;
    virtual void StartAction() = 0;
};

/// Knows which panels are showing, and starts queued views one at a time while none is.
class UIQueue : public Component {
    ENGINE_TYPE(UIQueue, Component)

public:
    static inline Ref<UIQueue> Instance;

    void AddToActiveList(Ref<UIPanel> panel) { AddUnique(_activePanels, panel); }
    void RemoveFromActive(Ref<UIPanel> panel) { RemoveFirst(_activePanels, panel); }
    void AddUIToQueue(Ref<IQueueableUIView> view) { _uiQueue.push_back(view); }
    void ShowNextInQueue();
    /// The view that was started last, until it has completed.
    Ref<IQueueableUIView> CurrentQueuableUI() const { return _current; }

private:
    void OnCreate() override { Instance = this; }
    void Update() override;

    std::vector<Ref<UIPanel>> _activePanels;
    std::deque<Ref<IQueueableUIView>> _uiQueue;
    Ref<IQueueableUIView> _current;
};

} // namespace Kestra
