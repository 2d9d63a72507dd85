// Reading the joke on show aloud, in French: "Écouter la blague" (Ctrl+L)
// starts the reading; the same command again, Escape in the view, another
// joke shown or the window closing stops it. A reading that fails says why,
// once, in a tooltip over the joke, and the command's tooltip keeps the
// reason until the next reading or the next joke.
#include "ui/MainDlg.h"

#include "base/Text.h"
#include "share/JokeReader.h"

#include <QAction>
#include <QTextEdit>
#include <QToolTip>

void CMainDlg::OnListen()
{
    if (!m_reader || !m_actListen->isEnabled())
        return;
    if (m_reader->Reading()) {
        m_reader->Stop();
        return;
    }
    m_reader->Read(Text::FromCp1252(m_szTitle), Text::FromCp1252(m_szShownJoke));
    // The command shows whether a reading goes on, whatever the click made
    // of its check mark.
    m_actListen->setChecked(m_reader->Reading());
}

void CMainDlg::StopReading()
{
    if (m_reader)
        m_reader->Stop();
}

void CMainDlg::ShowReadingFailure(const QString& reason)
{
    m_actListen->setToolTip(reason);
    QToolTip::showText(m_richJoke->mapToGlobal(QPoint(0, 0)), reason, m_richJoke);
}
