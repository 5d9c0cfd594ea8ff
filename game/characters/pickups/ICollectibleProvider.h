#pragma once

#include <string>

namespace Pelanor {

/// Whatever drops pickups. Its name keys its pity counters and the cargo's tally.
class ICollectibleProvider {
public:
    virtual ~ICollectibleProvider() = default;
    virtual std::string CollectibleProviderName() const = 0;
};

} // namespace Pelanor
