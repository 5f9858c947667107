#pragma once

#include "ui/common/controls.h"

#include <QColor>

#include <optional>

class QWidget;

namespace tipor3 {

// CommonDialog1: opens the system's colour chooser and keeps the last colour
// the user confirmed, black until the first.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;

    // Opens the chooser modally over `parent`.  True when the user confirmed a
    // colour, which colour() then holds; a cancel leaves colour() as it was.
    bool showColour(QWidget *parent);

    QColor colour() const { return m_colour; }

protected:
    // Asks the user, starting from `current`; nothing when cancelled.
    virtual std::optional<QColor> ask(QWidget *parent, const QColor &current) = 0;

private:
    QColor m_colour = controls::colour(controls::kFirstChosenColour);
};

// The chooser the program uses: the system's colour dialog.
class DialogColourChooser final : public ColourChooser {
protected:
    std::optional<QColor> ask(QWidget *parent, const QColor &current) override;
};

} // namespace tipor3
