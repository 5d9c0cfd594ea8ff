#pragma once

#include "engine/core/Json.h"
#include "sdk/Prelude.h"
#include "sdk/statics/Parser.h"

namespace Orvanta::Statics {

/// Loads the built-in tables that text/statics/versions lists, in its order.
class Helper {
public:
    using LoadingListener = Callback<bool /*isSucceed*/>;

    explicit Helper(std::unique_ptr<IParser> parser) : _parser(std::move(parser)) {}

    static void Init(std::unique_ptr<IParser> parser);
    /// Calls back before it returns. It fails without `Init`.
    static void Load(const LoadingListener& callback = {});
    /// False when the version list is missing or is no JSON object.
    bool LoadFromResources();
    static bool LoadData(std::string_view fileName, int version, std::string& loadedString);

    static inline std::unique_ptr<Helper> singleton;

private:
    std::unique_ptr<IParser> _parser;

public:
    static inline Json staticVersionSet;
};

} // namespace Orvanta::Statics
