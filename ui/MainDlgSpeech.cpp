// Reading the joke on show aloud, in French: "Écouter la blague" (Ctrl+L)
// starts the reading; the same command again, Escape in the view, another
// joke shown or the window closing stops it.
#include "ui/MainDlg.h"

#include "base/Text.h"
#include "share/JokeReader.h"

#include <QAction>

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
