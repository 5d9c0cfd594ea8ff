/*
 * Simulates buying products. Initialize keeps the listener and, once the store answers, prices the
 * products and puts them in `s_Products`; InitiatePurchase then shows a dialog, and its closing
 * leads to Finish, which reports to the listener. A purchase therefore needs a product that
 * Initialize has already listed.
 */
#include "services/store/Store.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "engine/text/Localization.h"
#include "services/SimulatedScreen.h"

namespace Services::Store {
namespace {

Ref<IStoreListener> s_Listener;
OrderedMap<std::string, Product> s_Products;

void SetPrice(Product& product)
{
    // The price follows the last underscore: "app.diapack2a_4.99" gives 4.99. An id whose end is
    // not a number costs 0.99.
    const double dollars = Numbers::Parse<double>(product.id.substr(product.id.rfind('_') + 1)).value_or(0.99);
    // Rounding comes after the rate: 4.99 at a rate of 0.9 is 449.1, kept as 449 hundredths. It
    // also absorbs the error of binary fractions.
    product.localizedPrice = {Numbers::RoundToLong(dollars * 100 * Settings::GetFloat(Backend.Key("rate"), 1))};
    product.isoCurrencyCode = Settings::GetString(Backend.Key("currency"), "USD");
    product.localizedPriceString = Settings::GetString(Backend.Key("sign"), "$") + product.localizedPrice.ToString();
}

/// The store's listing titles a product by its kind, the start of its name ("diapack2a" is a diamond pack).
std::string TitleOf(std::string_view name)
{
    static constexpr std::pair<std::string_view, std::string_view> kinds[] = {
        {"dia", "diamonds"},    {"meat", "meat"},       {"pearl", "pearls"},         {"gem", "gems"},
        {"bundle", "bundle"},   {"noads", "no_ads"},    {"skipkeys", "skips"},       {"weapon", "weapons"},
        {"area", "area"},       {"ch2area", "area"},    {"plevelpass", "pass"},      {"rolling", "offer"},
        {"starter", "starter"}, {"welcome", "welcome"}, {"fryingpan", "frying_pan"},
    };
    // The first match wins, so a longer start that begins with a shorter one would have to stand
    // before it. An unknown name gives an empty title.
    for (const auto& [start, kind] : kinds)
        if (name.starts_with(start))
            return Localization::Get(fmt::format("standin/product_{}", kind));
    return {};
}

void Finish(const std::string& id, bool accepted)
{
    Product& product = s_Products.at(id);
    if (!accepted)
        return s_Listener->OnPurchaseFailed(&product, "UserCancelled");
    // This failure names no product, so listeners must cope with null.
    if (!Backend.IsWorking() || Settings::GetBool(Backend.Key("failPurchases")))
        return s_Listener->OnPurchaseFailed(nullptr, "PaymentDeclined");

    // The receipt is stored and recorded before the listener is called, so it can read the receipt
    // from the product. The new id keeps two purchases of one product apart.
    const Json receipt = Json::Object({{"Store", "StandIn"}, {"TransactionID", Random::NewGuid()}, {"Payload", id}});
    product.receipt = receipt.Dump();
    Backend.Record(receipt);
    s_Listener->ProcessPurchase(product);
}

} // namespace

std::string Price::ToString() const
{
    // 1200 hundredths give "12" and 1205 give "12.05". The remainder of a negative amount is
    // negative too, so without abs, -150 would carry a second minus sign instead of giving
    // "-1.50".
    return hundredths % 100 == 0 ? std::to_string(hundredths / 100)
                                 : fmt::format("{}.{:02}", hundredths / 100, std::abs(hundredths % 100));
}

void Initialize(Ref<IStoreListener> listener, std::vector<Product> products)
{
    s_Listener = listener;
    const auto onAnswer = [products](bool worked) {
        if (!worked)
            return s_Listener->OnInitializeFailed("PurchasingUnavailable", "The store cannot be reached.");
        // The assignment yields the stored product, so it is the map's copy that gets the price.
        // Listing an id again replaces its product, and the old receipt with it.
        for (const Product& product : products)
            SetPrice(s_Products[product.id] = product);
        s_Listener->OnInitialized();
    };
    Backend.Answer({listener, onAnswer});
}

const Product* FindProduct(std::string_view id) { return s_Products.Find(id); }

Price LocalPrice(const Product& product)
{
    if (Settings::GetBool(Backend.Key("failPrices")))
        throw PriceUnavailable("The store cannot read the price of " + product.id);
    return product.localizedPrice;
}

void InitiatePurchase(const std::string& id)
{
    const Ref<SimulatedScreen> dialog = SimulatedScreen::Show("purchase");
    // The price must go before the prefix, because it may hold a dot itself: "app.diapack2a_4.99"
    // becomes "app.diapack2a" and then "diapack2a", whereas cutting at the last dot first would
    // leave "99".
    std::string name = id.substr(0, id.rfind('_'));
    name.erase(0, name.rfind('.') + 1);
    const std::string& price = s_Products.at(id).localizedPriceString;
    const std::string title = TitleOf(name);
    // The id stays, small, for whoever tests the purchase.
    dialog->SetMessage(title.empty() ? fmt::format("{}\n{}", name, price)
                                     : fmt::format("{}\n{}\n<size=55%>{}</size>", title, price, name));
    // The id is captured by value because the dialog closes after this call has returned.
    dialog->OnClosed.Subscribe(s_Listener, [id](bool accepted) { Finish(id, accepted); });
}

} // namespace Services::Store
