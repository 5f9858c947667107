#include "ui/main/colour_panel.h"

#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"
#include "ui/common/units.h"
#include "ui/main/colour_sample.h"

#include <QLabel>
#include <QPushButton>

namespace tipor3 {
namespace {
constexpr double kPoints = 20.25;
} // namespace

ColourPanel::ColourPanel(std::unique_ptr<ColourChooser> chooser, QWidget *parent)
    : QGroupBox(parent)
    , m_chooser(chooser ? std::move(chooser) : std::make_unique<DialogColourChooser>())
{
    setGlyphCaption(this, u"Настройка цвета");
    setObjectName(QStringLiteral("Frame3"));
    setGeometry(twipsRect(120, 720, 9375, 3735));
    setFont(fonts::display(kPoints));

    auto *current = new QLabel(this);
    setGlyphCaption(current, u"Текущий цвет:");
    current->setObjectName(QStringLiteral("Label4"));
    current->setGeometry(twipsRect(120, 480, 3495, 495));
    current->setFont(fonts::display(kPoints));

    m_sample = new ColourSample(this);
    m_sample->setObjectName(QStringLiteral("Shape1"));
    m_sample->setGeometry(twipsRect(360, 1080, 2175, 2055));
    // Until a colour is chosen the sample shows the theme's scroll-bar track colour.
    m_sample->setFillColour(palette().color(QPalette::Midlight));

    const auto makeButton = [this](const char *name, std::u16string_view caption, int top) {
        auto *button = new QPushButton(this);
        setGlyphCaption(button, caption);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(twipsRect(3720, top, 5295, 615));
        button->setFont(fonts::display(kPoints));
        return button;
    };
    m_change = makeButton("Command39", u"ИЗМЕНИТЬ", 1320);
    m_close = makeButton("Command42", u"ЗАКРЫТЬ", 2040);

    connect(m_change, &QPushButton::clicked, this, &ColourPanel::changeColour);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void ColourPanel::changeColour()
{
    // A cancelled chooser changes nothing.
    if (!m_chooser->showColour(window()))
        return;
    m_sample->setFillColour(m_chooser->colour());
    emit colourChosen(m_chooser->colour());
}

} // namespace tipor3
