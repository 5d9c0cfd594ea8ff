/*
 * Runs the flow that settles whether ads may be requested: update the consent information, then
 * load and show a form if consent is still needed. RunConsentProc chains Init and
 * LoadAndShowConsentFormIfRequired and then calls done. Both waits on the service race a timer
 * through a shared flag, so whichever comes second is dropped. s_IsInited records a successful
 * update and gates CanRequestAds, while s_IsFirst holds back the first-run marker file until
 * RunConsentProc has finished.
 */
#include "sdk/ads/ConsentHelper.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "sdk/core/App.h"
#include "sdk/core/FileSaveUtil.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/ads/AdServices.h"

namespace Orvanta::Ads::ConsentHelper {
namespace {

using namespace Services;

constexpr float TimeOutSeconds = 10;
constexpr std::string_view FirstRunMarker = "oa_umph";

LogClassPrinter s_Log("ConsentHelper", "#9932cc");
bool s_IsInited = false;
// Set by Init when the marker file is missing and cleared at the end of RunConsentProc. Calling
// Init alone leaves it set, so no marker is written.
bool s_IsFirst = false;

/// Writes the first-run marker from the main loop once the flow has cleared the first-run flag.
class FirstRunMarkerWriter : public Component {
    ENGINE_TYPE(FirstRunMarkerWriter, Component)

    void Update() override
    {
        // Init sets the flag before it adds this component, so the first Update cannot save too
        // early. If the process ends before the flow does, the next launch counts as a first run
        // again.
        if (s_IsFirst)
            return;
        FileSaveUtil::Save(FirstRunMarker, "notfirst", true, false);
        // The work is done; left alive, the object would save the file again at each update.
        Destroy(GetSceneObject());
    }
};

void StartOnApp(Routine routine)
{
    // Without an App object the routine runs under the process owner, so the time-outs do not
    // depend on App.
    if (App::singleton)
        App::Coroutine(std::move(routine));
    else
        Routines::Start(Owner::Process(), std::move(routine));
}

void MarkedAsNotFirst() { s_IsFirst = false; }

} // namespace

REGISTER(FirstRunMarkerWriter);

void RunConsentProc(Action done)
{
    const auto finish = [done] {
        MarkedAsNotFirst();
        done();
    };
    Init({Owner::Process(), [finish](bool result) {
              // The result is tested first because CanRequestAds logs an error while Init has not
              // succeeded.
              if (!result || CanRequestAds())
                  return finish();
              LoadAndShowConsentFormIfRequired({Owner::Process(), [finish](const std::optional<AdError>& error) {
                                                    const FuncLogPrinter& log = s_Log.GetFuncPrinter("RunConsentProc");
                                                    if (error)
                                                        log.Warning("Failed to load or show consent form");
                                                    else
                                                        log.Log("status: " + EnumName(Consent::CurrentStatus()));
                                                    finish();
                                                }});
          }});
}

void Init(Callback<bool> done)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("Init");
    if (s_IsInited) {
        log.Stop("Already inited");
        return done(true);
    }
    s_IsFirst = !FileSaveUtil::Exists(FirstRunMarker, true);
    log.Log(s_IsFirst ? "isfirst: True" : "isfirst: False");
    if (s_IsFirst) {
        const Ref<SceneObject> marker = SceneObject::Create("ConsentFirstRunMarker");
        if (marker && marker->AddComponent<FirstRunMarkerWriter>()) {
            marker->KeepAcrossScenes();
            log.Log("created COMP");
        } else {
            log.Log("failed to create comp");
        }
    }

    // The first of the time-out and the answer is handled; the other finds it so.
    const auto handled = std::make_shared<bool>(false);
    StartOnApp(Co_TimeoutHandler(TimeOutSeconds, {Owner::Process(), [handled, done, &log] {
                                                      if (std::exchange(*handled, true))
                                                          return;
                                                      log.Error("The consent update timed out after 10 seconds.");
                                                      done(false);
                                                  }}));
    Consent::UpdateInformation(
        {Owner::Process(), [handled, done, &log](const std::optional<AdError>& error) {
             if (std::exchange(*handled, true))
                 return log.Log("The consent update answered after the time-out.");
             if (error) {
                 // This one message is kept out of the log, but the update still counts as failed.
                 if (!Strings::Contains(error->Message, "Failed to read publisher's account configuration"))
                     log.Warning(error->Message);
                 return done(false);
             }
             // Reached only by an answer that came in time and without an error. After a failure
             // or a time-out the flag stays false, so a later Init asks the service again.
             s_IsInited = true;
             done(true);
         }});
}

void LoadAndShowConsentFormIfRequired(FormDismissed onDismissed)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("LoadAndShowConsentFormIfRequired");
    if (CanRequestAds()) {
        log.Stop("true == canRequestAds");
        return onDismissed(std::nullopt);
    }
    const auto handled = std::make_shared<bool>(false);
    // The timer covers loading, not reading. A form that loads after 3 seconds sets the flag and
    // is shown; at 10 seconds the timer finds the flag set and returns, even if the form is still
    // open.
    StartOnApp(Co_TimeoutHandler(TimeOutSeconds, {Owner::Process(), [handled, onDismissed, &log] {
                                                      if (std::exchange(*handled, true))
                                                          return;
                                                      log.Error("Loading the consent form timed out after 10 seconds.");
                                                      // A time-out is passed on as no error, so
                                                      // RunConsentProc logs the consent status instead of
                                                      // its warning.
                                                      onDismissed(std::nullopt);
                                                  }}));
    Consent::LoadForm({Owner::Process(), [handled, onDismissed, &log](const std::optional<AdError>& error) {
                           if (std::exchange(*handled, true))
                               return log.Log("The consent form loaded after the time-out.");
                           if (error) {
                               log.Log("Failed to load the consent form: " + error->Message);
                               return onDismissed(error);
                           }
                           // The end of the form is reported without an error whatever the player
                           // chose; the outcome has to be read through CanRequestAds.
                           Consent::ShowForm({Owner::Process(), [onDismissed] { onDismissed(std::nullopt); }});
                       }});
}

bool CanRequestAds()
{
    if (!s_IsInited) {
        s_Log.Error("CanRequestAds", "The consent flow must be initialised first.");
        return false;
    }
    return Consent::CurrentStatus() == Consent::Status::NotRequired ||
           Consent::CurrentStatus() == Consent::Status::Obtained;
}

bool IsInited() { return s_IsInited; }

Routine Co_TimeoutHandler(float seconds, Action onTimeout)
{
    co_await Seconds(seconds);
    if (onTimeout)
        onTimeout();
}

} // namespace Orvanta::Ads::ConsentHelper
