/*
 * Moves a buoy by two stored values and shows both as text. Start wires the buttons and notes the
 * buoy's rest, Update places the buoy from that rest every frame, and Show rewrites the text. The
 * raise button only sets the saved height; the text follows through the value's change event.
 */
#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/remote/RemoteConfigDataField.h"

#include <cmath>

namespace Pelanor {

/// A buoy that bobs as fast as a remote value says and as high as a saved value says. The buttons change the saved one.
class TuningBoard : public Component {
    ENGINE_TYPE(TuningBoard, Component)

    static constexpr float HeightStep = 0.25f, MostHeight = 2;
    /// Canvas units per unit of height.
    static constexpr float Scale = 60;

    void Start() override
    {
        m_Speed->GetData().SetValueFromRemote();
        m_Height->OnValueChanged.Subscribe(this, &TuningBoard::Show);
        m_Raise->OnClick.Subscribe(this, [this] {
            // Heights climb by 0.25 and wrap: 1.75 gives 2, which is kept, and 2 gives 2.25, which
            // becomes 0. The 0.001 keeps a rounding error from wrapping before 2 is reached.
            const float next = m_Height->GetValue() + HeightStep;
            m_Height->SetValue(next > MostHeight + 0.001f ? 0 : next);
        });
        m_Reset->OnClick.Subscribe(this, [this] {
            m_Height->DeleteValue();
            // Called directly, so the text is right whether or not a deletion raises the change
            // event.
            Show();
        });
        // Update adds its offset to this fixed point and not to the current position, so the buoy
        // cannot drift.
        _rest = m_Buoy->AnchoredPosition();
        Show();
    }

    void Update() override
    {
        const float wave = std::sin(Time::UnscaledNow() * m_Speed->GetValue());
        // The sine runs from -1 to 1, so a height of 0.5 swings the buoy 30 canvas units to either
        // side of its rest.
        m_Buoy->SetAnchoredPosition(_rest + Vec2(0, wave * m_Height->GetValue(false) * Scale));
    }

    void Show()
    {
        m_SpeedText->SetText(fmt::format("Tide speed (remote): {}", Format::Number(m_Speed->GetValue(), "0.##")));
        m_HeightText->SetText(fmt::format("Tide height (saved): {}", Format::Number(m_Height->GetValue(), "0.##")));
    }

    Ref<BaseRemoteConfigDataFloat> m_Speed;
    Ref<SaveSystemFloatKey> m_Height;
    Ref<Text> m_SpeedText;
    Ref<Text> m_HeightText;
    Ref<RectTransform> m_Buoy;
    Ref<Button> m_Raise;
    Ref<Button> m_Reset;

    Vec2 _rest{0};
};

REGISTER(TuningBoard, m_Speed, m_Height, m_SpeedText, m_HeightText, m_Buoy, m_Raise, m_Reset);

} // namespace Pelanor
