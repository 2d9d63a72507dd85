// The main window's look: the theme list and its stepping, applying a theme
// to the window and its controls, the fades and dragging by the body.
#include "ui/MainDlg.h"

#include "base/Locations.h"
#include "base/Text.h"
#include "platform/WindowEffects.h"
#include "ui/ButtonST.h"
#include "ui/ThemeColours.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimerEvent>

#include <cstring>

void CMainDlg::BuildThemeList()
{
    m_nThemeCount = 0;
    m_nThemeIndex = 0;
    Text::SafeCopy(m_szThemes[0], "Aucun skin");
    m_themePaths = QStringList{QString()};
    m_nThemeCount = 1;
    // The theme files of the working folder, then those installed with the
    // program, each in the order its folder lists them (not sorted). A name
    // the list cannot hold whole (more than 31 characters, or characters
    // outside the program's code page) could be neither loaded nor saved
    // again: it is left out, and so is every file past the 31st.
    for (const QString& path : Locations::ThemeFiles()) {
        if (m_nThemeCount >= kThemeSlots)
            break;
        QByteArray bytes;
        if (!Text::ToCp1252Strict(QFileInfo(path).fileName(), bytes) || bytes.size() >= kThemeNameSize
            || bytes.contains('\0'))
            continue;
        Text::SafeCopy(m_szThemes[m_nThemeCount], bytes.constData());
        m_themePaths << path;
        ++m_nThemeCount;
    }
}

void CMainDlg::SelectSavedTheme()
{
    if (m_settings.m_szDefaultTheme[0] == '\0')
        return;
    // Byte for byte: a name that differs in case only is another theme.
    for (int i = 1; i < m_nThemeCount; ++i) {
        if (std::strcmp(m_szThemes[i], m_settings.m_szDefaultTheme) == 0) {
            ApplyTheme(i);
            return;
        }
    }
}

void CMainDlg::OnPreviousTheme()
{
    ApplyTheme(m_nThemeIndex > 0 ? (m_nThemeIndex - 1) % m_nThemeCount : m_nThemeCount - 1);
}

void CMainDlg::OnNextTheme()
{
    ApplyTheme((m_nThemeIndex + 1) % m_nThemeCount);
}

void CMainDlg::ApplyTheme(int index)
{
    if (index == m_nThemeIndex || index < 0 || index >= m_nThemeCount)
        return;
    m_nThemeIndex = index;

    // The label shows the name without its extension; only the lower-case
    // ".ini" is cut.
    char name[kThemeNameSize];
    Text::SafeCopy(name, m_szThemes[index]);
    if (char* extension = std::strstr(name, ".ini"))
        *extension = '\0';
    m_staticThemeName->setText(Text::FromCp1252(name));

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
