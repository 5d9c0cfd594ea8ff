/*
 * Adds each frame's time to a running total and rewrites the label as minutes and seconds.
 */
#include "game/boot/levels/GameTimer.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "game/data/localization/LocalizationManager.h"

namespace Pelanor {

REGISTER(GameTimer, m_TimerText, TotalTime);

void GameTimer::Update()
{
    TotalTime += Time::Delta();
    const int seconds = Numbers::ToInt(TotalTime);
    const std::string label = LocalizationManager::Instance->CommonFields.TimeLabel.Get();
    // Hours are dropped: 125 seconds show as 02:05, and so do 3725, since the minutes wrap at 60.
    m_TimerText->SetText(fmt::format("{}: \n{:02}:{:02}", label, seconds / 60 % 60, seconds % 60));
}

} // namespace Pelanor
