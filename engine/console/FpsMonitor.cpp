/*
 * Measures the frame rate over windows of at least half a second and can show it in a corner.
 * Showing it or sending it to the background first builds the objects if needed; the queries build
 * nothing and report hidden or 0 until then. Hiding turns off the readout, a child of the object
 * that does the counting, so measuring goes on.
 */
#include "engine/console/DebugConsole.h"
#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Counts frames in real time, so a paused game still shows its rate.
class FpsMonitorView : public Component {
    ENGINE_TYPE(FpsMonitorView, Component)

public:
    static inline Ref<FpsMonitorView> Instance;

    Ref<SceneObject> m_Readout;
    Ref<Text> m_Label;
    // Stays 0 until the first window is complete.
    float m_Rate = 0;

private:
    void Update() override
    {
        ++m_Frames;
        const double now = Time::Real();
        if (now - m_Since < 0.5)
            return;
        // Divides by the time really passed, not by 0.5: 33 frames in 0.55 seconds give 60.
        m_Rate = static_cast<float>(m_Frames / (now - m_Since));
        m_Frames = 0;
        m_Since = now;
        if (m_Readout->IsActiveSelf())
            m_Label->SetText(fmt::format("{:.0f} FPS", m_Rate));
    }

    int m_Frames = 0;
    // Start of the current window, taken at creation so that earlier time does not count.
    double m_Since = Time::Real();
};

REGISTER(FpsMonitorView);

namespace {

// Builds the monitor on the first call and returns the same one afterwards.
FpsMonitorView& Monitor()
{
    if (!FpsMonitorView::Instance) {
        const Ref<SceneObject> root = SceneObject::Create<RectTransform>("Fps Monitor");
        root->KeepAcrossScenes();
        root->AddComponent<Canvas>()->SetSortingOrder(1200);
        const Ref<SceneObject> readout = SceneObject::Create<RectTransform>("Readout", root->GetTransform());
        RectOf(readout)->SetAnchor(Anchor::TopRight);
        RectOf(readout)->SetSize({190, 58});
        RectOf(readout)->SetAnchoredPosition({-20, -196});
        const Ref<Image> back = readout->AddComponent<Image>();
        back->SetColor(Color(0.13f, 0.19f, 0.29f, 0.75f));
        back->RaycastTarget = false;
        const Ref<SceneObject> label = SceneObject::Create<RectTransform>("Label", readout->GetTransform());
        const Ref<Text> text = label->AddComponent<Text>();
        text->SetFontSize(34);
        text->SetAlign(TextAlign::Center);
        text->RaycastTarget = false;
        text->SetText("-- FPS");
        // Sits on the root, not the readout, and needs both handles below before its first Update.
        FpsMonitorView::Instance = root->AddComponent<FpsMonitorView>();
        FpsMonitorView::Instance->m_Readout = readout;
        FpsMonitorView::Instance->m_Label = text;
    }
    return *FpsMonitorView::Instance;
}

} // namespace

void FpsMonitor::Show() { Monitor().m_Readout->SetActive(true); }

void FpsMonitor::SendToBackground() { Monitor().m_Readout->SetActive(false); }

bool FpsMonitor::IsShown() { return FpsMonitorView::Instance && FpsMonitorView::Instance->m_Readout->IsActiveSelf(); }

float FpsMonitor::FramesPerSecond() { return FpsMonitorView::Instance ? FpsMonitorView::Instance->m_Rate : 0; }

} // namespace Engine
