#pragma once

#include "engine/core/Json.h"
#include "engine/platform/WebRequest.h"
#include "sdk/Prelude.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta {
namespace Core::GS {

/// Where the publisher's game server is. The texts are stored in base64.
class GSSettings : public Asset {
    ENGINE_TYPE(GSSettings, Asset)

public:
    /// An empty asset when the game ships none.
    static Ref<GSSettings> Instance();

    /// The base address with a closing slash, or empty.
    std::string GSU() const;
    std::string AI() const;
    std::string ISBKey() const;
    std::string ISMBKey() const;
    int Version() const { return _gsVersion; }
    /// Development builds that deploy to all would use the quality-assurance server.
    static bool IsQATarget();

private:
    std::string _gsDU, _gsQU, _gsLU;
    std::string _ai;
    std::string _isBKey, _isMBKey;
    int _gsVersion = 1;

    static inline Ref<GSSettings> _instance;
    static LogClassPrinter _logPrinter;
};

ENGINE_ENUM(EGSResultCode, Success = 200, RequestValidationFailed = 422, InternalServerError = 500,
            UnknowError = -2147483648);

struct GSResult {
    static GSResult ErrorResult(std::string message, EGSResultCode code);
    static GSResult FromJson(const Json& json);
    bool IsSuccess() const { return Code == EGSResultCode::Success; }
    std::string ToString() const;

    EGSResultCode Code = EGSResultCode::UnknowError;
    std::string Message;
    std::string ErrorMessage;
    std::string Detail;
    Json Data;
};

ENGINE_ENUM(EAType, I = 0, B = 1);

/// Asks the game server whether this player is banned. One per process.
class GSManager {
public:
    using ResultCallback = Callback<bool /*success*/, std::optional<GSResult>>;

    static GSManager& Instance();

    /// Answers through the SDK's routine host, at the latest when the request's time-out ends it. Any failure counts
    /// as good standing.
    void Init(Callback<bool /*success*/, bool /*banned*/, bool /*multiBanned*/> callback);
    /// Empty for a type without an address, or without a server.
    std::string GetFullU(EAType type);
    /// Success means a JSON object came back; neither the HTTP status nor the reply's code changes that.
    static Routine Co_CallA(std::string address, ResultCallback callback, WebHeaders headers = {});

private:
    GSManager() = default;

    static void OnCallA(const Callback<bool, bool, bool>& callback, bool success,
                        const std::optional<GSResult>& result);

    std::map<EAType, std::string> _fullUSet;
    static inline std::unique_ptr<GSManager> _instance;
    static LogClassPrinter _logPrinter;
};

} // namespace Core::GS

using Core::GS::EAType;
using Core::GS::EGSResultCode;
using Core::GS::GSManager;
using Core::GS::GSResult;
using Core::GS::GSSettings;

} // namespace Orvanta
