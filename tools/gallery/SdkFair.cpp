/*
 * Offers the SDK's popups, ads and purchases on a board that F6 shows or hides. Start ties each
 * action to the board's buttons by their names. Simple actions finish in the click, while the
 * loading view and the ad rectangle run as routines over several frames, and the purchase and the
 * moving shell continue in callbacks.
 */
#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdTestUI.h"
#include "sdk/ads/OfferwallManager.h"
#include "sdk/iap/IapManager.h"
#include "sdk/popups/ATTPrePopupView.h"
#include "sdk/popups/AppleRefundHelpPopupView.h"
#include "sdk/popups/SimpleLoadingView.h"
#include "sdk/popups/SimpleToastMessage.h"
#include "sdk/util/SimpleTransformer.h"

namespace Orvanta {

/// F6 opens a board with a button for each popup, ad and purchase of the SDK that the game never asks for.
class SdkFair : public Component {
    ENGINE_TYPE(SdkFair, Component)

    static inline const std::string Subscription = "pelanor.sub.usd.club_4.99";

    void Start() override
    {
        Bind("Toast", [] { SimpleToastMessage::Show("The tide is turning."); });
        Bind("Loading", [this] { StartRoutine(ShowLoading()); });
        Bind("Tracking", [this] { Instantiate(m_Tracking)->Show({}); });
        Bind("Refund", [this] { ShowRefundHelp(); });
        Bind("Transform", [this] { MoveShell(); });
        Bind("Rectangle", [this] { StartRoutine(ToggleRectangle()); });
        // Buying is left to the callback, so it starts only after the purchase manager has
        // answered the setup.
        Bind("Subscribe", [this] { IapManager::Init({this, &SdkFair::Subscribe}, {}, {}, {Subscription}); });
        Bind("Interval", [this] { Instantiate(m_IntervalSample)->SetActive(true); });
        Bind("Ad Test", [] { AdTestUI::Create(); });
        Bind("Offerwall", [this] { ShowOfferwall(); });
    }

    void Update() override
    {
        if (Input::KeyPressed(Key::F6))
            m_Board->SetActive(!m_Board->IsActiveSelf());
    }

    // The name has to match the button's exactly; if none does, the action is silently left
    // unbound. Inactive buttons are searched too, so binding works while the board is hidden, and
    // several of one name all get the action.
    void Bind(std::string_view name, auto action)
    {
        for (const Ref<Button>& button : m_Board->GetComponentsInChildren<Button>(Inactive::Include))
            if (button->Name() == name)
                button->OnClick.Subscribe(this, action);
    }

    // Shows the partial form for a second, then the full one for another. The view is destroyed
    // only in the callback of the hiding, so that hiding can finish first.
    Routine ShowLoading()
    {
        const Ref<SimpleLoadingView> view = Instantiate(m_Loading);
        view->Init(m_LoadingSettings);
        view->ShowPartsOfScreen();
        co_await Seconds(1);
        view->ShowFullOfScreen();
        co_await Seconds(1);
        view->HideFullOfScreen({this, [view] { Destroy(view->GetSceneObject()); }});
    }

    void ShowRefundHelp()
    {
        const Ref<AppleRefundHelpPopupView> view = Instantiate(m_Refund);
        view->Init();
        // Both callbacks are bound to the view itself, so either answer just hides it.
        view->Show({view, &AppleRefundHelpPopupView::Hide}, {view, &AppleRefundHelpPopupView::Hide});
    }

    void MoveShell()
    {
        // Passed on as the callback of the curved move, so the way back begins when that reports
        // its end. Two different transformers do the two legs.
        const auto goBack = [this] { m_Returner->ChangePosition("Left", "Smooth", 0.5f, 0.2f); };
        m_Mover->ChangePositionBezier(m_Shell, SimpleTransformer2::EUpdateOption::PerFrame, 0.8f, "Top", "Right",
                                      "Smooth", {this, goBack});
    }

    Routine ToggleRectangle()
    {
        AdManager::Init();
        // Showing has to wait for the ad. The flag is flipped only afterwards, so two clicks
        // during the wait flip it twice: the first shows the rectangle and the second hides it.
        co_await Until(AdManager::IsMRECReady);
        _showsRectangle = !_showsRectangle;
        _showsRectangle ? AdManager::ShowMREC() : AdManager::HideMREC();
    }

    void Subscribe(bool)
    {
        // Read before the purchase and copied into the handler, which may run after this function
        // has returned.
        const std::string former =
            IapManager::GetProductPriceWithFakeDiscount(Subscription, 50, EPriceDisplayType::WithCode).value_or("");
        const auto answered = [former](bool bought, bool, const std::string&) {
            SimpleToastMessage::Show(bought ? "Subscribed; it was " + former : "Not subscribed");
        };
        IapManager::BuySubscription(Subscription, {this, answered});
    }

    void ShowOfferwall()
    {
        OfferwallManager::Instance()->Initialize();
        OfferwallManager::Instance()->ShowOfferwall("gallery", {});
        // Read straight after the request, so the toast tells whether the offerwall counts as
        // showing at that moment.
        SimpleToastMessage::Show(OfferwallManager::Instance()->IsShowing() ? "Offers" : "No offerwall is connected.");
    }

    Ref<SceneObject> m_Board;
    Prefab<SimpleLoadingView> m_Loading;
    Ref<SimpleLoadingSettings> m_LoadingSettings;
    Prefab<ATTPrePopupView> m_Tracking;
    Prefab<AppleRefundHelpPopupView> m_Refund;
    Prefab<> m_IntervalSample;
    Ref<SimpleTransformer2> m_Mover;
    Ref<SimpleTransformer> m_Returner;
    Ref<Transform> m_Shell;

    // What the last toggle asked for; the ad manager itself is not consulted.
    bool _showsRectangle = false;
};

REGISTER(SdkFair, m_Board, m_Loading, m_LoadingSettings, m_Tracking, m_Refund, m_IntervalSample, m_Mover, m_Returner,
         m_Shell);

} // namespace Orvanta
