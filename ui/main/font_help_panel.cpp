#include "ui/main/font_help_panel.h"

#include "core/application_info.h"
#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"
#include "ui/common/units.h"

#include <QLabel>
#include <QPushButton>

namespace tipor3 {

FontHelpPanel::FontHelpPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("WHAT A..?"), parent)
{
    setObjectName(QStringLiteral("Frame4"));
    setGeometry(twipsRect(120, 720, 9375, 3735));
    setFont(fonts::display(20.25));

    auto *help = new QLabel(helpText(), this);
    help->setObjectName(QStringLiteral("Label5"));
    help->setGeometry(twipsRect(240, 600, 8775, 2895));
    help->setFont(fonts::arial(14.25, false, true));
    help->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    help->setWordWrap(true);
    help->setTextFormat(Qt::PlainText);

    m_testButton = new QPushButton(this);
    setGlyphCaption(m_testButton, u"Если на этой кнопке русский текст - вы все сделали правильно");
    m_testButton->setObjectName(QStringLiteral("Command43"));
    m_testButton->setGeometry(twipsRect(120, 3120, 9135, 495));
    m_testButton->setFont(fonts::display(12));

    connect(m_testButton, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

QString FontHelpPanel::helpText()
{
    return QStringLiteral(
               "What a...? Vy sprashivaete pochemu vy ne vidite russkih bukv? Vse ochen' prosto - vy ne "
               "ustanovili shrift!!! Kak  ego ustanovit'? Da ochen' prosto! Raspakujte soderzhimoe arkhiva - vy "
               "uvidite 2 faila - Tipor3.exe i font.ttf. Teper otkrojte Panel Upravlenia (Settings). Najdite "
               "papku \"Shrifty\" i skopirujte tuda font.ttf! Vse gotovo! Progy mozhno ne perezapuskat'. Udachi! "
               "Kak polzjovatsa progoj sm. Help - Proga. ")
        + QStringLiteral("%1 %2 - free on-screen Russian keyboard.")
              .arg(QString::fromUtf8(ApplicationInfo::title.data(), ApplicationInfo::title.size()))
              .arg(ApplicationInfo::major);
}

} // namespace tipor3
