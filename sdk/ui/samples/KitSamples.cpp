/*
 * Drives a demonstration board of interface widgets: buttons found by name run small actions on
 * image-text printers, currency counters, a snap view, particles and culled lamps. The three
 * counters read their amounts from one static purse and subscribe to its events, so a button
 * changes the amount first and then raises the matching event with the new total. The board wires
 * its buttons once in `Start`, and `Update` handles the F5 toggle, the lamp tally and the one-time
 * set-up of the snap view.
 */
#include "engine/content/Register.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/ui/currency/CurrencyHUDBase.h"
#include "sdk/ui/imagetext/PrintImageText.h"
#include "sdk/ui/widgets/SnapScrollView.h"
#include "sdk/ui/widgets/UICuller.h"
#include "sdk/ui/widgets/UIParticle.h"
#include "sdk/ui/widgets/UIv2.h"
#include "sdk/ui/widgets/Widgets.h"

namespace Orvanta::UI::Samples {

/// The gallery's own purse, so that its counters have amounts to show and events to follow.
struct GalleryPurse {
    static inline int Coins = 120;
    // Above the 32-bit maximum of 2,147,483,647, so this amount needs the 64-bit counter and
    // event.
    static inline int64_t Gems = 5'000'000'000;
    static inline BigInteger Pearls = BigInteger("123456789012");
    static inline Event<int> CoinsChanged;
    static inline Event<int64_t> GemsChanged;
    static inline Event<const BigInteger&> PearlsChanged;
};

class CoinHUD : public CurrencyHUDBase {
    ENGINE_TYPE(CoinHUD, CurrencyHUDBase)

public:
    void _OnDestroy() override {}
    void _Start() override {}
    void _OnAbsorbParticle() override {}
    void PlayHaptic() override { Haptics::Play(Haptic::Light); }
    // The purse's event is static and outlives any one counter, so a subscription made here needs
    // its match in `UnregistEvent` with the same callback.
    void RegistEvent(const Callback<int>& callback) override { GalleryPurse::CoinsChanged.Subscribe(callback); }
    void UnregistEvent(const Callback<int>& callback) override { GalleryPurse::CoinsChanged.Unsubscribe(callback); }
    int GetCurrencyValue_FromUserData() const override { return GalleryPurse::Coins; }
    void _ApplyValue_ForUI(int) override {}
};

class GemHUD : public CurrencyHUDBase_Long {
    ENGINE_TYPE(GemHUD, CurrencyHUDBase_Long)

public:
    void _OnDestroy() override {}
    void _Start() override {}
    void _OnAbsorbParticle() override {}
    void PlayHaptic() override { Haptics::Play(Haptic::Light); }
    void RegistEvent(const Callback<int64_t>& callback) override { GalleryPurse::GemsChanged.Subscribe(callback); }
    void UnregistEvent(const Callback<int64_t>& callback) override { GalleryPurse::GemsChanged.Unsubscribe(callback); }
    int64_t GetCurrencyValue_FromUserData() const override { return GalleryPurse::Gems; }
    void _ApplyValue_ForUI(int64_t) override {}
};

class PearlHUD : public CurrencyHUDBase_BigInt {
    ENGINE_TYPE(PearlHUD, CurrencyHUDBase_BigInt)

public:
    void _OnDestroy() override {}
    void _Start() override {}
    void _OnAbsorbParticle() override {}
    void PlayHaptic() override { Haptics::Play(Haptic::Light); }
    void RegistEvent(const Callback<const BigInteger&>& callback) override
    {
        GalleryPurse::PearlsChanged.Subscribe(callback);
    }
    void UnregistEvent(const Callback<const BigInteger&>& callback) override
    {
        GalleryPurse::PearlsChanged.Unsubscribe(callback);
    }
    BigInteger GetCurrencyValue_FromUserData() const override { return GalleryPurse::Pearls; }
    void _ApplyValue_ForUI(const BigInteger&) override {}
};

/// Lights its card while the card shows in the strip's window, and greys it once it leaves.
class SampleCuller : public Culling::UICuller {
    ENGINE_TYPE(SampleCuller, Culling::UICuller)

public:
    Ref<RectTransform> RTF() const override { return RectOf(this); }
    int Changes = 0;
    OptionalRef<RectTransform> m_Viewport;
    OptionalRef<Image> m_Lamp;

protected:
    Ref<RectTransform> Viewport() const override { return m_Viewport; }
    void OnChangeVisible(bool visible) override
    {
        // Counted even when no lamp is assigned, since only the recolouring depends on `m_Lamp`.
        ++Changes;
        if (m_Lamp)
            m_Lamp->SetColor(*Color::FromHex(visible ? "7CC954" : "8D93A8"));
    }
};

/// F5 opens the board of the publisher's interface kit, whose buttons drive each part of it.
class UIKitBoard : public Component {
    ENGINE_TYPE(UIKitBoard, Component)

public:
    Ref<SceneObject> m_Board;
    std::vector<Ref<PrintImageText>> m_Printers;
    OptionalRef<PrintImageTextWithFixedImageComponents> m_FixedPrinter;
    OptionalRef<SnapScrollView> m_Snap;
    OptionalRef<Text> m_SnapLabel;
    OptionalRef<UIv2::SimpleClickAnimation> m_Bounce;
    OptionalRef<UIv2::SimpleOpenURLBtn> m_Link;
    OptionalRef<FastButton> m_Fast;
    OptionalRef<Text> m_FastLabel;
    OptionalRef<Util::UIParticle> m_Particles;
    std::vector<Ref<SampleCuller>> m_Lamps;
    OptionalRef<Text> m_LampLabel;

private:
    void Start() override
    {
        Bind("Big", [this] { Print(1234567); });
        Bind("Ones", [this] { Print(1111111); });
        // Prints to the printers directly and leaves `m_Last` alone, so a theme change after this
        // brings back the last whole number.
        Bind("Fraction", [this] {
            for (const Ref<PrintImageText>& printer : m_Printers)
                printer->PrintText(12.34f);
        });
        Bind("Theme", [this] { CycleThemes(); });
        Bind("Add Coins", [] { Change(GalleryPurse::Coins, GalleryPurse::CoinsChanged, 7); });
        Bind("Spend Coins", [] { Change(GalleryPurse::Coins, GalleryPurse::CoinsChanged, -50); });
        // `Change` deduces one type from both the amount and the step, so a plain `1000` would
        // clash with the `int64_t` amount and not compile.
        Bind("Add Gems", [] { Change(GalleryPurse::Gems, GalleryPurse::GemsChanged, int64_t(1000)); });
        // Multiplies instead of adding, so it cannot go through `Change` and raises the event
        // itself after the new amount is stored.
        Bind("Add Pearls", [] {
            GalleryPurse::Pearls *= 3;
            GalleryPurse::PearlsChanged.Raise(GalleryPurse::Pearls);
        });
        Bind("Notch", [] {
            // A safe area shorter than the screen means that insets are already set, so this press
            // clears them. On a screen 2000 high without insets, the press sets 100 as the last
            // inset and 60 as the second.
            const bool on = Screen::SafeArea().height < Screen::Size().y;
            const float inset = on ? 0 : Screen::Size().y * 0.05f;
            Screen::SetSafeInsets(0, on ? 0 : inset * 0.6f, 0, inset);
        });
        // Held at 0, so a press on the first card asks for that card again rather than index -1.
        Bind("Previous", [this] { m_Snap->GoItemPos(std::max(m_Snap->ItemIndex() - 1, 0), false); });
        Bind("Next", [this] { m_Snap->GoItemPos(m_Snap->ItemIndex() + 1, false); });
        Bind("Replay", [this] { m_Particles->Replay(); });
        if (m_Bounce)
            if (const Ref<Button> button = m_Bounce->GetComponent<Button>())
                button->OnClick.Subscribe(this, [this, button] { m_Bounce->OnClickButton(button); });
        if (m_Link && m_Link->_button)
            m_Link->_button->OnClick.Subscribe(this,
                                               [this] { m_Link->OnClickButton_OpenUrlEvent(m_Link->_button.Get()); });
        if (m_Fast)
            m_Fast->OnClick.Subscribe(this, [this] { m_FastLabel->SetText(fmt::format("Fast x{}", ++m_FastCount)); });
        Print(1234567);
        if (m_FixedPrinter)
            m_FixedPrinter->PrintWithFixedImageComponent(305);
    }

    void Update() override
    {
        if (Input::KeyPressed(Key::F5))
            m_Board->SetActive(!m_Board->IsActiveSelf());
        // Skipped while the label is not active, which saves the count and the formatting.
        if (m_LampLabel && m_LampLabel->IsActiveAndEnabled()) {
            const auto lit =
                std::ranges::count_if(m_Lamps, [](const Ref<SampleCuller>& lamp) { return lamp->IsVisible(); });
            m_LampLabel->SetText(fmt::format("{} of {} lamps in view", lit, Count(m_Lamps)));
        }
        // The snap view measures its cards once its page has been laid out.
        if (m_Snap && m_Snap->IsActiveAndEnabled() && !m_Snap->IsInited()) {
            // The view is set up before the subscription and the first move, and the label is then
            // set by hand, so that it reads "Card 1" without waiting for an index event.
            m_Snap->Init();
            m_Snap->ResetItemNormals();
            m_Snap->OnChangeItemIndexEvent.Subscribe(this, [this](int index) { ShowCard(index); });
            m_Snap->GoItemPos(0, true);
            ShowCard(0);
        }
    }

    template<class T, class E>
    static void Change(T& amount, E& changed, T by)
    {
        // Stored before the event is raised, so a listener that reads the purse again sees the
        // same total as the one it was passed.
        amount += by;
        changed.Raise(amount);
    }

    void Bind(std::string_view name, auto action)
    {
        // Takes in inactive children, because the board may be closed when `Start` runs. Each
        // button with this name gets its own copy of the action, and a name that matches none is
        // passed over without a message.
        for (const Ref<Button>& button : m_Board->GetComponentsInChildren<Button>(Inactive::Include))
            if (button->Name() == name)
                button->OnClick.Subscribe(this, action);
    }

    void Print(int value)
    {
        for (const Ref<PrintImageText>& printer : m_Printers) {
            printer->Init();
            printer->PrintText(value);
        }
        // Kept for `CycleThemes`, which prints this value again under the new theme.
        m_Last = value;
    }

    void CycleThemes()
    {
        // Steps 1 to 2, 2 to 3 and 3 back to 1: for 3, 3 % 3 + 1 is 1. A theme of 0 also goes to
        // 1.
        for (const Ref<PrintImageText>& printer : m_Printers)
            printer->SetTheme(static_cast<ImageTextTheme>(static_cast<int>(printer->_theme) % 3 + 1));
        Print(m_Last);
    }

    void ShowCard(int index)
    {
        if (m_SnapLabel)
            m_SnapLabel->SetText(fmt::format("Card {}", index + 1));
    }

    int m_Last = 1234567;
    int m_FastCount = 0;
};

REGISTER(CoinHUD);
REGISTER(GemHUD);
REGISTER(PearlHUD);
REGISTER(SampleCuller, m_Viewport, m_Lamp);
REGISTER(UIKitBoard, m_Board, m_Printers, m_FixedPrinter, m_Snap, m_SnapLabel, m_Bounce, m_Link, m_Fast, m_FastLabel,
         m_Particles, m_Lamps, m_LampLabel);

} // namespace Orvanta::UI::Samples
