#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class Currency;

/// Something that the player is saving up for, so that an ad may offer its currencies.
class IUsesAdOfferCurrency {
public:
    virtual ~IUsesAdOfferCurrency() = default;

    virtual bool IsCurrentlyActiveForAdOfferCurrency() const = 0;
    virtual std::vector<Ref<Currency>> GetCurrenciesInUseForAdOffer() const = 0;
};

} // namespace Pelanor
