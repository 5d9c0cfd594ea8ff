#pragma once

#include "analytics/sdk/AnalyticsParams.h"

/// Builds the analytics suite's events and user properties. Events leave through a queue, five a second of game time.
namespace Orvanta::SuiteEventHelper {

/// Only the first call does anything.
void InitUserProperties();
void SetUserProperties();
void SetDefaultParameter();

void AdRevenuePaid(const AdRevenuePaidInfo& info);
void SendAdEvent(EAdType adType, const std::string& placement, const std::string& action,
                 const AnalyticsStringParamList& extra = {});
void Purchase(const PaymentPurchaseInfo& info);
void VerbosePurchase(const PaymentPurchaseInfo& info);
void MeaningfulEvent(const std::string& eventName, const AnalyticsParamSet& parameters);
void EndStage(int stage, bool isSuccess, int score);

/// Whether no ad of that kind was called since installation.
bool IsFirst(EAdType adType);
void ChangeToNotFirst(EAdType adType);

} // namespace Orvanta::SuiteEventHelper
