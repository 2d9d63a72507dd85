// "Envoi en cours…": shown while the joke goes to the mail server, the send
// itself running on a thread of its own so that the window repaints and
// answers. "Annuler" (or Escape, or the close box) ends the session at once.
#pragma once

#include "share/JokeMail.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class CTheme;

class CMailProgressDlg : public QDialog {
    Q_OBJECT
public:
    // Drives `mailer` (prepared, not owned); over `parent` while it runs.
    CMailProgressDlg(Share::CJokeMailer& mailer, QWidget* parent);
    ~CMailProgressDlg() override;

    void SetTheme(const CTheme* theme);
    // Sends the mail off this thread and waits for its end, showing the
    // dialog meanwhile; answers the outcome (Cancelled when the user ended
    // it). The texts are copied before the send starts.
    Share::CJokeMailer::Outcome Run(const char* subject, const char* title, const char* joke);

    QLabel* m_staticText = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_btnCancel = nullptr;

protected:
    void reject() override;

private:
    Share::CJokeMailer& m_mailer;
    bool m_cancelled = false;
};
