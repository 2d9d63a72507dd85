// Sending the joke on show by mail: the mail dialog on its own (template,
// tab order, Enter, Escape, initialisation, what "Envoyer" keeps), then the
// "Mail" button against a real SMTP server (aiosmtpd) and against scripted
// faulty ones.
#include "base/Cp1252Literal.h"
#include "tests/ui/MainWindowFixture.h"
#include "tests/share/SmtpServers.h"

#include "BuildConfig.h"
#include "base/Text.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"
#include "share/SmtpSession.h"
#include "themes/Theme.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/MailDlg.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <cstring>
#include <memory>
#include <netdb.h>

namespace {

// ---- the dialog on its own ----------------------------------------------

struct MailDialog {
    // Declared first, so the folder exists before the dialog is built.
    TempWorkDir dir;
    BoxRecorder boxes;
    CSettings settings;
    // Declared after settings and so destroyed before it. This matters because the dialog holds a
    // pointer to settings.
    std::unique_ptr<CMailDlg> dlg;

    // The defaults are CP1252 byte strings, copied into the settings' fixed char arrays by
    // SafeCopy.
    explicit MailDialog(const char* pseudo = QL_CP1252("Zoé"), const char* sender = "zoe@example.org",
                        const char* server = "smtp.example.org", const char* recipient = "ami@example.org")
    {
        Text::SafeCopy(settings.m_szPseudo, pseudo);
        Text::SafeCopy(settings.m_szEmailSender, sender);
        Text::SafeCopy(settings.m_szSmtpServer, server);
        Text::SafeCopy(settings.m_szEmailLastRecipient, recipient);
        // The dialog works on the settings through a pointer. The title is set before
        // OnInitDialog, which fills the controls.
        dlg = std::make_unique<CMailDlg>(&settings);
        dlg->SetJokeTitle(QL_CP1252("L’œuf et la poule"));
        dlg->OnInitDialog();
        ShowActive(dlg.get());
    }
    // The cast is unchecked; the caller must name the widget type the control really has.
    template <typename T = QWidget>
    T* Item(int id)
    {
        return static_cast<T*>(dlg->GetDlgItem(id));
    }
    QLineEdit* Edit(int id) { return Item<QLineEdit>(id); }
    QPlainTextEdit* Recipient() { return Item<QPlainTextEdit>(IDC_MAIL_RECIPIENT); }
};

// Joins the four mail fields with '|', so a single comparison shows whether any of them changed.
QByteArray MailSettings(const CSettings& s)
{
    return QByteArray(s.m_szPseudo) + '|' + s.m_szEmailSender + '|' + s.m_szSmtpServer + '|'
        + s.m_szEmailLastRecipient;
}

// ---- the main window and its servers ------------------------------------

const QString kTitle = QStringLiteral("Zoé et l’œuf");
// A line holding only a dot, a line beginning with one, accents, ’, œ, …
// and €, with both kinds of line break.
const QString kText = QStringLiteral("Première ligne à l’école.\r\n.\r\n.Un point devant\nL’œuvre… pour 5 €.\nFin.");
// The footer carries QL_WEB_URL. In quoted-printable form any '=' in it becomes "=3D", as
// dataOnTheWire expects.
const QString kFooter = QStringLiteral("Blague envoyée à partir de QuolibracLite v1.0\n" QL_WEB_URL "\n");

Collection Jokes()
{
    Collection jokes;
    // One joke, id 1, in the category "divers". kText gives the body its dot lines, accents and
    // mixed line breaks.
    jokes.Add(1, kTitle, kText, {QStringLiteral("divers")});
    return jokes;
}

// Builds an [Email] section with CRLF lines and converts it to CP1252, the encoding the program
// reads back.
QByteArray Ini(const QString& sender, const QString& server, const QString& recipient,
               const QString& pseudo = QStringLiteral("Zoé"))
{
    return Text::ToCp1252(QStringLiteral("[Email]\r\nPseudo=%1\r\nEmailSender=%2\r\nSmtpServer=%3\r\n"
                                         "EmailLastRecipient=%4\r\n")
                              .arg(pseudo, sender, server, recipient));
}

// The main window on the joke, its mail going to `port`.
struct MailWindow {
    MainWindow w;
    explicit MailWindow(quint16 port, const QByteArray& ini)
        : w(Jokes(), ini)
    {
        // Sends the mail to the test's local port instead of the default SMTP port.
        w.dlg.m_nSmtpPort = port;
        // The category is chosen and the title selected so that the "Mail" button has a joke to
        // send.
        w.ChooseCategory(QStringLiteral("divers"));
        w.Select(kTitle);
    }
    // Clicks "Mail"; `edit` runs on the dialog once it is up, then
    // "Envoyer" is clicked unless `edit` closed it. Answers whether the
    // dialog came up.
    bool Mail(const std::function<void(CMailDlg*)>& edit = {}, bool send = true)
    {
        QString title;
        // True only if a dialog came up and it had the mail dialog's title.
        return MailThroughDialog(w, edit, send, &title) && title == QStringLiteral("Envoi blague par mail");
    }
};

// Turns a JSON array of strings into a list; a value that is not an array gives an empty list.
QStringList Strings(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& v : value.toArray())
        out << v.toString();
    return out;
}

} // namespace

class TestMail : public QObject {
    Q_OBJECT
private slots:
    // The dialog
    void templateAndTexts();
    void tabOrder();
    void initialisation_data();
    void initialisation();
    void enterSends_data();
    void enterSends();
    void escapeAndCloseCancel_data();
    void escapeAndCloseCancel();
    void okKeepsWholeFields();
    void lineBreaksFolded();

    // Against a real server
    void sendsToRealServer();
    void cancelSendsNothing_data();
    void cancelSendsNothing();
    void valuesReachSettingsFile();
    void dataOnTheWire();

    // Against faulty servers
    void faultyServers_data();
    void faultyServers();
};

void TestMail::templateAndTexts()
{
    MailDialog d;
    QCOMPARE(d.dlg->windowTitle(), QStringLiteral("Envoi blague par mail"));
    QCOMPARE(d.dlg->objectName(), QStringLiteral("IDD_MAIL"));
    const Dialog::Units units(d.dlg->font());
    // The size is given in dialog units and converted with the dialog's font: 252 × 213 units.
    QCOMPARE(d.dlg->size(), units.Size(252, 213));
    QVERIFY(d.dlg->isModal());
    // No theme until SetTheme; afterwards the dialog keeps the pointer it was given.
    QCOMPARE(d.dlg->m_pTheme, nullptr);
    CTheme theme;
    d.dlg->SetTheme(&theme);
    QCOMPARE(d.dlg->m_pTheme, &theme);

    struct Label {
        QString text;
        QRect rect;
    };
    const QList<Label> labels = {
        {QStringLiteral("Envoyer la blague"), units.Rect(37, 17, 58, 8)},
        {QStringLiteral("En tant que"), units.Rect(57, 41, 38, 8)},
        {QStringLiteral("En utilisant le serveur smtp"), units.Rect(7, 68, 88, 8)},
        {QStringLiteral("Vers"), units.Rect(80, 95, 15, 8)},
        {QStringLiteral("Objet"), units.Rect(77, 151, 18, 8)},
    };
    // Every QLabel with the text must have the given geometry and take no focus. If none matches,
    // the failure names the missing text.
    for (const Label& label : labels) {
        bool found = false;
        for (QLabel* l : d.dlg->findChildren<QLabel*>())
            if (l->text() == label.text) {
                found = true;
                QCOMPARE(l->geometry(), label.rect);
                QCOMPARE(l->focusPolicy(), Qt::NoFocus);
            }
        QVERIFY2(found, qPrintable(label.text));
    }
    // The title label shows the joke's title in place of "Titre blague".
    QCOMPARE(d.Item<QLabel>(IDC_MAIL_JOKE_TITLE)->text(), QStringLiteral("L’œuf et la poule"));
    QCOMPARE(d.Item(IDC_MAIL_JOKE_TITLE)->geometry(), units.Rect(105, 17, 140, 8));
    QCOMPARE(d.Edit(IDC_MAIL_SENDER)->geometry(), units.Rect(105, 38, 140, 14));
    QCOMPARE(d.Edit(IDC_MAIL_SMTP_SERVER)->geometry(), units.Rect(105, 65, 140, 14));
    QCOMPARE(d.Recipient()->geometry(), units.Rect(105, 92, 140, 44));
    // With NoWrap, a long address stays on one visible line, so line breaks come only from typing.
    QCOMPARE(d.Recipient()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(d.Edit(IDC_MAIL_SUBJECT)->geometry(), units.Rect(105, 149, 140, 14));
    auto* send = d.Item<QPushButton>(IDOK);
    auto* cancel = d.Item<QPushButton>(IDCANCEL);
    QCOMPARE(send->text(), QStringLiteral("Envoyer"));
    // As the default button, "Envoyer" is what Enter triggers in any field (enterSends).
    QVERIFY(send->isDefault());
    QCOMPARE(send->geometry(), units.Rect(125, 192, 50, 14));
    QCOMPARE(cancel->text(), QStringLiteral("Annuler"));
    QVERIFY(!cancel->isDefault());
    QCOMPARE(cancel->geometry(), units.Rect(195, 192, 50, 14));
    // The members are bound to their controls.
    QCOMPARE(static_cast<QWidget*>(d.dlg->m_editSubject), d.Item(IDC_MAIL_SUBJECT));
    QCOMPARE(static_cast<QWidget*>(d.dlg->m_btnSend), d.Item(IDOK));
    QCOMPARE(static_cast<QWidget*>(d.dlg->m_editSmtpServer), d.Item(IDC_MAIL_SMTP_SERVER));
    QCOMPARE(static_cast<QWidget*>(d.dlg->m_staticJokeTitle), d.Item(IDC_MAIL_JOKE_TITLE));
    QCOMPARE(static_cast<QWidget*>(d.dlg->m_editSender), d.Item(IDC_MAIL_SENDER));
    QCOMPARE(static_cast<QWidget*>(d.dlg->m_editRecipient), d.Item(IDC_MAIL_RECIPIENT));
}

void TestMail::tabOrder()
{
    MailDialog d;
    const QList<QWidget*> order = {d.Item(IDC_MAIL_SENDER), d.Item(IDC_MAIL_SMTP_SERVER), d.Item(IDC_MAIL_RECIPIENT),
                                   d.Item(IDC_MAIL_SUBJECT), d.Item(IDOK), d.Item(IDCANCEL)};
    order.front()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), order.front());
    // Six widgets and six Tabs: i % 6 maps the last Tab to order[0], so focus wraps from "Annuler"
    // back to the sender field.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
    }
    // Starts from the wrapped focus on order[0]. The first Backtab reaches "Annuler" (order[5])
    // and the last comes back to order[0].
    for (int i = order.size() - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
}

void TestMail::initialisation_data()
{
    QTest::addColumn<QByteArray>("pseudo");
    QTest::addColumn<QString>("subject");
    QTest::newRow("pseudo") << QByteArray(QL_CP1252("Zoé")) << QStringLiteral("Zoé vous envoie une blague !");
    QTest::newRow("no pseudo") << QByteArray() << QStringLiteral("Un(e) ami(e) vous envoie une blague !");
    // A 31-byte pseudo is used whole in the subject, followed by " vous envoie une blague !".
    QTest::newRow("longest pseudo") << QByteArray(31, 'p') << QString(31, QLatin1Char('p')) + QStringLiteral(" vous envoie une blague !");
}

void TestMail::initialisation()
{
    QFETCH(QByteArray, pseudo);
    QFETCH(QString, subject);
    MailDialog d(pseudo.constData(), QL_CP1252("Zoé <zoe@example.org>"), "smtp.example.org", "ami@example.org");
    QCOMPARE(d.Edit(IDC_MAIL_SENDER)->text(), QStringLiteral("Zoé <zoe@example.org>"));
    QCOMPARE(d.Edit(IDC_MAIL_SMTP_SERVER)->text(), QStringLiteral("smtp.example.org"));
    QCOMPARE(d.Recipient()->toPlainText(), QStringLiteral("ami@example.org"));
    QCOMPARE(d.Edit(IDC_MAIL_SUBJECT)->text(), subject);
    QCOMPARE(Text::FromCp1252(d.dlg->GetSubject()), subject);
    // Focus starts in "Vers", the recipient field.
    QTRY_COMPARE(QApplication::focusWidget(), d.Item(IDC_MAIL_RECIPIENT));
}

void TestMail::enterSends_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("key");
    QTest::newRow("Vers, Return") << IDC_MAIL_RECIPIENT << int(Qt::Key_Return);
    QTest::newRow("Vers, Enter") << IDC_MAIL_RECIPIENT << int(Qt::Key_Enter);
    QTest::newRow("En tant que") << IDC_MAIL_SENDER << int(Qt::Key_Return);
    QTest::newRow("serveur") << IDC_MAIL_SMTP_SERVER << int(Qt::Key_Return);
    QTest::newRow("Objet") << IDC_MAIL_SUBJECT << int(Qt::Key_Return);
}

void TestMail::enterSends()
{
    QFETCH(int, field);
    QFETCH(int, key);
    MailDialog d;
    QWidget* edit = d.Item(field);
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, QStringLiteral("x"));
    // Even in the multi-line "Vers", Return and Enter accept the dialog instead of inserting a
    // break.
    QTest::keyClick(edit, Qt::Key(key));
    QVERIFY(!d.dlg->isVisible());
    QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    // "Vers" took no line break for itself.
    QVERIFY(!QByteArray(d.settings.m_szEmailLastRecipient).contains('\n'));
}

void TestMail::escapeAndCloseCancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Annuler") << QStringLiteral("cancel");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close box") << QStringLiteral("close");
}

void TestMail::escapeAndCloseCancel()
{
    QFETCH(QString, how);
    MailDialog d;
    // Snapshots are taken before the edits. Every way of closing must leave both the settings and
    // the subject as they were.
    const QByteArray before = MailSettings(d.settings);
    const QByteArray subject = d.dlg->GetSubject();
    d.Edit(IDC_MAIL_SENDER)->setText(QStringLiteral("autre@example.org"));
    d.Recipient()->setPlainText(QStringLiteral("autre@example.org"));
    d.Edit(IDC_MAIL_SUBJECT)->setText(QStringLiteral("Autre"));
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(d.Item(IDCANCEL), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(d.Item(IDC_MAIL_RECIPIENT), Qt::Key_Escape);
    else
        d.dlg->close();
    QVERIFY(!d.dlg->isVisible());
    QCOMPARE(d.dlg->result(), int(QDialog::Rejected));
    QCOMPARE(MailSettings(d.settings), before);
    QCOMPARE(QByteArray(d.dlg->GetSubject()), subject);
}

void TestMail::okKeepsWholeFields()
{
    // The longest address and server name are kept whole; only the subject
    // keeps its first 127 characters.
    MailDialog d;
    // 28 + 226 = 254 characters; the recipient is 64 + 1 + 189 = 254, as the checks below confirm.
    const QString sender = QStringLiteral("marie-helene.de-la-fontaine@") + LongHostName(226, 'a');
    const QString recipient = QString(64, QLatin1Char('c')) + QLatin1Char('@') + LongHostName(189, 'd');
    const QString server = LongHostName(253, 'b');
    // 1 + 199 = 200 characters, of which the subject keeps the first 127, starting with "œ".
    const QString subject = QStringLiteral("œ") + QString(199, QLatin1Char('s'));
    QCOMPARE(sender.size(), 254);
    QCOMPARE(recipient.size(), 254);
    QCOMPARE(server.size(), 253);
    d.Edit(IDC_MAIL_SENDER)->setText(sender);
    d.Edit(IDC_MAIL_SMTP_SERVER)->setText(server);
    d.Recipient()->setPlainText(recipient);
    d.Edit(IDC_MAIL_SUBJECT)->setText(subject);
    QTest::mouseClick(d.Item(IDOK), Qt::LeftButton);
    // No message box, so none of these lengths was refused.
    QCOMPARE(d.boxes.Captions(), QStringList());
    QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    QCOMPARE(Text::FromCp1252(d.settings.m_szEmailSender), sender);
    QCOMPARE(Text::FromCp1252(d.settings.m_szSmtpServer), server);
    QCOMPARE(Text::FromCp1252(d.settings.m_szEmailLastRecipient), recipient);
    QCOMPARE(Text::FromCp1252(d.dlg->GetSubject()), subject.left(127));
    QCOMPARE(QByteArray(d.settings.m_szPseudo), QByteArray(QL_CP1252("Zoé"))); // read only
}

void TestMail::lineBreaksFolded()
{
    // A line break in the subject becomes a blank; a display name and its
    // address pasted on two lines of "Vers" read as one address; two
    // addresses on two lines, or a command pasted after an address, are
    // refused with the dialog left open.
    MailDialog d;
    QPlainTextEdit* recipient = d.Recipient();
    recipient->clear();
    recipient->setFocus();
    QTest::keyClicks(recipient, QStringLiteral("a@x.org"));
    // Ctrl+Return puts a line break into "Vers" without sending, so the dialog stays open.
    QTest::keyClick(recipient, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(recipient, QStringLiteral("b@y.org"));
    QVERIFY(d.dlg->isVisible());
    QCOMPARE(recipient->toPlainText(), QStringLiteral("a@x.org\nb@y.org"));
    // Two addresses on two lines are refused with one box; the dialog stays open and the typed
    // text is kept.
    QTest::mouseClick(d.Item(IDOK), Qt::LeftButton);
    QVERIFY(d.dlg->isVisible());
    QCOMPARE(d.boxes.boxes.size(), std::size_t(1));
    QVERIFY2(d.boxes.boxes.front().text.contains(QStringLiteral("plusieurs adresses")), qPrintable(d.boxes.boxes.front().text));
    QCOMPARE(recipient->toPlainText(), QStringLiteral("a@x.org\nb@y.org")); // kept as typed

    // A CR LF followed by a command in the sender field is refused; the box names the field, and
    // the settings keep the old sender.
    d.Edit(IDC_MAIL_SENDER)->setText(QStringLiteral("z@x.org\r\nRCPT TO:<evil@x.org>"));
    recipient->setPlainText(QStringLiteral("a@x.org"));
    QTest::mouseClick(d.Item(IDOK), Qt::LeftButton);
    QVERIFY(d.dlg->isVisible());
    QCOMPARE(d.boxes.boxes.size(), std::size_t(2));
    QVERIFY2(d.boxes.boxes.back().text.startsWith(QStringLiteral("Le champ « En tant que »")),
             qPrintable(d.boxes.boxes.back().text));
    QCOMPARE(QByteArray(d.settings.m_szEmailSender), QByteArray("zoe@example.org")); // nothing stored

    d.Edit(IDC_MAIL_SENDER)->setText(QStringLiteral("z@x.org"));
    recipient->setPlainText(QStringLiteral("Bob\n<b@y.org>"));
    d.Edit(IDC_MAIL_SUBJECT)->setText(QStringLiteral("Salut\nBcc: evil@x.org"));
    QTest::mouseClick(d.Item(IDOK), Qt::LeftButton);
    QCOMPARE(d.boxes.boxes.size(), std::size_t(2));
    QCOMPARE(d.dlg->result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray(d.settings.m_szEmailLastRecipient), QByteArray("Bob <b@y.org>"));
    QCOMPARE(QByteArray(d.settings.m_szEmailSender), QByteArray("z@x.org"));
    QCOMPARE(QByteArray(d.dlg->GetSubject()), QByteArray("Salut Bcc: evil@x.org"));
}

void TestMail::sendsToRealServer()
{
    RealSmtpServer server;
    QVERIFY(server.Started());
    MailWindow m(server.port, Ini(QStringLiteral("Zoé <zoe@example.org>"), QStringLiteral("127.0.0.1"), QStringLiteral("ami@example.org")));
    // Records the waits the program asks for. Only one wait of 60000 ms is expected.
    ShortMailWaits waits(10000);
    // Counted before the send and again after the confirmation, so a socket left open would show
    // up as a difference.
    const int descriptors = OpenDescriptors();
    QVERIFY(m.Mail());
    QCOMPARE(waits.requested, QList<int>{60000}); // the program's own wait

    QCOMPARE(m.w.boxes.boxes.size(), std::size_t(1));
    const BoxRequest& box = m.w.boxes.boxes.front();
    QCOMPARE(box.text, QStringLiteral("La blague a été envoyée avec succés !"));
    QCOMPARE(box.caption, QStringLiteral("Confirmation"));
    QCOMPARE(int(box.icon), int(BoxIcon::None));
    QCOMPARE(box.owner, &m.w.dlg);
    QCOMPARE(OpenDescriptors(), descriptors);

    // The server writes its events on its own, so the test waits for the QUIT before reading them.
    QVERIFY(server.WaitFor(QStringLiteral("QUIT")));
    QStringList events;
    for (const QJsonObject& e : server.Events())
        events << e.value(QStringLiteral("event")).toString();
    // The session opens with HELO, not EHLO, and ends with QUIT after one DATA.
    QCOMPARE(events, (QStringList{QStringLiteral("HELO"), QStringLiteral("MAIL"), QStringLiteral("RCPT"), QStringLiteral("DATA"), QStringLiteral("QUIT")}));
    QVERIFY(!server.Events().front().value(QStringLiteral("arg")).toString().isEmpty()); // the host name

    const QList<QJsonObject> messages = server.Messages();
    QCOMPARE(messages.size(), 1);
    const QJsonObject mail = messages.front();
    QCOMPARE(mail.value(QStringLiteral("mail_from")).toString(), QStringLiteral("zoe@example.org"));
    QCOMPARE(Strings(mail.value(QStringLiteral("rcpt_tos"))), QStringList{QStringLiteral("ami@example.org")});
    // Each header line, in order.
    const QStringList lines = Strings(mail.value(QStringLiteral("header_lines")));
    // Ten lines, because Content-Type is folded onto a second line starting with a tab; Date and
    // Message-ID come last.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[0], QStringLiteral("From: =?windows-1252?q?Zo=E9?= <zoe@example.org>"));
    QCOMPARE(lines[1], QStringLiteral("To: ami@example.org"));
    // In the encoded-word, the subject's spaces are written as '_'.
    QCOMPARE(lines[2], QStringLiteral("Subject: =?windows-1252?q?Zo=E9_vous_envoie_une_blague_!?="));
    QCOMPARE(lines[3], QStringLiteral("X-Mailer: QuolibracLite 1.0"));
    QCOMPARE(lines[4], QStringLiteral("MIME-Version: 1.0"));
    QCOMPARE(lines[5], QStringLiteral("Content-Type: text/plain;"));
    QCOMPARE(lines[6], QStringLiteral("\tcharset=windows-1252"));
    QCOMPARE(lines[7], QStringLiteral("Content-Transfer-Encoding: quoted-printable"));
    // 32 lowercase hexadecimal digits at the sender's domain, example.org.
    QVERIFY2(QRegularExpression(QStringLiteral("^Message-ID: <[0-9a-f]{32}@example\\.org>$")).match(lines[9]).hasMatch(),
             qPrintable(lines[9]));
    QVERIFY2(QRegularExpression(QStringLiteral("^Date: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d "
                                               "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} "
                                               "\\d\\d:\\d\\d:\\d\\d [+-]\\d{4}$"))
                 .match(lines[8])
                 .hasMatch(),
             qPrintable(lines[8]));
    // What Python's standard parser makes of it.
    QCOMPARE(Strings(mail.value(QStringLiteral("keys"))),
             (QStringList{QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Subject"),
                          QStringLiteral("X-Mailer"), QStringLiteral("MIME-Version"), QStringLiteral("Content-Type"),
                          QStringLiteral("Content-Transfer-Encoding"), QStringLiteral("Date"),
                          QStringLiteral("Message-ID")}));
    QCOMPARE(mail.value(QStringLiteral("from")).toString(), QStringLiteral("Zoé <zoe@example.org>"));
    QCOMPARE(mail.value(QStringLiteral("to")).toString(), QStringLiteral("ami@example.org"));
    QCOMPARE(mail.value(QStringLiteral("subject")).toString(), QStringLiteral("Zoé vous envoie une blague !"));
    QCOMPARE(mail.value(QStringLiteral("charset")).toString(), QStringLiteral("windows-1252"));
    QCOMPARE(mail.value(QStringLiteral("content_type")).toString(), QStringLiteral("text/plain"));
    QCOMPARE(Strings(mail.value(QStringLiteral("defects"))), QStringList());
    // The body: title, the joke (its line breaks as LF once read), footer;
    // then the empty last line that stands before the final dot.
    QString text = kText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The joke's CR LF pairs are normalised to LF before comparison. The body reads: title, blank
    // line, text, two blank lines, footer, then an empty last line.
    QCOMPARE(mail.value(QStringLiteral("body")).toString(),
             kTitle + QStringLiteral("\n\n") + text + QStringLiteral("\n\n\n") + kFooter + QStringLiteral("\n"));
    // The window goes on.
    QVERIFY(m.w.dlg.isVisible());
}

void TestMail::cancelSendsNothing_data()
{
    // Same three ways of closing as for the dialog on its own.
    escapeAndCloseCancel_data();
}

void TestMail::cancelSendsNothing()
{
    QFETCH(QString, how);
    ScriptedSmtpServer server(QStringLiteral("good"));
    QVERIFY(server.Started());
    MailWindow m(server.port, Ini(QStringLiteral("zoe@example.org"), QStringLiteral("127.0.0.1"), QStringLiteral("ami@example.org")));
    const QByteArray before = MailSettings(m.w.dlg.m_settings);
    // The fields are changed and the dialog is closed without "Envoyer". Neither the changes nor a
    // connection may result.
    QVERIFY(m.Mail([&](CMailDlg* dlg) {
        SetMailField(dlg, IDC_MAIL_SENDER, QStringLiteral("autre@example.org"));
        SetMailField(dlg, IDC_MAIL_RECIPIENT, QStringLiteral("autre@example.org"));
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(dlg->GetDlgItem(IDCANCEL), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dlg->GetDlgItem(IDC_MAIL_RECIPIENT), Qt::Key_Escape);
        else
            dlg->close();
    }));
    QVERIFY(m.w.boxes.boxes.empty());
    QCOMPARE(MailSettings(m.w.dlg.m_settings), before);
    // A connection opened by mistake could be recorded late; the 300 ms wait gives it time before
    // the count is checked.
    QTest::qWait(300); // time for a connection, had one been made, to be written down
    QCOMPARE(server.Connections(), 0);
}

void TestMail::valuesReachSettingsFile()
{
    ScriptedSmtpServer server(QStringLiteral("good"));
    QVERIFY(server.Started());
    MailWindow m(server.port, Ini(QStringLiteral("zoe@example.org"), QStringLiteral("localhost"), QStringLiteral("ami@example.org")));
    QVERIFY(m.Mail([](CMailDlg* dlg) {
        SetMailField(dlg, IDC_MAIL_SENDER, QStringLiteral("Zoé <zoe@example.org>"));
        SetMailField(dlg, IDC_MAIL_SMTP_SERVER, QStringLiteral("127.0.0.1"));
        SetMailField(dlg, IDC_MAIL_RECIPIENT, QStringLiteral("copain@example.org"));
        SetMailField(dlg, IDC_MAIL_SUBJECT, QStringLiteral("Pas gardé"));
    }));
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("Confirmation")});
    // The subject is not among the saved settings, as the last check confirms.
    m.w.dlg.OnCancel(); // the close sequence writes the settings file
    const QString ini = m.w.dir.Path() + QStringLiteral("/QuolibracLite.ini");
    char value[64];
    Profile::ReadString("Email", "EmailSender", "", value, sizeof value, ini);
    QCOMPARE(QByteArray(value), QByteArray(QL_CP1252("Zoé <zoe@example.org>")));
    Profile::ReadString("Email", "SmtpServer", "", value, sizeof value, ini);
    QCOMPARE(QByteArray(value), QByteArray("127.0.0.1"));
    Profile::ReadString("Email", "EmailLastRecipient", "", value, sizeof value, ini);
    QCOMPARE(QByteArray(value), QByteArray("copain@example.org"));
    Profile::ReadString("Email", "Pseudo", "", value, sizeof value, ini);
    QCOMPARE(QByteArray(value), QByteArray(QL_CP1252("Zoé")));
    QVERIFY(!FileBytes(ini).contains("Pas gard"));
}

void TestMail::dataOnTheWire()
{
    // The lines as the server reads them: commands, then the data with every
    // line break CR LF and every line that begins with a dot doubled.
    ScriptedSmtpServer server(QStringLiteral("good"));
    QVERIFY(server.Started());
    MailWindow m(server.port, Ini(QStringLiteral("Zoé <zoe@example.org>"), QStringLiteral("127.0.0.1"), QStringLiteral("Bob <b@y.org>")));
    QVERIFY(m.Mail());
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("Confirmation")});
    QVERIFY(server.WaitClosed(1));
    const QByteArrayList lines = server.Lines();
    // Four commands, at least two header lines, the body, the final dot and QUIT make more than 12
    // lines.
    QVERIFY(lines.size() > 12);
    QVERIFY(lines[0].startsWith("HELO ") && lines[0].endsWith("\r\n") && lines[0].size() > 7);
    QCOMPARE(lines[1], QByteArray("MAIL FROM:<zoe@example.org>\r\n"));
    QCOMPARE(lines[2], QByteArray("RCPT TO:<b@y.org>\r\n"));
    QCOMPARE(lines[3], QByteArray("DATA\r\n"));
    QCOMPARE(lines[4], QByteArray("From: =?windows-1252?q?Zo=E9?= <zoe@example.org>\r\n"));
    QCOMPARE(lines[5], QByteArray("To: Bob <b@y.org>\r\n"));
    // Each line ends in CR LF and holds no other CR or LF, so the break is at size-2 and size-1.
    for (const QByteArray& line : lines)
        QVERIFY2(line.endsWith("\r\n") && line.indexOf('\n') == line.size() - 1 && line.indexOf('\r') == line.size() - 2,
                 line.constData());
    // The first empty line ends the headers; everything after it is the body as sent.
    const int blank = int(lines.indexOf(QByteArray("\r\n")));
    QVERIFY(blank > 4);
    const QByteArrayList body = lines.mid(blank + 1);
    // Quoted-printable: every byte above 127 as =XX, so the lines are 7-bit.
    const QByteArrayList expected = {
        "Zo=E9 et l=92=9Cuf\r\n",
        "\r\n",
        "Premi=E8re ligne =E0 l=92=E9cole.\r\n",
        "..\r\n",
        "..Un point devant\r\n",
        "L=92=9Cuvre=85 pour 5 =80.\r\n",
        "Fin.\r\n",
        "\r\n",
        "\r\n",
        "Blague envoy=E9e =E0 partir de QuolibracLite v1.0\r\n",
        QByteArray(QL_WEB_URL).replace("=", "=3D") + "\r\n",
        "\r\n",
        ".\r\n",
        "QUIT\r\n",
    };
    // Lines that start with a dot are doubled to "..". The body ends with an empty line, the lone
    // terminating ".", and the QUIT command.
    QCOMPARE(body, expected);
}

void TestMail::faultyServers_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QByteArrayList>("commands");
    const QByteArrayList all = {"HELO", "MAIL FROM:<zoe@example.org>", "RCPT TO:<ami@example.org>", "DATA"};
    // upTo(n, more) gives the first n commands of a normal session followed by the extra ones. For
    // example, upTo(2, {"QUIT"}) is HELO, MAIL FROM, QUIT.
    auto upTo = [&](int n, const QByteArrayList& more) { return all.mid(0, n) + more; };
    // An empty mode means no server: the port is closed, the failure is at Connect, and no command
    // is seen.
    QTest::newRow("not listening") << QString() << int(Share::SmtpStep::Connect) << QString() << QByteArrayList{};
    QTest::newRow("silent") << QStringLiteral("silent") << int(Share::SmtpStep::Greeting) << QString()
                            << QByteArrayList{"QUIT"};
    QTest::newRow("HELO refused") << QStringLiteral("refuse-helo") << int(Share::SmtpStep::Helo)
                                  << QStringLiteral("550 5.7.1 Nobody welcome here") << upTo(1, {"QUIT"});
    QTest::newRow("MAIL FROM refused") << QStringLiteral("refuse-mail") << int(Share::SmtpStep::MailFrom)
                                       << QStringLiteral("553 5.1.8 Sender address rejected")
                                       << upTo(2, {"QUIT"});
    QTest::newRow("RCPT TO refused") << QStringLiteral("refuse-rcpt") << int(Share::SmtpStep::RcptTo)
                                     << QStringLiteral("550 5.1.1 Recipient unknown") << upTo(3, {"QUIT"});
    QTest::newRow("DATA refused") << QStringLiteral("refuse-data") << int(Share::SmtpStep::Data)
                                  << QStringLiteral("554 5.3.0 No data accepted today") << upTo(4, {"QUIT"});
    QTest::newRow("QUIT not 221") << QStringLiteral("bad-quit") << int(Share::SmtpStep::Quit)
                                  << QStringLiteral("554 5.0.0 Not leaving like this") << upTo(4, {".", "QUIT"});
    // The connection closed in the middle of a continued reply ends the
    // reply there, a failure, rather than a wait that never ends.
    QTest::newRow("HELO reply cut by a close") << QStringLiteral("cut-helo") << int(Share::SmtpStep::Helo)
                                               << QStringLiteral("250-scripted.example.org") << upTo(1, {});
}

void TestMail::faultyServers()
{
    QFETCH(QString, mode);
    QFETCH(int, step);
    QFETCH(QString, reply);
    QFETCH(QByteArrayList, commands);
    std::unique_ptr<ScriptedSmtpServer> server;
    quint16 port = 0;
    if (mode.isEmpty()) {
        // A port where nothing listens, for the "not listening" row.
        port = ClosedPort();
    } else {
        server = std::make_unique<ScriptedSmtpServer>(mode);
        QVERIFY(server->Started());
        port = server->port;
    }
    MailWindow m(port, Ini(QStringLiteral("zoe@example.org"), QStringLiteral("127.0.0.1"), QStringLiteral("ami@example.org")));
    ShortMailWaits waits(600); // the silent server: the greeting's wait, then a QUIT not awaited
    const int descriptors = OpenDescriptors();
    QVERIFY(m.Mail());
    // The same single 60000 ms wait is requested however the session fails.
    QCOMPARE(waits.requested, QList<int>{60000});

    // One error box, no confirmation.
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("QuolibracLite")});
    const BoxRequest& box = m.w.boxes.boxes.front();
    QCOMPARE(int(box.icon), int(BoxIcon::Error));
    QCOMPARE(int(box.buttons), int(BoxButtons::Ok));
    QCOMPARE(box.owner, &m.w.dlg);
    const auto failed = Share::SmtpStep(step);
    if (failed == Share::SmtpStep::Connect) {
        // A refused connection produces a message naming both the server and the port.
        QCOMPARE(box.text, QStringLiteral("Le serveur de mail « 127.0.0.1 » refuse la connexion sur le port %1 : "
                                          "aucun service de mail n'y répond.")
                               .arg(port));
    } else {
        // Other failures start with the failed step's text on its own line. They end with either
        // the server's reply or "Pas de réponse du serveur" when it sent none.
        QVERIFY2(box.text.startsWith(Share::StepText(failed) + QLatin1Char('\n')), qPrintable(box.text));
        if (reply.isEmpty())
            QVERIFY2(box.text.contains(QStringLiteral("Pas de réponse du serveur")), qPrintable(box.text));
        else
            QVERIFY2(box.text.endsWith(QStringLiteral("Réponse du serveur : ") + reply), qPrintable(box.text));
    }
    // No socket left open; the settings keep what was confirmed.
    QCOMPARE(OpenDescriptors(), descriptors);
    QCOMPARE(QByteArray(m.w.dlg.m_settings.m_szEmailLastRecipient), QByteArray("ami@example.org"));

    // What the server read: the commands up to the failure, then one QUIT.
    if (server) {
        QVERIFY(server->WaitClosed(1));
        QByteArrayList seen;
        bool inData = false;
        // Reduces the server's lines to commands. The HELO host name is dropped, and each data
        // section collapses into one "." entry. After a refused DATA no data follows, so data mode
        // is not entered.
        for (const QByteArray& line : server->Lines()) {
            if (inData) {
                if (line == ".\r\n") {
                    seen << ".";
                    inData = false;
                }
                continue;
            }
            const QByteArray command = line.trimmed();
            seen << (command.startsWith("HELO ") ? QByteArray("HELO") : command);
            inData = command == "DATA" && mode != QLatin1String("refuse-data");
        }
        QCOMPARE(seen, commands);
        // One connection, so the program did not retry after the failure.
        QCOMPARE(server->Connections(), 1);
    }

    // The window goes on: another try reaches the dialog again.
    QVERIFY(m.w.dlg.isVisible());
    // The dialog opens again but is not sent, so the box count stays at the single error box.
    QVERIFY(m.Mail({}, false));
    QCOMPARE(m.w.boxes.boxes.size(), std::size_t(1));
}

QTEST_MAIN(TestMail)
#include "tst_mail.moc"
