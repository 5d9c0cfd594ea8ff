#include "tools/utilities/DevTesterManager.h"

#include "sdk/util/LogClassPrinter.h"

namespace Orvanta::Core::DevTester {

void DevTesterManager::Init(const Engine::Action& done)
{
    static LogClassPrinter printer("DevTester", "#ff5588");
    printer.GetFuncPrinter("Init").Begin("Partner project. Skip DevTesterManager");
    if (done)
        done();
}

} // namespace Orvanta::Core::DevTester
