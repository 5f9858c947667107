#include "ui/main/font_help_panel.h"

#include "ui/common/application_text.h"
#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"
#include "ui/common/place.h"

#include <QLabel>
#include <QPushButton>

namespace tipor3 {

FontHelpPanel::FontHelpPanel(QWidget *parent)
    : QGroupBox(parent)
{
    place(this, controls::fontHelpPanel);

    auto *help = place(new QLabel(helpText(), this), controls::fontHelpLabel);
    help->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    help->setWordWrap(true);
    help->setTextFormat(Qt::PlainText);

    m_testButton = place(new QPushButton(this), controls::fontTestButton);

    connect(m_testButton, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

QString FontHelpPanel::helpText()
{
    return QString::fromLatin1(controls::kFontHelpText.data(), static_cast<qsizetype>(controls::kFontHelpText.size()))
        + QStringLiteral("%1 %2 - free on-screen Russian keyboard.")
              .arg(applicationText(ApplicationInfo::title))
              .arg(ApplicationInfo::major);
}

} // namespace tipor3
