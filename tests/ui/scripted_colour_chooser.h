#pragma once

#include "ui/main/colour_chooser.h"

#include <deque>
#include <optional>

namespace tipor3::test {

// A colour chooser whose user confirms or cancels as scripted; an empty
// answer is a cancel.
class ScriptedColourChooser final : public ColourChooser {
public:
    std::deque<std::optional<QColor>> answers;
    std::deque<QColor> offered;

protected:
    std::optional<QColor> ask(QWidget *, const QColor &current) override
    {
        offered.push_back(current);
        std::optional<QColor> answer = answers.empty() ? std::nullopt : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
};

} // namespace tipor3::test
