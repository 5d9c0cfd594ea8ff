#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/data/currencies/Currency.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/topup/TopUpUI.h"
#include "sdk/iap/PaymentManager.h"

namespace Pelanor {

/// F10 opens a board with the shop's popups that nothing in the game opens.
class ShopsBoard : public Component {
    ENGINE_TYPE(ShopsBoard, Component)

    void Start() override
    {
        m_KeyTopUp->OnClick.Subscribe(this, [this] {
            m_Board->SetActive(false);
            KeyTopUpUI::Show(m_KeyCurrency);
        });
    }

    void Update() override
    {
        if (!Input::KeyPressed(Key::F10))
            return;
        m_Board->SetActive(!m_Board->IsActiveSelf());
        // Nothing else here starts the store, and without it every price reads "---". Not before the board is
        // wanted: the publisher's board starts it with products of its own.
        if (!std::exchange(_storeStarted, true))
            Orvanta::PaymentManager::Initialize();
    }

    Ref<SceneObject> m_Board;
    Ref<Button> m_KeyTopUp;
    Ref<Currency> m_KeyCurrency;
    /// The gallery boots no singletons; naming this one loads it.
    Ref<PurchaseManager> m_PurchaseManager;
    bool _storeStarted = false;
};

REGISTER(ShopsBoard, m_Board, m_KeyTopUp, m_KeyCurrency, m_PurchaseManager);

} // namespace Pelanor
