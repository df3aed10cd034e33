#pragma once

#include "engine/ui/text.h"
#include "gameplay/core/vocabulary.h"

/// Counts down in minutes and seconds once it is set running, and stops at zero.
class CountdownTimer : public Component {
public:
    static void Declare(Declaration<CountdownTimer>& type);

    float timeRemaining = 10; ///< Seconds.
    bool timerIsRunning = false;
    Ref<Text> timeText;

    /// Runs on from the time that remains.
    void TrueTime() { timerIsRunning = true; }

private:
    void OnFirstFrame() override { timerIsRunning = false; }
    void OnFrame() override;
    void DisplayTime(float seconds) const;
};
