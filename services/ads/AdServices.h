#pragma once

// The outside services behind advertising. Their stand-ins draw labelled simulations in the window.

#include "services/StandIn.h"

namespace Services {

struct AdInfo {
    std::string UnitId;
    std::string NetworkName;
    std::string Placement;
    std::string NetworkPlacement;
    std::string AdFormat;
    std::string WaterfallName;
    double Revenue = 0;
};

struct AdError {
    std::string Code;
    std::string Message;
};

/// Picks a network for each ad. While failing, every load fails; the setting `ads.failDisplay` fails the showing.
namespace Mediation {

inline constexpr StandIn Backend("ads", StandIn::Reach::Network, 0.2f);

enum class Format { Interstitial, Rewarded, Banner, MREC };
enum class Position { TopLeft = 0, TopCenter = 1, TopRight = 2, BottomLeft = 6, BottomCenter = 7, BottomRight = 8 };

struct Events {
    Event<const AdInfo&> Loaded, Displayed, RewardReceived, Clicked, Hidden, RevenuePaid;
    Event<const AdInfo&, const AdError&> LoadFailed, DisplayFailed;
};
Events& EventsOf(Format format);

void Initialize(std::string_view sdkKey, Action initialized);
void SetVerboseLogging(bool verbose);
void SetPrivacy(bool hasUserConsent, bool doNotSell);
std::string CountryCode();

void Load(Format format, const std::string& unitId);
bool IsReady(Format format);
/// Goes with the unit's next request.
void SetLocalExtraParameter(const std::string& unitId, std::string_view key, std::string_view value);
/// An interstitial or a rewarded video.
void Show(Format format, const std::string& placement);

/// Prepares and loads a banner or a medium rectangle. The width is in points; the screen is 360 wide.
void CreateView(Format format, const std::string& unitId, Position position, std::optional<float> width = {});
void SetViewBackground(Format format, Color color);
void SetViewVisible(Format format, bool visible);

} // namespace Mediation

/// Bids for an ad before the mediation service is asked.
namespace HeaderBidding {

inline constexpr StandIn Backend("headerBidding");
inline constexpr std::string_view ResponseKey = "header_bid_response", ErrorKey = "header_bid_error";

void Initialize(std::string_view appId);
void SetLogging(bool enabled);
void SetTestMode(bool enabled);
/// Answers with the bid, or with an error's message.
void Request(const std::string& slotId, Vec2i size, Callback<bool, const std::string&> done);

} // namespace HeaderBidding

/// The second network, which is asked directly for app-open ads. `appOpenAds.failDisplay` fails the showing;
/// `appOpenAds.earningUnknown` reports an impression without its value.
namespace DirectNetwork {

inline constexpr StandIn Backend("appOpenAds", StandIn::Reach::Network, 0.2f);

struct AppOpenListener {
    Action Opened, Closed, ImpressionRecorded;
    Callback<const std::optional<AdError>&> FailedToShow;
    /// No value when the network could not tell what the impression earned.
    Callback<std::optional<int64_t> /*micros*/, const std::string& /*currency*/> Paid;
};

void LoadAppOpenAd(const std::string& unitId, Callback<const std::optional<AdError>&> done);
void ShowAppOpenAd(AppOpenListener listener);

} // namespace DirectNetwork

/// Asks for consent to ads where the setting `consent.required` says so; an answer is remembered.
namespace Consent {

inline constexpr StandIn Backend("consent");

ENGINE_ENUM(Status, Unknown, NotRequired, Required, Obtained);
using Outcome = Callback<const std::optional<AdError>&>;

void UpdateInformation(Outcome done);
Status CurrentStatus();
void LoadForm(Outcome done);
void ShowForm(Action dismissed);

} // namespace Consent
} // namespace Services
