#pragma once

#include "sdk/Prelude.h"

#include <mutex>

namespace Orvanta::Util::CountryUtil {

/// A lasting scene object for static code to work with.
class BehaviourHelper : public Component {
    ENGINE_TYPE(BehaviourHelper, Component)

public:
    /// Found or created on first use; none once the application is quitting.
    static Ref<BehaviourHelper> Instance();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override { _applicationIsQuitting = true; }

    static inline Ref<BehaviourHelper> _instance;
    static inline std::mutex _lock;
    static inline bool _applicationIsQuitting = false;
};

} // namespace Orvanta::Util::CountryUtil

namespace Orvanta {
namespace CountryUtil = Util::CountryUtil;
} // namespace Orvanta
