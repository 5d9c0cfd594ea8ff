/*
 * Does no tester setup: Init logs that the manager is skipped, then calls the callback if one was
 * given.
 */
#include "tools/utilities/DevTesterManager.h"

namespace Orvanta::Core::DevTester {

LogClassPrinter DevTesterManager::_logPrinter("DevTester", "#ff5588");

void DevTesterManager::Init(const Engine::Action& done)
{
    const FuncLogPrinter& init = _logPrinter.GetFuncPrinter("Init");
    init.Begin();
    init.Log("Partner project. Skip DevTesterManager");
    if (done)
        done();
}

} // namespace Orvanta::Core::DevTester
