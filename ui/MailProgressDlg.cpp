/*
 * Shows a busy dialog while a CJokeMailer sends the joke on a worker thread. Run copies the texts,
 * starts the thread and runs the dialog's event loop; the thread's finished signal closes the
 * dialog through accept, while "Annuler", Escape or the close box go through reject, which asks
 * the mailer to cancel. Run then waits for the thread to end before answering the outcome.
 */
#include "ui/MailProgressDlg.h"

#include "base/Text.h"
#include "ui/ThemeColours.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <memory>
#include <string>

CMailProgressDlg::CMailProgressDlg(Share::CJokeMailer& mailer, QWidget* parent)
    : QDialog(parent)
    , m_mailer(mailer)
{
    setWindowTitle(QStringLiteral("Envoi blague par mail"));
    setObjectName(QStringLiteral("IDD_MAIL_PROGRESS"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_staticText = new QLabel(QStringLiteral("Envoi en cours…\nServeur : %1 (port %2)")
                                  .arg(Text::FromCp1252(m_mailer.Server().c_str()))
                                  .arg(m_mailer.Port()),
                              this);
    // The server name is shown as typed, never read as rich text.
    m_staticText->setTextFormat(Qt::PlainText);
    m_staticText->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 0); // busy: no end known
    m_progress->setTextVisible(false);
    m_btnCancel = new QPushButton(QStringLiteral("Annuler"), this);
    m_btnCancel->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_staticText);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    setMinimumWidth(320);
    // A busy cursor over the dialog, but the normal arrow over the one control the user can still
    // use.
    setCursor(Qt::BusyCursor);
    m_btnCancel->setCursor(Qt::ArrowCursor);
    connect(m_btnCancel, &QPushButton::clicked, this, &CMailProgressDlg::reject);
}

CMailProgressDlg::~CMailProgressDlg() = default;

void CMailProgressDlg::SetTheme(const CTheme* theme)
{
    ThemeColours::Apply(this, theme);
}

void CMailProgressDlg::reject()
{
    // A second reject, such as Escape followed by the close box, does not call Cancel again.
    if (!m_cancelled) {
        m_cancelled = true;
        m_mailer.Cancel();
    }
    QDialog::reject();
}

Share::CJokeMailer::Outcome CMailProgressDlg::Run(const char* subject, const char* title, const char* joke)
{
    // The thread reads these copies, not the caller's pointers; a null pointer becomes an empty
    // text.
    const std::string subjectCopy = subject ? subject : "";
    const std::string titleCopy = title ? title : "";
    const std::string jokeCopy = joke ? joke : "";
    auto outcome = Share::CJokeMailer::Outcome::Failed;
    // The lambda captures outcome and the copies by reference; each of them lives until after
    // thread->wait() below.
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        outcome = m_mailer.Send(subjectCopy.c_str(), titleCopy.c_str(), jokeCopy.c_str());
    }));
    // Emitted on the worker thread and delivered on the dialog's thread; when reject has already
    // hidden the dialog, nothing is accepted.
    connect(thread.get(), &QThread::finished, this, [this] {
        if (isVisible())
            accept();
    });
    thread->start();
    exec();
    // After "Annuler" the session ends within moments (a name being
    // resolved cannot be interrupted): the window goes on meanwhile.
    if (!thread->isFinished()) {
        QEventLoop wait;
        connect(thread.get(), &QThread::finished, &wait, &QEventLoop::quit);
        // Checked again after connecting: a thread that ended before the connection existed would
        // never send quit, and wait.exec() would not return.
        if (!thread->isFinished())
            wait.exec();
    }
    // Joins the thread before outcome is read and before the unique_ptr destroys the QThread.
    thread->wait();
    // A mail that went before "Annuler" took effect is reported as sent.
    if (m_cancelled && outcome != Share::CJokeMailer::Outcome::Sent)
        return Share::CJokeMailer::Outcome::Cancelled;
    return outcome;
}
