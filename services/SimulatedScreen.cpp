/*
 * Shows a prefab that acts as an outside service's window and tells by events what happened in it.
 * OnCreate stops the game's time for a modal one, wires the buttons and starts Play if there is a
 * duration. Buttons and Play both end in Close.
 */
#include "services/SimulatedScreen.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace Services {
namespace {

constexpr float LingerSeconds = 0.6f;

// Shared by the modal screens: with two open it runs 1, 2, 1, 0, so the speed is saved at the
// first and restored at the last.
int s_OpenModals = 0;
float s_TimeScaleBefore = 1;

} // namespace

REGISTER(SimulatedScreen, m_Modal, m_Seconds, m_CloseAfter, m_Accept, m_Click, m_Close, m_Progress, m_Message);

Ref<SimulatedScreen> SimulatedScreen::Show(std::string_view name)
{
    const Ref<SimulatedScreen> screen = Instantiate(Prefab<SimulatedScreen>(fmt::format("services/screens/{}", name)));
    screen->GetSceneObject()->KeepAcrossScenes();
    return screen;
}

void SimulatedScreen::OnCreate()
{
    if (m_Modal && s_OpenModals++ == 0) {
        s_TimeScaleBefore = Time::Scale();
        Time::SetScale(0);
        Pointer::Cancel();
    }
    if (m_Accept)
        m_Accept->OnClick.Subscribe(this, [this] { Close(true); });
    if (m_Close)
        m_Close->OnClick.Subscribe(this, [this] { Close(false); });
    if (m_Click)
        m_Click->OnClick.Subscribe(this, [this] { OnClicked.Raise(); });
    if (m_Seconds > 0)
        StartBound(Play());
}

Routine SimulatedScreen::Play()
{
    // Counts unscaled time, since a modal screen has set the scale to 0.
    for (float elapsed = 0; elapsed < m_Seconds; elapsed += Time::UnscaledDelta()) {
        if (m_Close)
            m_Close->SetObjectActive(elapsed >= m_CloseAfter);
        if (m_Progress)
            m_Progress->SetFillAmount(elapsed / m_Seconds);
        co_await NextFrame();
    }
    // A screen closed during the wait must not report that it finished, which for a rewarded ad
    // would give the reward.
    if (IsBeingDestroyed())
        co_return;
    if (m_Progress)
        m_Progress->SetFillAmount(1);
    OnFinished.Raise();
    co_await RealSeconds(LingerSeconds);
    Close(true);
}

void SimulatedScreen::SetMessage(std::string message) { m_Message->SetText(std::move(message)); }

void SimulatedScreen::Close(bool accepted)
{
    // A button and the end of Play can both get here; a second pass would lower the count twice.
    if (IsBeingDestroyed())
        return;
    Destroy(GetSceneObject());
    // If the game has set a speed meanwhile, that stays.
    if (m_Modal && --s_OpenModals == 0 && Time::Scale() == 0)
        Time::SetScale(s_TimeScaleBefore);
    OnClosed.Raise(accepted);
}

} // namespace Services
