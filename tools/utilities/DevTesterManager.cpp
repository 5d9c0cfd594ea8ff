#include "tools/utilities/DevTesterManager.h"

#include "sdk/util/LogClassPrinter.h"

namespace Orvanta::Core::DevTester {

void DevTesterManager::Init(const Engine::Action& done)
{
    static LogClassPrinter printer("DevTester", "#ff5588");
    const FuncLogPrinter& init = printer.GetFuncPrinter("Init");
    init.Begin();
    init.Log("Partner project. Skip DevTesterManager");
    if (done)
        done();
}

} // namespace Orvanta::Core::DevTester
