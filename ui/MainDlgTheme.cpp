// The main window's look: the theme list and its stepping, applying a theme
// to the window and its controls, the fades and dragging by the body.
#include "ui/MainDlg.h"

#include "base/Locations.h"
#include "base/Text.h"
#include "platform/WindowEffects.h"
#include "themes/ThemeList.h"
#include "ui/ButtonST.h"
#include "ui/ThemeColours.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimerEvent>

void CMainDlg::BuildThemeList()
{
    m_nThemeIndex = 0;
    // The theme files of the working folder, then those installed with the
    // program, each in the order its folder lists them (not sorted).
    m_nThemeCount = ThemeList::Build(Locations::ThemeFiles(), m_szThemes, m_themePaths);
}

void CMainDlg::SelectSavedTheme()
{
    const int saved = ThemeList::FindSaved(m_szThemes, m_nThemeCount, m_settings.m_szDefaultTheme);
    if (saved > 0)
        ApplyTheme(saved);
}

void CMainDlg::OnPreviousTheme()
{
    ApplyTheme(ThemeList::Previous(m_nThemeIndex, m_nThemeCount));
}

void CMainDlg::OnNextTheme()
{
    ApplyTheme(ThemeList::Next(m_nThemeIndex, m_nThemeCount));
}

void CMainDlg::ApplyTheme(int index)
{
    if (index == m_nThemeIndex || index < 0 || index >= m_nThemeCount)
        return;
    m_nThemeIndex = index;

    m_staticThemeName->setText(ThemeList::Label(m_szThemes[index]));

    if (index == 0) {
        m_theme.Load(nullptr);
    } else {
        m_theme.Load(Text::ToCp1252(m_themePaths[index]).constData());
    }

    ApplyControlColours();
    update();

    // Each icon button takes a fresh look at the new background behind it.
    for (CButtonST* button : {m_btnPrefs, m_btnMail, m_btnClipboard, m_btnWeb, m_btnInfo, m_btnFavourite,
                              m_btnPrevTheme, m_btnNextTheme})
        button->EnableTransparentBackground(true);
}

void CMainDlg::ApplyControlColours()
{
    // The background, edit fields, lists and the texts on the background.
    ThemeColours::Apply(this, &m_theme);

    // The four labels in the theme's colours.
    const QColor behind = Theme::AverageColour(m_theme.m_brBackground);
    const struct {
        QLabel* label;
        COLORREF colour;
    } labels[] = {
        {m_staticTitle, m_theme.m_crTitle},
        {m_staticSearchInfo, m_theme.m_crSearchInfo},
        {m_staticBaseInfo, m_theme.m_crDatabaseInfo},
        {m_staticThemeName, m_theme.m_crThemeName},
    };
    for (const auto& entry : labels)
        ThemeColours::SetTextColour(entry.label, ToQColor(entry.colour), behind, m_theme.ContrastTarget());

    // The joke view takes its colour explicitly, whatever the desktop's is.
    ThemeColours::SetField(m_richJoke, QBrush(ToQColor(m_theme.m_crRichEditBk)), m_theme.m_bRichEditGiven, m_theme);
    // The marks on show take the colour that reads on the new view.
    RecolourMarks();
}

int CMainDlg::SetLayeredAttributes(QWidget* window, COLORREF /*colourKey*/, int alpha, unsigned flags)
{
    if (!m_hUser32)
        return 1;
    if (!(flags & LWA_ALPHA))
        return 1; // nothing but the alpha is ever asked for
    return Platform::WindowOpacity()(window, alpha & 0xFF);
}

void CMainDlg::OnTimer(int id)
{
    if (!m_bFadeIn || id != kFadeTimer)
        return;
    // The 101 steps at once, with nothing handled in between.
    for (int k = 0; k <= 100; ++k)
        SetLayeredAttributes(this, 0, 255 * k / 100, LWA_ALPHA);
    m_bFadeIn = false;
    m_fadeTimer.stop();
}

void CMainDlg::FadeOut()
{
    for (int k = 100; k >= 0; --k)
        SetLayeredAttributes(this, 0, 255 * k / 100, LWA_ALPHA);
}

void CMainDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_fadeTimer.timerId())
        OnTimer(kFadeTimer);
    QDialog::timerEvent(event);
}

void CMainDlg::OnLButtonDown(Qt::KeyboardModifiers /*flags*/, const QPoint& /*point*/)
{
    m_bDragging = true;
    // The window manager moves the window while the button is held; the
    // release then goes to it, not to the window, so the flag stays set.
    Platform::SystemMove()(this);
}

void CMainDlg::OnLButtonUp(Qt::KeyboardModifiers /*flags*/, const QPoint& /*point*/)
{
    m_bDragging = false;
}

void CMainDlg::mousePressEvent(QMouseEvent* event)
{
    // Only presses that no control took reach the window itself (texts take
    // none, so they drag the window too).
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->modifiers(), event->position().toPoint());
    QDialog::mousePressEvent(event);
}

void CMainDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->modifiers(), event->position().toPoint());
    QDialog::mouseReleaseEvent(event);
}
