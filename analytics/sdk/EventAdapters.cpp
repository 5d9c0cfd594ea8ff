#include "analytics/sdk/EventAdapters.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/AttributionEventHelper.h"
#include "analytics/sdk/SuiteEventHelper.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/analytics/AnalyticsServices.h"

namespace Orvanta {
namespace {

using namespace Services;

LogClassPrinter s_AdLog("AnalyticsV3.AdEvent.Adapter", AnalyticsManager::LogColor);

/// What a service calls each of the first three ad kinds; empty where it takes none.
std::string_view NameFor(EAdType adType, std::array<std::string_view, 3> names, std::string_view function)
{
    const int index = static_cast<int>(adType);
    if (InRange(names, index) && !names[index].empty())
        return names[index];
    s_AdLog.GetFuncPrinter(function).Stop(fmt::format("Unsupported ad type. adType: {}", EnumName(adType)));
    return {};
}

class EventAdapter_Attribution final : public IBaseEventAdapter {
    void RevenuePaid(const AdRevenuePaidInfo& info) override { AttributionEventHelper::AdRevenuePaid(info); }
    void StageEnd(int stage, bool isSuccess, int) override { AttributionEventHelper::StageEnd(stage, isSuccess); }
    void UserLevelStart(int level) override { AttributionEventHelper::UserLevelStart(level); }
};

class EventAdapter_TestGroupService final : public IBaseEventAdapter {
    static constexpr std::array<std::string_view, 3> _eventNameSet{"", "ad_is", "ad_rv"};
    static constexpr std::array<std::string_view, 3> _serviceAdTypeSet{"banner", "interstitial", "reward"};

    void CallAd(EAdType adType, const std::string& placement) override
    {
        if (const std::string_view name = NameFor(adType, _eventNameSet, "CallAd"); !name.empty())
            TestGroups::CustomEvent(name, {{"action", "call"}, {"placement", placement}});
    }

    void RevenuePaid(const AdRevenuePaidInfo& info) override
    {
        const std::string_view type = NameFor(info.AdType, _serviceAdTypeSet, "RevenuePaid");
        if (type.empty())
            return;
        TestGroups::AdRevenue(type, info.NetworkName, info.AdUnitId, info.Placement, info.Revenue);
        if (info.AdType == EAdType::Banner)
            return;
        TestGroups::CustomEvent(_eventNameSet[static_cast<int>(info.AdType)],
                                {{"action", "revenue"},
                                 {"unit_id", info.AdUnitId},
                                 {"placement", info.Placement},
                                 {"network_name", info.NetworkName},
                                 {"network_placement", info.NetworkPlacement},
                                 {"revenue", Numbers::ToString(info.Revenue)}});
    }

    void Purchase(const PaymentPurchaseInfo& info) override
    {
        TestGroups::InAppPurchase("Android", info.CurrencyCode, info.Price(), info.ProductId, info.ProductCategory);
    }

    void VerbosePurchase(const PaymentPurchaseInfo& info) override
    {
        SendWithExtras("verbose_purchase", {{"platform", "Android"},
                                            {"currency", info.CurrencyCode},
                                            {"price", Numbers::ToString(info.Price())},
                                            {"productId", info.ProductId},
                                            {"productCategory", info.ProductCategory}});
    }

    void Meaningful(const std::string& eventName, const AnalyticsParamSet& parameters) override
    {
        SendWithExtras(eventName, parameters.CopiedTo<TextValues>());
    }

    void Verbose(const std::string& eventName, const AnalyticsParamSet& parameters) override
    {
        const AnalyticsManager& hub = AnalyticsManager::Instance();
        AnalyticsParamSet withStatus = parameters;
        withStatus.StringParamList.Add("ab_status", hub.IsOnABTest ? "on" : "off");
        withStatus.StringParamList.Add("ab_config", hub.ABTestConfig);
        Meaningful(eventName, withStatus);
    }

    void Funnel(const std::string& category, const std::string& action, const std::string& eventLog) override
    {
        TestGroups::CustomEvent(fmt::format("{}_{}_{}", category, eventLog, action));
    }

    void StageEnd(int stage, bool isSuccess, int score) override
    {
        TestGroups::ProgressionEvent(isSuccess, "stage", std::to_string(stage), std::to_string(score));
    }

    static void SendWithExtras(std::string_view eventName, TextValues parameters)
    {
        for (const auto& [name, value] : AnalyticsManager::Instance().ExtraParameters())
            parameters[name] = value;
        TestGroups::CustomEvent(eventName, parameters);
    }
};

class EventAdapter_DesignService final : public IBaseEventAdapter {
    void RevenuePaid(const AdRevenuePaidInfo& info) override
    {
        const std::string_view type = NameFor(info.AdType, {"banner", "interstitial", "reward_video"}, "RevenuePaid");
        if (!type.empty())
            DesignEvents::NewDesignEvent(fmt::format("AdsInvImp:{}:{}:{}", type, info.AdUnitId, info.NetworkName));
    }

    void Purchase(const PaymentPurchaseInfo& info) override
    {
        DesignEvents::NewBusinessEvent(info.CurrencyCode, info.PriceAmountIncrease100Times, info.ProductName,
                                       info.ProductId, info.ProductCategory);
    }

    void Meaningful(const std::string& eventName, const AnalyticsParamSet& parameters) override
    {
        DesignEvents::NewDesignEvent(eventName, std::nullopt, parameters.CopiedTo<Json>());
    }

    void Funnel(const std::string& category, const std::string& action, const std::string& eventLog) override
    {
        DesignEvents::NewDesignEvent(fmt::format("{}:{}:{}", category, eventLog, action));
    }

    void StageEnd(int stage, bool isSuccess, int score) override
    {
        DesignEvents::NewProgressionEvent(isSuccess ? ProgressionStatus::Complete : ProgressionStatus::Fail,
                                          std::to_string(stage), {}, {}, score);
    }
};

class EventAdapter_Suite final : public IBaseEventAdapter {
    void CallAd(EAdType adType, const std::string& placement) override
    {
        SuiteEventHelper::SendAdEvent(adType, placement, "call");
    }
    void RevenuePaid(const AdRevenuePaidInfo& info) override { SuiteEventHelper::AdRevenuePaid(info); }
    void Purchase(const PaymentPurchaseInfo& info) override { SuiteEventHelper::Purchase(info); }
    void VerbosePurchase(const PaymentPurchaseInfo& info) override { SuiteEventHelper::VerbosePurchase(info); }
    void StageEnd(int stage, bool isSuccess, int score) override
    {
        SuiteEventHelper::EndStage(stage, isSuccess, score);
    }

    void Meaningful(const std::string& eventName, const AnalyticsParamSet& parameters) override
    {
        SuiteEventHelper::MeaningfulEvent(eventName, parameters);
    }
};

} // namespace

IBaseEventAdapter& EventAdapter(AnalyticsService service)
{
    static EventAdapter_Attribution attribution;
    static EventAdapter_TestGroupService testGroups;
    static EventAdapter_DesignService design;
    static EventAdapter_Suite suite;
    switch (service) {
    case AnalyticsService::Attribution: return attribution;
    case AnalyticsService::TestGroups: return testGroups;
    case AnalyticsService::DesignEvents: return design;
    case AnalyticsService::Suite: break;
    }
    return suite;
}

} // namespace Orvanta
