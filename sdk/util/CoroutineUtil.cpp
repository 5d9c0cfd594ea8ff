/*
 * Builds both waits on Until; the timed one fixes its end once and compares the scaled clock with
 * it.
 */
#include "sdk/util/CoroutineUtil.h"

namespace Orvanta::Util::CoroutineUtil {

Routine WaitForSeconds(double sec)
{
    const double end = Time::Exact(TimeMode::Scaled) + sec;
    co_await Until([end] { return Time::Exact(TimeMode::Scaled) >= end; });
}

Routine WaitUntil(std::function<bool()> predicate)
{
    if (predicate)
        co_await Until(predicate);
}

} // namespace Orvanta::Util::CoroutineUtil
