/*
 * Simulates ad mediation, header bidding, app-open ads and consent, with waits and failures
 * decided by each namespace's Backend. Mediation keeps one slot per format: Load fills it after a
 * wait, and Show spends the ad on a full-screen SimulatedScreen. Banners and medium rectangles
 * instead appear through RefreshView once they are both loaded and wanted. Results come back
 * through the slot's events, or through the callbacks given to the other services.
 */
#include "services/ads/AdServices.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/SimulatedScreen.h"
#include "services/analytics/AnalyticsServices.h"

namespace Services {
namespace {

using Mediation::Format;

// A banner 320 points wide becomes 960 units.
constexpr float CanvasUnitsPerPoint = 3;
constexpr std::string_view ConsentKey = "standIn.consentObtained";
const AdError NoFill{"NoFill", "No ad is available."};
const AdError CannotDisplay{"AdDisplayFailed", "The ad could not be shown."};

struct Slot {
    std::string_view screen;
    std::string_view label;
    double revenue;

    Mediation::Events events;
    std::string unitId;
    bool loading = false;
    bool loaded = false;

    Mediation::Position position{};
    std::optional<float> width;
    std::optional<Color> background;
    bool wanted = false;
    Ref<SimulatedScreen> view;

    AdInfo Info(std::string placement = {}) const
    {
        return {
            unitId, std::string(AdNetworks::Mediation), std::move(placement), "stand-in", std::string(label), "Default",
            revenue};
    }
};

Slot& SlotOf(Format format)
{
    // The order must match Format, whose value is the index: Banner is 2 and gives the third slot.
    // The slots last until the program ends, so callbacks may hold references to them.
    static Slot slots[] = {{"interstitial", "INTER", 0.008},
                           {"rewarded", "REWARDED", 0.015},
                           {"banner", "BANNER", 0.0002},
                           {"mrec", "MREC", 0.001}};
    return slots[static_cast<int>(format)];
}

void Click(Slot& slot, const AdInfo& info)
{
    Mediation::Backend.Record(Json::Object({{"call", "click"}, {"format", slot.label}, {"placement", info.Placement}}));
    slot.events.Clicked.Raise(info);
}

// Brings the view in line with what is wanted and loaded, and does nothing when they already
// agree. So a reload that succeeds keeps the view and reports no new revenue, while one that fails
// takes it down.
void RefreshView(Slot& slot)
{
    const bool visible = slot.wanted && slot.loaded;
    if (visible == static_cast<bool>(slot.view))
        return;
    // The slot lets go of the view before closing it, so code run by OnClosed already finds it
    // empty.
    if (!visible)
        return std::exchange(slot.view, nullptr)->Close(false);

    slot.view = SimulatedScreen::Show(slot.screen);
    const Ref<RectTransform> frame = RectOf(slot.view->GetTransform()->Child(0));
    // The positions number a grid of three columns: TopCenter, 1, gives (0.5, 1), and BottomRight,
    // 8, gives (1, 0). Anchors and pivot share the point, so the frame grows inwards from it.
    const int code = static_cast<int>(slot.position);
    const Vec2 corner(code % 3 * 0.5f, code < 3 ? 1 : 0);
    frame->SetAnchorMin(corner);
    frame->SetAnchorMax(corner);
    frame->SetPivot(corner);
    if (slot.width)
        frame->SetSizeDelta({*slot.width * CanvasUnitsPerPoint, frame->SizeDelta().y});
    if (slot.background)
        frame->GetComponent<Image>()->SetColor(*slot.background);
    slot.view->OnClicked.Subscribe(Owner::Process(), [&slot] { Click(slot, slot.Info()); });
    slot.events.RevenuePaid.Raise(slot.Info());
}

void AnswerWithError(const StandIn& backend, const AdError& error, Callback<const std::optional<AdError>&> done)
{
    // Copies the error and the callback, because the answer comes after this function has
    // returned.
    backend.Answer({Owner::Process(), [=](bool worked) { done(worked ? std::nullopt : std::optional(error)); }});
}

Consent::Status s_ConsentStatus = Consent::Status::Unknown;

} // namespace

Mediation::Events& Mediation::EventsOf(Format format) { return SlotOf(format).events; }

void Mediation::Initialize(std::string_view sdkKey, Action initialized)
{
    // An empty key gets no answer at all. A failing service still calls back here; the trouble
    // shows when loads fail.
    if (!sdkKey.empty())
        Backend.Answer({Owner::Process(), [=] { initialized(); }});
}

void Mediation::SetVerboseLogging(bool verbose)
{
    Backend.Record(Json::Object({{"call", "verboseLogging"}, {"enabled", verbose}}));
}

void Mediation::SetPrivacy(bool hasUserConsent, bool doNotSell)
{
    Backend.Record(Json::Object({{"call", "privacy"}, {"consent", hasUserConsent}, {"doNotSell", doNotSell}}));
}

std::string Mediation::CountryCode() { return Settings::GetString(Backend.Key("country"), "US"); }

void Mediation::Load(Format format, const std::string& unitId)
{
    Slot& slot = SlotOf(format);
    slot.unitId = unitId;
    // A second call during a request only changes the unit, which the pending answer then reports.
    if (std::exchange(slot.loading, true))
        return;
    const auto onAnswer = [&slot](bool worked) {
        // Both flags are set before the events, so a handler can ask IsReady or start the next
        // Load at once.
        slot.loading = false;
        slot.loaded = worked;
        if (worked)
            slot.events.Loaded.Raise(slot.Info());
        else
            slot.events.LoadFailed.Raise(slot.Info(), NoFill);
        RefreshView(slot);
    };
    Backend.Answer({Owner::Process(), onAnswer});
}

bool Mediation::IsReady(Format format) { return SlotOf(format).loaded; }

void Mediation::SetLocalExtraParameter(const std::string& unitId, std::string_view key, std::string_view value)
{
    Backend.Record(Json::Object({{"call", "extra"}, {"unit", unitId}, {"key", key}, {"value", value}}));
}

void Mediation::Show(Format format, const std::string& placement)
{
    Slot& slot = SlotOf(format);
    const AdInfo info = slot.Info(placement);
    // The ad is spent at the call and not when it appears, so a second Show before the next load
    // fails. A display failure forced by the setting uses it up too.
    const bool canShow = std::exchange(slot.loaded, false) && !Settings::GetBool(Backend.Key("failDisplay"));
    const auto show = [&slot, format, info, canShow] {
        if (!canShow)
            return slot.events.DisplayFailed.Raise(info, CannotDisplay);
        Backend.Record(Json::Object({{"call", "show"}, {"format", slot.label}, {"placement", info.Placement}}));
        const Ref<SimulatedScreen> screen = SimulatedScreen::Show(slot.screen);
        // The reward depends on the screen running its full time; closing it earlier raises Hidden
        // without it. In a full run the reward comes first, because the screen lingers before it
        // closes.
        if (format == Format::Rewarded)
            screen->OnFinished.Subscribe(Owner::Process(), [&slot, info] { slot.events.RewardReceived.Raise(info); });
        screen->OnClicked.Subscribe(Owner::Process(), [&slot, info] { Click(slot, info); });
        screen->OnClosed.Subscribe(Owner::Process(), [&slot, info] { slot.events.Hidden.Raise(info); });
        slot.events.Displayed.Raise(info);
        slot.events.RevenuePaid.Raise(info);
    };
    // Waits a frame, so that neither success nor failure is reported while the caller is still
    // inside Show.
    Routines::CallAfterFrames(1, {Owner::Process(), show});
}

void Mediation::CreateView(Format format, const std::string& unitId, Position position, std::optional<float> width)
{
    // Position and width count only when RefreshView makes a view, so one already on show stays as
    // it is.
    SlotOf(format).position = position;
    SlotOf(format).width = width;
    Load(format, unitId);
}

void Mediation::SetViewBackground(Format format, Color color) { SlotOf(format).background = color; }

void Mediation::SetViewVisible(Format format, bool visible)
{
    SlotOf(format).wanted = visible;
    RefreshView(SlotOf(format));
}

void HeaderBidding::Initialize(std::string_view appId)
{
    Backend.Record(Json::Object({{"call", "initialize"}, {"app", appId}}));
}

void HeaderBidding::SetLogging(bool enabled)
{
    Backend.Record(Json::Object({{"call", "logging"}, {"enabled", enabled}}));
}

void HeaderBidding::SetTestMode(bool enabled)
{
    Backend.Record(Json::Object({{"call", "testMode"}, {"enabled", enabled}}));
}

void HeaderBidding::Request(const std::string& slotId, Vec2i size, Callback<bool, const std::string&> done)
{
    const std::string bid = fmt::format("{} {}x{}", slotId, size.x, size.y);
    Backend.Answer({Owner::Process(), [=](bool worked) { done(worked, worked ? bid : NoFill.Message); }});
}

void DirectNetwork::LoadAppOpenAd(const std::string& unitId, Callback<const std::optional<AdError>&> done)
{
    if (unitId.empty())
        return done(NoFill);
    AnswerWithError(Backend, NoFill, done);
}

void DirectNetwork::ShowAppOpenAd(AppOpenListener listener)
{
    if (Settings::GetBool(Backend.Key("failDisplay"))) {
        Routines::CallAfterFrames(1, {Owner::Process(), [=] { listener.FailedToShow(CannotDisplay); }});
        return;
    }
    Backend.Record(Json::Object({{"call", "show"}}));
    SimulatedScreen::Show("app_open")->OnClosed.Subscribe(Owner::Process(), [=] { listener.Closed(); });
    // These three are called before this function returns, Closed only when the screen closes. The
    // 1500 micros are 0.0015 USD.
    listener.Opened();
    listener.ImpressionRecorded();
    listener.Paid(Settings::GetBool(Backend.Key("earningUnknown")) ? std::nullopt : std::optional<int64_t>(1500),
                  "USD");
}

void Consent::UpdateInformation(Outcome done)
{
    // An error leaves the status as it was. Where consent is required, a stored answer gives
    // Obtained whether it was yes or no, since only the key's presence is tested.
    const auto onAnswer = [done](const std::optional<AdError>& error) {
        if (!error && !Settings::GetBool(Backend.Key("required")))
            s_ConsentStatus = Status::NotRequired;
        else if (!error)
            s_ConsentStatus = Preferences::HasKey(ConsentKey) ? Status::Obtained : Status::Required;
        done(error);
    };
    AnswerWithError(Backend, {"Network", "The consent service cannot be reached."}, {Owner::Process(), onAnswer});
}

Consent::Status Consent::CurrentStatus() { return s_ConsentStatus; }

void Consent::LoadForm(Outcome done) { AnswerWithError(Backend, {"Network", "The form cannot be loaded."}, done); }

void Consent::ShowForm(Action dismissed)
{
    SimulatedScreen::Show("consent")->OnClosed.Subscribe(Owner::Process(), [dismissed](bool accepted) {
        Preferences::SetInt(ConsentKey, accepted);
        // A refusal gives this status too: it tells that the player has answered, and the stored 1
        // or 0 tells how.
        s_ConsentStatus = Status::Obtained;
        dismissed();
    });
}

} // namespace Services
