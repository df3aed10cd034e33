/*
 * Takes the frame time off the remaining time while running, and shows the rest as minutes and
 * seconds. TrueTime starts it; the first running frame that finds no time left logs a message and
 * stops it.
 */
#include "gameplay/features/countdown_timer.h"

#include "engine/content/declaration.h"
#include "engine/scene/log.h"
#include "gameplay/core/number_format.h"

#include <cmath>

using VORDANE::Trellwick::FormatNumber;

void CountdownTimer::Declare(Declaration<CountdownTimer>& type)
{
    type.Setting("timeRemaining", &CountdownTimer::timeRemaining).Tooltip("Seconds.");
    type.Setting("timerIsRunning", &CountdownTimer::timerIsRunning);
    type.Setting("timeText", &CountdownTimer::timeText).Required();
    type.Call("TrueTime", &CountdownTimer::TrueTime);
}
REGISTER_TYPE(CountdownTimer);

void CountdownTimer::OnFrame()
{
    if (!timerIsRunning)
        return;
    if (timeRemaining > 0) {
        timeRemaining -= Time::deltaTime();
        // The last subtraction can go below zero. DisplayTime shows that as zero, and the next
        // frame sets the field itself to 0.
        DisplayTime(timeRemaining);
        return;
    }
    LogInfo("Հետհաշվարկն ավարտվեց!");
    timeRemaining = 0;
    timerIsRunning = false;
}

void CountdownTimer::DisplayTime(float seconds) const
{
    seconds = std::max(seconds, 0.0f);
    // Both parts round down: 125.7 seconds gives 2 and 5, shown as 02:05.
    const auto minutes = static_cast<int>(std::floor(seconds / 60));
    const auto rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    timeText->text = FormatNumber(minutes, "00") + ":" + FormatNumber(rest, "00");
}
