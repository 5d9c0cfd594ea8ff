/*
 * Measures the frame rate from the real time between updates and keeps the figures in
 * FrameHelper's static members. Start sizes the averaging window. Update refreshes the rate and
 * its extremes, then has Average work on that new rate before the line is printed.
 */
#include "sdk/util/FrameHelper.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"

namespace Orvanta::Util {
namespace {

std::string Tenths(float value) { return Numbers::ToString(Numbers::Round(value, 1)); }

} // namespace

REGISTER(FrameHelper::_Comp);

void FrameHelper::Clear()
{
    FPS = 0;
    MaxFPS = 0;
    MinFPS = 300;
}

void FrameHelper::_Comp::Start()
{
    _comp = this;
    _prevRealtimeSinceStartup = Time::Real();
    _useAvg = FrameHelper::_useAvg && _avgCount > 0;
    if (_useAvg)
        _avgFpsList.assign(_avgCount, 0);
}

void FrameHelper::_Comp::Update()
{
    _temp = static_cast<float>(Time::Real() - _prevRealtimeSinceStartup);
    _prevRealtimeSinceStartup = Time::Real();
    // A frame that took no time has no rate; counting it would make the maximum infinite.
    if (_temp <= 0)
        return;

    FPS = 1 / _temp;
    MaxFPS = std::max(MaxFPS, FPS);
    MinFPS = std::min(MinFPS, FPS);
    if (FrameHelper::_useAvg && !_avgFpsList.empty())
        Average();
    if (_printer)
        _printer->SetLog(Visible ? Line() : "");
}

void FrameHelper::_Comp::Average()
{
    // The new rate takes the oldest one's slot: with 60, 30, 60 summing to 150, a 90 over the
    // first 60 gives 180 and an average of 60.
    _sumFps += FPS - std::exchange(_avgFpsList[_avgIndex], FPS);
    AvgFPS = _sumFps / static_cast<float>(_avgFpsList.size());
    _avgIndex = (_avgIndex + 1) % Count(_avgFpsList);

    // Back at slot 0, the window holds none of its starting zeros any more, so the extremes from
    // the warm-up are dropped.
    if (_avgIndex == 0 && !ValidAvgFPS) {
        Clear();
        ValidAvgFPS = true;
        OldAvgFPS = AvgFPS;
    }
    if (ValidAvgFPS && std::abs(AvgFPS - OldAvgFPS) >= 1) {
        OldAvgFPS = AvgFPS;
        OnChangeFrameAction.Raise(AvgFPS);
    }
}

std::string FrameHelper::_Comp::Line() const
{
    return fmt::format("MIN: {},  MAX: {},  {}: {}", Tenths(MinFPS), Tenths(MaxFPS), _useAvg ? "AVG" : "FPS",
                       Tenths(_useAvg ? AvgFPS : FPS));
}

} // namespace Orvanta::Util
