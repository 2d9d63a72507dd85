#include "themes/Theme.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
COLORREF FromColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}
} // namespace

CTheme::CTheme()
{
    Reset();
}

CTheme::~CTheme() = default;

void CTheme::Reset()
{
    const QPalette palette = QGuiApplication::palette();
    m_brBackground = QBrush(palette.color(QPalette::Button));
    m_brEdit = QBrush(palette.color(QPalette::Base));
    m_brListBox = QBrush(palette.color(QPalette::Base));
    m_crRichEditBk = FromColor(palette.color(QPalette::Base));
    m_crTitle = FromColor(palette.color(QPalette::WindowText));
    m_crSearchInfo = m_crTitle;
    m_crDatabaseInfo = m_crTitle;
    m_crThemeName = m_crTitle;
}
