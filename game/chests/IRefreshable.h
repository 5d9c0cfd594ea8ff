#pragma once

namespace Pelanor {

/// Something with a timer that its screen or station keeps up to date.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;

    virtual void RefreshValues() = 0;
};

} // namespace Pelanor
