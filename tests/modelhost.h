// The exercise's front end without a window: the overlays, pressed as the
// buttons press them, a record that takes the concealed presses only once
// they are shown again, and a log of what the exercise asked for.
#pragma once

#include <buttons.h>
#include <exercise.h>
#include <press.h>

#include <cctype>
#include <vector>

class ModelHost final : public ExerciseHost {
public:
    TimingColumn column() const override { return history.columns().back(); }
    void press(std::size_t row) override
    {
        const PushButton& button = kPushButtons.at(row);
        const Pressed pressed = ::press(shown, button);
        if (concealed) {
            concealedPresses.push_back(pressed);
            log += char(std::tolower(button.key));
        } else {
            history.record(pressed.cause, pressed.levels);
            log += button.key;
        }
    }
    void conceal(const Concealment& concealment) override
    {
        concealed = concealment;
        log += '|';
    }
    void reveal() override
    {
        for (const Pressed& pressed : concealedPresses)
            history.record(pressed.cause, pressed.levels);
        concealedPresses.clear();
        if (concealed)
            log += '/';
        concealed.reset();
    }

    CircuitLevels levels() const { return TakeLevels(shown); }

    ShownFlags shown = InitialShown();
    TimingHistory history{kInitialLevels};
    std::optional<Concealment> concealed;
    std::vector<Pressed> concealedPresses;
    // The presses in view by key, '|' where the concealment began, the
    // concealed presses in lower case, '/' where it ended.
    std::string log;
};
