// Mail through a provider's server: the connection keys of the settings
// file, the "Réglages avancés du mail" dialog and its keyring, and sending
// with STARTTLS or TLS and a login against aiosmtpd (tests/share/smtp_secure.py)
// behind a certificate authority made for the test with openssl. After
// every scenario the files of the working folder are searched for the
// password, which must never be there.
#include "tests/ui/MainWindowFixture.h"
#include "tests/share/SmtpServers.h"

#include "base/Text.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"
#include "share/SmtpSession.h"
#include "themes/Theme.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/MailAdvancedDlg.h"
#include "ui/MailDlg.h"
#include "ui/PreferencesDlg.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <openssl/x509_vfy.h>

#include <memory>

namespace {

// The interpreter that runs the SMTP server script.
const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kUser = QStringLiteral("zoé@example.org");
// An accent and a sign the encodings could lose.
const QString kPassword = QStringLiteral("Mot-dé-passe+42");
// A curly apostrophe and the œ ligature, both checked after encoding to CP1252.
const QString kTitle = QStringLiteral("Zoé et l’œuf");
// The middle line is a lone dot, which an SMTP DATA body would end on if it were not escaped. The
// euro sign and the ellipsis must survive CP1252.
const QString kText = QStringLiteral("Première ligne.\n.\nL’œuvre… pour 5 €.");

// ---- a certificate authority of the test's own ---------------------------

// Made once with the openssl command: the authority the tests trust, a
// stranger authority, and server certificates for "localhost" from each, and
// one from the trusted authority for another name.
class TestAuthority {
public:
    // The five openssl runs are chained with &&, so the first one that fails stops the rest and
    // leaves ok false.
    TestAuthority()
    {
        ok = MakeAuthority(QStringLiteral("ca")) && MakeAuthority(QStringLiteral("stranger-ca"))
            && MakeServer(QStringLiteral("server"), QStringLiteral("ca"), QStringLiteral("localhost"))
            && MakeServer(QStringLiteral("wrong-name"), QStringLiteral("ca"), QStringLiteral("other.example.org"))
            && MakeServer(QStringLiteral("stranger"), QStringLiteral("stranger-ca"), QStringLiteral("localhost"));
    }
    // Paths are inside the authority's temporary folder, for example File("ca.pem").
    QString File(const QString& name) const { return m_dir.filePath(name); }
    // This is true only once all five files exist, and initTestCase checks it.
    bool ok = false;
    // Holds openssl's standard error from the failing run. It stays empty when the failure was
    // writing an extension file.
    QString error;

private:
    // Runs openssl inside the temporary folder, so the relative file names in the arguments land
    // there. A run that exceeds 30 seconds or exits non-zero counts as failed.
    bool Run(const QStringList& arguments)
    {
        QProcess openssl;
        openssl.setWorkingDirectory(m_dir.path());
        openssl.start(QStringLiteral("openssl"), arguments);
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            error = QString::fromLocal8Bit(openssl.readAllStandardError());
            return false;
        }
        return true;
    }
    // Makes a self-signed P-256 authority with an unencrypted key (-nodes), valid for two days,
    // marked CA:TRUE and allowed to sign certificates.
    bool MakeAuthority(const QString& name)
    {
        return Run({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                    QStringLiteral("-keyout"), name + QStringLiteral(".key"), QStringLiteral("-out"),
                    name + QStringLiteral(".pem"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=QuolibracLite test ") + name, QStringLiteral("-addext"),
                    QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                    QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
    }
    // Writes an extension file, makes a key and a signing request for the host, then signs it with
    // the named authority's key. Clients check the subjectAltName DNS entry, which is how the
    // "wrong-name" certificate fails for localhost.
    bool MakeServer(const QString& name, const QString& authority, const QString& host)
    {
        QFile ext(m_dir.filePath(name + QStringLiteral(".ext")));
        // A file that cannot be written stops this certificate, and error is left unset.
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=DNS:" + host.toLatin1()
                  + "\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n");
        ext.close();
        return Run({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                    QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                    name + QStringLiteral(".key"), QStringLiteral("-out"), name + QStringLiteral(".csr"),
                    QStringLiteral("-subj"), QStringLiteral("/CN=") + host})
            && Run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), name + QStringLiteral(".csr"),
                    QStringLiteral("-CA"), authority + QStringLiteral(".pem"), QStringLiteral("-CAkey"),
                    authority + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                    name + QStringLiteral(".pem"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), name + QStringLiteral(".ext")});
    }
    // Removed with its files when the authority is deleted in cleanupTestCase.
    QTemporaryDir m_dir;
};

// Set in initTestCase. Every SecureSmtpServer reads its key and certificate paths from it, so a
// server is only built after that point.
TestAuthority* g_authority = nullptr;

// ---- the protected server ------------------------------------------------

class SecureSmtpServer {
public:
    // `certificate` names the server's key pair among the authority's files.
    SecureSmtpServer(const QString& mode, const QString& certificate)
        : m_log(m_dir.filePath(QStringLiteral("events.jsonl")))
    {
        // The script's standard error goes straight to the test output, while standard output
        // stays readable for the port line.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Passes the server's mode, its certificate and key, the event log path and the one
        // account it accepts. The password is the same kPassword the keyring fakes hand to the
        // program.
        m_process.start(kPython, {QStringLiteral(QL_TEST_SOURCE_DIR "/tests/share/smtp_secure.py"), mode, g_authority->File(certificate + QStringLiteral(".pem")), g_authority->File(certificate + QStringLiteral(".key")), m_log, kUser, kPassword, QStringLiteral("60")});
        // When the process does not start, port stays 0 and Started() reports false.
        if (!m_process.waitForStarted(5000))
            return;
        QElapsedTimer clock;
        clock.start();
        // Waits up to 15 seconds for the script's first line, and stops early if the process
        // exits.
        while (!m_process.canReadLine() && clock.elapsed() < 15000 && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(200);
        // The first line is the listening port. Anything that is not a number gives 0, which also
        // makes Started() false.
        port = quint16(m_process.readLine().trimmed().toUInt());
    }
    // Asks the script to stop, and kills it if it has not exited after 3 seconds, so no server
    // outlives its scenario.
    ~SecureSmtpServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    bool Started() const { return port != 0; }
    quint16 port = 0;

    // Re-reads the whole JSON-lines log on every call, so each call sees what the server has
    // written so far. A missing log gives an empty list.
    QList<QJsonObject> Events() const
    {
        QList<QJsonObject> events;
        QFile file(m_log);
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    events << QJsonDocument::fromJson(line).object();
        return events;
    }
    // The commands in order, each as "VERB" or "VERB/tls" when protected.
    QStringList Commands() const
    {
        // "login" and "DATA" events carry credentials and the received mail, not commands, so they
        // are left out. An EHLO read under TLS appears as "EHLO/tls".
        QStringList commands;
        for (const QJsonObject& e : Events()) {
            const QString event = e.value(QStringLiteral("event")).toString();
            if (event == QLatin1String("login") || event == QLatin1String("DATA"))
                continue;
            commands << event + (e.value(QStringLiteral("tls")).toBool() ? QStringLiteral("/tls") : QString());
        }
        return commands;
    }
    // Keeps the events whose "event" field equals kind, in log order.
    QList<QJsonObject> Of(const QString& kind) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject& e : Events())
            if (e.value(QStringLiteral("event")).toString() == kind)
                found << e;
        return found;
    }
    // Polls the log while processing Qt events until an event of that kind appears. It returns
    // false after ms milliseconds.
    bool WaitFor(const QString& kind, int ms = 5000) const
    {
        return QTest::qWaitFor([&] { return !Of(kind).isEmpty(); }, ms);
    }

private:
    // Declared before m_log so the folder exists when the constructor's initialiser list builds
    // the log path from it.
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
};

// ---- the main window -----------------------------------------------------

Collection Jokes()
{
    Collection jokes;
    // The "divers" category lets SecureWindow choose it and then select this joke.
    jokes.Add(1, kTitle, kText, {QStringLiteral("divers")});
    return jokes;
}

QByteArray Ini(quint16 port, const QString& security, const QString& user = kUser,
               const QString& server = QStringLiteral("localhost"))
{
    return Text::ToCp1252(QStringLiteral("[Email]\nPseudo=Zoé\nEmailSender=zoe@example.org\nSmtpServer=%1\n"
                                         "EmailLastRecipient=ami@example.org\nSmtpPort=%2\nSmtpSecurity=%3\n"
                                         "SmtpUser=%4\n")
                              .arg(server)
                              .arg(port)
                              .arg(security, user));
}

// The main window on the joke, trusting `authority` (a PEM file).
struct SecureWindow {
    MainWindow w;
    // For its lifetime, this makes the mail code trust the given PEM file. An empty path is passed
    // when no TLS is used.
    ScopedFake<Platform::MailTrustSeam> trust;
    SecureWindow(const QByteArray& ini, const QString& authority)
        : w(Jokes(), ini)
        , trust(Platform::MailTrust(), [authority] { return authority.toStdString(); })
    {
        w.dlg.m_nSmtpPort = 1; // never used once the settings name a port
        // The category has to be chosen before the joke's title can be selected, and a selected
        // joke is what "Mail" sends.
        w.ChooseCategory(QStringLiteral("divers"));
        w.Select(kTitle);
    }
    // Clicks "Mail" and "Envoyer"; answers whether the mail dialog came up.
    bool Mail()
    {
        // When a modal appears, the driver clicks OK on it only if it is the mail dialog.
        ModalDriver driver([](QWidget* modal) {
            if (auto* dlg = qobject_cast<CMailDlg*>(modal))
                QTest::mouseClick(dlg->GetDlgItem(IDOK), Qt::LeftButton);
        });
        // This click returns only after the modal has been handled. The boxes and the server log
        // can be read right after it.
        w.Click(IDC_MAIL);
        return driver.ran;
    }
    // Closes the window (its close sequence writes the settings file) and
    // answers whether any file of the working folder holds the password.
    bool PasswordInFiles()
    {
        // Closing runs the window's cancel path, which writes the settings file that the search
        // below must find.
        w.dlg.OnCancel();
        // Looks for the password as UTF-8, as CP1252, and as the base64 of its UTF-8 bytes, which
        // is the form AUTH LOGIN sends.
        const QByteArrayList forms = {kPassword.toUtf8(), Text::ToCp1252(kPassword), kPassword.toUtf8().toBase64()};
        // Walks the whole working folder, subfolders and hidden files included.
        QDirIterator files(w.dir.Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        bool sawSettings = false;
        while (files.hasNext()) {
            const QString path = files.next();
            sawSettings = sawSettings || path.endsWith(QLatin1String("/QuolibracLite.ini"));
            const QByteArray bytes = FileBytes(path);
            for (const QByteArray& form : forms)
                if (bytes.contains(form))
                    return true;
        }
        if (!sawSettings)
            qWarning("no settings file was written");
        // A missing settings file counts as a failure, like a found password.
        return !sawSettings; // a search that saw no settings file proves nothing
    }
};

QString Account()
{
    return kUser + QStringLiteral("@localhost");
}

// The account as the password question names it.
QString AskedAccount()
{
    return kUser + QStringLiteral(" sur localhost");
}

// ---- the advanced dialog on its own ---------------------------------------

struct Advanced {
    // Declared first so the working folder exists before settings load and the dialog run.
    TempWorkDir dir;
    // Records every message box raised while the dialog is used.
    BoxRecorder boxes;
    CSettings settings;
    std::unique_ptr<CMailAdvancedDlg> dlg;
    explicit Advanced(const QByteArray& ini = {})
    {
        // With no text given, no file is written and the settings load from a folder without one.
        if (!ini.isEmpty())
            dir.Write(QStringLiteral("QuolibracLite.ini"), ini);
        settings.Load(QStringLiteral("QuolibracLite.ini"));
        dlg = std::make_unique<CMailAdvancedDlg>(&settings, QByteArray("smtp.example.org"));
        ShowActive(dlg.get());
    }
    // A static_cast is used because the ids passed here are those of line edits in this dialog.
    QLineEdit* Edit(int id) { return static_cast<QLineEdit*>(dlg->GetDlgItem(id)); }
    QComboBox* Security() { return static_cast<QComboBox*>(dlg->GetDlgItem(IDC_SMTP_SECURITY)); }
    QString Status() { return static_cast<QLabel*>(dlg->GetDlgItem(IDC_KEYRING_STATUS))->text(); }
};

} // namespace

class TestSecureMail : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // The settings
    void connectionKeys_data();
    void connectionKeys();
    void keysWrittenOnceUsed();
    // The reply of EHLO
    void loginMechanism_data();
    void loginMechanism();
    void certificateReasons_data();
    void certificateReasons();

    // The dialog
    void advancedDialogLayoutAndKeys();
    void securityOffersItsPort_data();
    void securityOffersItsPort();
    void passwordGoesToTheKeyringOnly();
    void withoutKeyring();
    void badPortRefused();
    void openedFromPreferencesAndReset();

    // Sending
    void sendsProtected_data();
    void sendsProtected();
    void refusals_data();
    void refusals();
    void passwordAskedWithoutKeyring();
    void passwordQuestionCancelled();
    void plainOnChosenPort();
    void oldOrSilentServers_data();
    void oldOrSilentServers();
    void realPasswordQuestion();
};

// Builds the certificates once for every test. A failed check here stops QTest from running any
// test function.
void TestSecureMail::initTestCase()
{
    g_authority = new TestAuthority;
    QVERIFY2(g_authority->ok, qPrintable(g_authority->error));
}

void TestSecureMail::cleanupTestCase()
{
    // Deleting the authority removes its temporary folder and every key in it.
    delete g_authority;
    g_authority = nullptr;
}

void TestSecureMail::connectionKeys_data()
{
    QTest::addColumn<QByteArray>("email");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("security");
    // 0 stands for "no port set" and None for "no security".
    QTest::newRow("none of the keys") << QByteArray("SmtpServer=smtp\n") << 0 << int(MailSecurity::None);
    QTest::newRow("STARTTLS on 587") << QByteArray("SmtpPort=587\nSmtpSecurity=STARTTLS\n") << 587
                                     << int(MailSecurity::StartTls);
    // Spaces around the number are trimmed, and the security word ignores case.
    QTest::newRow("tls in small letters") << QByteArray("SmtpPort= 465 \nSmtpSecurity=tls\n") << 465
                                          << int(MailSecurity::Tls);
    QTest::newRow("unknown word is none") << QByteArray("SmtpSecurity=SSL\n") << 0 << int(MailSecurity::None);
    QTest::newRow("port 0") << QByteArray("SmtpPort=0\n") << 0 << int(MailSecurity::None);
    // Ports run from 1 to 65535. 0, 65536, a sign or a trailing letter all give 0.
    QTest::newRow("port too big") << QByteArray("SmtpPort=65536\n") << 0 << int(MailSecurity::None);
    QTest::newRow("highest port") << QByteArray("SmtpPort=65535\n") << 65535 << int(MailSecurity::None);
    QTest::newRow("port with a sign") << QByteArray("SmtpPort=-25\n") << 0 << int(MailSecurity::None);
    QTest::newRow("port with a word") << QByteArray("SmtpPort=25a\n") << 0 << int(MailSecurity::None);
}

void TestSecureMail::connectionKeys()
{
    QFETCH(QByteArray, email);
    QFETCH(int, port);
    QFETCH(int, security);
    TempWorkDir dir;
    // The section name is written in small letters, so the keys must be found under "[email]" as
    // well.
    dir.Write(QStringLiteral("QuolibracLite.ini"), "[email]\n" + email);
    CSettings settings;
    settings.Load(QStringLiteral("QuolibracLite.ini"));
    QCOMPARE(int(MailConnection::Port(settings)), port);
    QCOMPARE(int(MailConnection::Security(settings)), security);
}

void TestSecureMail::keysWrittenOnceUsed()
{
    TempWorkDir dir;
    const QString ini = QStringLiteral("QuolibracLite.ini");
    // CRLF line ends and an unrelated section, both of which the save must keep.
    const QByteArray old = "[Email]\r\nPseudo=Jo\r\nSmtpServer=smtp.example.org\r\n[Extra]\r\nMine=1\r\n";
    dir.Write(ini, old);
    CSettings settings;
    settings.Load(ini);
    // Saving a record loaded as is must not add empty connection keys.
    settings.Save(ini);
    // The keys the file never had, and which hold nothing, are not added.
    QVERIFY(!FileBytes(ini).contains("Smtp"
                                     "Port"));
    QVERIFY(!FileBytes(ini).contains("SmtpSecurity"));

    // The values are copied into the record's fixed buffers.
    Text::SafeCopy(settings.m_szSmtpPort, "587");
    Text::SafeCopy(settings.m_szSmtpSecurity, "STARTTLS");
    Text::SafeCopy(settings.m_szSmtpUser, "jo@example.org");
    settings.Save(ini);
    // At the end of their section, with the file's own line ends; the rest
    // untouched.
    QVERIFY2(FileBytes(ini).startsWith("[Email]\r\nPseudo=Jo\r\nSmtpServer=smtp.example.org\r\nEmailSender=\r\n"
                                       "EmailLastRecipient=\r\nSmtpPort=587\r\nSmtpSecurity=STARTTLS\r\n"
                                       "SmtpUser=jo@example.org\r\n[Extra]\r\nMine=1\r\n"),
             FileBytes(ini).constData());
    // Reloading proves the written keys read back: the user, and 587 as the port.
    CSettings again;
    again.Load(ini);
    QCOMPARE(QByteArray(again.m_szSmtpUser), QByteArray("jo@example.org"));
    QCOMPARE(int(MailConnection::Port(again)), 587);

    // Emptied by the reset, they stay in the file, empty, in their place.
    again.ResetPreferences();
    again.Save(ini);
    QVERIFY2(FileBytes(ini).contains("EmailLastRecipient=\r\nSmtpPort=\r\nSmtpSecurity=\r\nSmtpUser=\r\n[Extra]"),
             FileBytes(ini).constData());
}

void TestSecureMail::loginMechanism_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("mechanism");
    // PLAIN wins over LOGIN, even when LOGIN is named first.
    QTest::newRow("PLAIN preferred") << QByteArray("250-mx.example.org\n250-AUTH LOGIN PLAIN\n250 HELP") << QByteArray("PLAIN");
    QTest::newRow("LOGIN only") << QByteArray("250-mx\n250-SIZE 100\n250-AUTH LOGIN\n250 8BITMIME") << QByteArray("LOGIN");
    // The "AUTH=" form is read as well.
    QTest::newRow("old AUTH= form") << QByteArray("250-mx\n250-AUTH=LOGIN\n250 HELP") << QByteArray("LOGIN");
    QTest::newRow("small letters") << QByteArray("250-mx\n250 auth plain") << QByteArray("PLAIN");
    QTest::newRow("none we speak") << QByteArray("250-mx\n250 AUTH CRAM-MD5 XOAUTH2") << QByteArray();
    // No usable mechanism gives an empty choice, whether the names are unknown or AUTH is absent.
    QTest::newRow("no AUTH") << QByteArray("250-mx\n250-STARTTLS\n250 HELP") << QByteArray();
    // The greeting line names the server, not an extension.
    QTest::newRow("greeting only") << QByteArray("250 AUTH PLAIN") << QByteArray();
    // Mechanism names are matched as whole words, not prefixes.
    QTest::newRow("PLAINX is not PLAIN") << QByteArray("250-mx\n250 AUTH PLAINX") << QByteArray();
}

void TestSecureMail::loginMechanism()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, mechanism);
    // The reply is split into its extensions first, and the mechanism is then chosen from them.
    QCOMPARE(QByteArray::fromStdString(Share::ChooseAuth(Share::EhloExtensions(reply.toStdString()))), mechanism);
}

void TestSecureMail::certificateReasons_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("words");
    // An unknown issuer and a self-signed server both give the same "unknown authority" words.
    QTest::newRow("unknown issuer") << int(X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY) << QStringLiteral("autorité de certification inconnue");
    QTest::newRow("self-signed") << int(X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT) << QStringLiteral("autorité de certification inconnue");
    // A name or address mismatch names the expected host inside guillemets.
    QTest::newRow("name") << int(X509_V_ERR_HOSTNAME_MISMATCH) << QStringLiteral("autre nom que « mx.example.org »");
    QTest::newRow("address") << int(X509_V_ERR_IP_ADDRESS_MISMATCH) << QStringLiteral("autre nom que « mx.example.org »");
    QTest::newRow("expired") << int(X509_V_ERR_CERT_HAS_EXPIRED) << QStringLiteral("a expiré");
    QTest::newRow("not yet valid") << int(X509_V_ERR_CERT_NOT_YET_VALID) << QStringLiteral("pas encore valable");
    // Codes with no words of their own fall back to OpenSSL's error text in parentheses.
    QTest::newRow("other: OpenSSL's words") << int(X509_V_ERR_INVALID_PURPOSE) << QStringLiteral("n'a pas pu être vérifié (%1)").arg(QString::fromLatin1(X509_verify_cert_error_string(X509_V_ERR_INVALID_PURPOSE)));
}

void TestSecureMail::certificateReasons()
{
    QFETCH(int, error);
    QFETCH(QString, words);
    // The reason is built from the verify code and the host the connection was made to.
    const QString reason = Share::CertificateReason(error, "mx.example.org");
    QVERIFY2(reason.contains(words), qPrintable(reason));
}

void TestSecureMail::advancedDialogLayoutAndKeys()
{
    // Installed for this scope. It records every keyring call and holds the kept passwords.
    FakeKeyring keyring;
    Advanced a("[Email]\nSmtpPort=2525\nSmtpSecurity=STARTTLS\nSmtpUser=jo@example.org\n");
    QCOMPARE(a.dlg->windowTitle(), QStringLiteral("Réglages avancés du mail"));
    QCOMPARE(a.dlg->objectName(), QStringLiteral("IDD_MAIL_ADVANCED"));
    QVERIFY(a.dlg->isModal());
    QCOMPARE(a.Edit(IDC_SMTP_PORT)->text(), QStringLiteral("2525"));
    QCOMPARE(a.Security()->currentText(), QStringLiteral("STARTTLS"));
    QCOMPARE(a.Edit(IDC_SMTP_USER)->text(), QStringLiteral("jo@example.org"));
    QCOMPARE(a.Edit(IDC_SMTP_PASSWORD)->echoMode(), QLineEdit::Password);
    // The password field starts empty even when the keyring may hold one.
    QCOMPARE(a.Edit(IDC_SMTP_PASSWORD)->text(), QString());
    QStringList labels;
    // Labels with an object name are skipped. What is left are the four field captions.
    for (QLabel* label : a.dlg->findChildren<QLabel*>())
        if (label->objectName().isEmpty())
            labels << label->text();
    QCOMPARE(labels, (QStringList{QStringLiteral("Port"), QStringLiteral("Sécurité"), QStringLiteral("Nom d'utilisateur"), QStringLiteral("Mot de passe")}));
    QStringList choices;
    for (int i = 0; i < a.Security()->count(); ++i)
        choices << a.Security()->itemText(i);
    QCOMPARE(choices, (QStringList{QStringLiteral("Aucune"), QStringLiteral("STARTTLS"), QStringLiteral("TLS")}));
    // The keyring was asked about the account of the server shown.
    QCOMPARE(keyring.calls.size(), 1);
    QCOMPARE(keyring.calls.front().account, QStringLiteral("jo@example.org@smtp.example.org"));

    // Tab order from the port, which has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), a.dlg->GetDlgItem(IDC_SMTP_PORT));
    QStringList order;
    // Six Tabs go round the six focusable controls and come back to the port.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{QStringLiteral("IDC_SMTP_SECURITY"), QStringLiteral("IDC_SMTP_USER"), QStringLiteral("IDC_SMTP_PASSWORD"), QStringLiteral("IDOK"), QStringLiteral("IDCANCEL"), QStringLiteral("IDC_SMTP_PORT")}));

    // Escape cancels: nothing reaches the record.
    QTest::keyClicks(a.Edit(IDC_SMTP_USER), QStringLiteral("x"));
    // Escape rejects the dialog, so the "x" typed into the user field never reaches the settings.
    QTest::keyClick(a.Edit(IDC_SMTP_USER), Qt::Key_Escape);
    QVERIFY(!a.dlg->isVisible());
    QCOMPARE(a.dlg->result(), int(QDialog::Rejected));
    QCOMPARE(QByteArray(a.settings.m_szSmtpUser), QByteArray("jo@example.org"));

    // Enter in a field applies.
    a.dlg->show();
    a.Edit(IDC_SMTP_USER)->setFocus();
    a.Edit(IDC_SMTP_USER)->setText(QStringLiteral("autre@example.org"));
    // Return in a line edit triggers the default button. The dialog accepts and writes the user
    // while leaving the port and security as they were.
    QTest::keyClick(a.Edit(IDC_SMTP_USER), Qt::Key_Return);
    QCOMPARE(a.dlg->result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray(a.settings.m_szSmtpUser), QByteArray("autre@example.org"));
    QCOMPARE(QByteArray(a.settings.m_szSmtpPort), QByteArray("2525"));
    QCOMPARE(QByteArray(a.settings.m_szSmtpSecurity), QByteArray("STARTTLS"));
}

void TestSecureMail::securityOffersItsPort_data()
{
    QTest::addColumn<QByteArray>("saved"); // the connection keys in the file
    QTest::addColumn<QString>("typed");    // typed by the user before choosing (none: null)
    QTest::addColumn<int>("choice");       // position in the list
    QTest::addColumn<QString>("port");
    // An empty port field takes the port that goes with the chosen security: 587 for STARTTLS, 465
    // for TLS, 25 for none.
    QTest::newRow("empty, STARTTLS") << QByteArray() << QString() << 1 << QStringLiteral("587");
    QTest::newRow("empty, TLS") << QByteArray() << QString() << 2 << QStringLiteral("465");
    // 587 was the port offered for STARTTLS, so choosing TLS replaces it with 465.
    QTest::newRow("587 offered before, TLS") << QByteArray("SmtpPort=587\nSmtpSecurity=STARTTLS") << QString() << 2
                                             << QStringLiteral("465");
    QTest::newRow("465, back to none") << QByteArray("SmtpPort=465\nSmtpSecurity=TLS") << QString() << 0
                                       << QStringLiteral("25");
    // A port the user saved is kept whatever security is chosen.
    QTest::newRow("a port of the user's file") << QByteArray("SmtpPort=2525") << QString() << 2 << QStringLiteral("2525");
    QTest::newRow("a port typed now") << QByteArray() << QStringLiteral("2587") << 1 << QStringLiteral("2587");
    // A port typed now is kept even when it is 25, the port offered for no security.
    QTest::newRow("25 typed now") << QByteArray() << QStringLiteral("25") << 2 << QStringLiteral("25");
}

void TestSecureMail::securityOffersItsPort()
{
    QFETCH(QByteArray, saved);
    QFETCH(QString, typed);
    QFETCH(int, choice);
    QFETCH(QString, port);
    FakeKeyring keyring;
    Advanced a("[Email]\n" + saved + "\n");
    // A null string means nothing is typed; the field keeps what was loaded.
    if (!typed.isNull()) {
        a.Edit(IDC_SMTP_PORT)->selectAll();
        QTest::keyClicks(a.Edit(IDC_SMTP_PORT), typed);
    }
    // The choice made with the keyboard, as a user does.
    QComboBox* security = a.Security();
    security->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(security));
    // Home goes to the first entry, then one Down per step, the way a keyboard user would choose.
    QTest::keyClick(security, Qt::Key_Home);
    for (int i = 0; i < choice; ++i)
        QTest::keyClick(security, Qt::Key_Down);
    QCOMPARE(security->currentIndex(), choice);
    QCOMPARE(a.Edit(IDC_SMTP_PORT)->text(), port);
    QTest::mouseClick(a.dlg->GetDlgItem(IDOK), Qt::LeftButton);
    // After OK, the record holds the port shown and the word for the chosen security.
    QCOMPARE(QByteArray(a.settings.m_szSmtpPort), port.toLatin1());
    QCOMPARE(QByteArray(a.settings.m_szSmtpSecurity),
             QByteArray(MailConnection::SecurityWord(choice == 1       ? MailSecurity::StartTls
                                                         : choice == 2 ? MailSecurity::Tls
                                                                       : MailSecurity::None)));
}

void TestSecureMail::passwordGoesToTheKeyringOnly()
{
    FakeKeyring keyring;
    Advanced a;
    // When a keyring is available, the status line mentions it.
    QVERIFY2(a.Status().contains(QStringLiteral("trousseau")), qPrintable(a.Status()));
    a.Edit(IDC_SMTP_USER)->setText(kUser);
    a.Edit(IDC_SMTP_PASSWORD)->setText(kPassword);
    QTest::mouseClick(a.dlg->GetDlgItem(IDOK), Qt::LeftButton);
    QCOMPARE(a.dlg->result(), int(QDialog::Accepted));
    QVERIFY(a.boxes.boxes.empty());
    const QString account = kUser + QStringLiteral("@smtp.example.org");
    // Exactly one password is kept, under the account made from the typed user and the dialog's
    // server.
    QCOMPARE(keyring.kept.size(), std::size_t(1));
    QCOMPARE(keyring.kept[account], kPassword);
    // Not in the field any more, not in the record, not in the file.
    QCOMPARE(a.Edit(IDC_SMTP_PASSWORD)->text(), QString());
    a.settings.Save(QStringLiteral("QuolibracLite.ini"));
    const QByteArray file = FileBytes(QStringLiteral("QuolibracLite.ini"));
    QVERIFY(file.contains(Text::ToCp1252(QStringLiteral("SmtpUser=") + kUser)));
    // The saved file holds the user but neither encoding of the password.
    QVERIFY(!file.contains(kPassword.toUtf8()) && !file.contains(Text::ToCp1252(kPassword)));

    // Opened again: the password is known, and not shown.
    CMailAdvancedDlg again(&a.settings, QByteArray("smtp.example.org"));
    QCOMPARE(again.m_editPassword->text(), QString());
    QVERIFY2(again.m_staticKeyring->text().contains(QStringLiteral("Un mot de passe est gardé")),
             qPrintable(again.m_staticKeyring->text()));
    // An empty password field keeps it; emptying the user name forgets it.
    again.m_editUser->clear();
    QTest::mouseClick(again.GetDlgItem(IDOK), Qt::LeftButton);
    // With the user name emptied and OK clicked, the account's kept password is gone.
    QVERIFY(keyring.kept.empty());
}

void TestSecureMail::withoutKeyring()
{
    // false makes the fake report that no keyring is available.
    FakeKeyring keyring(false);
    Advanced a;
    QCOMPARE(a.Status(), QStringLiteral("Aucun trousseau de mots de passe n'est disponible sur ce bureau : le mot de "
                                        "passe ne sera pas gardé, il sera demandé à chaque envoi."));
    a.Edit(IDC_SMTP_USER)->setText(kUser);
    a.Edit(IDC_SMTP_PASSWORD)->setText(kPassword);
    QTest::mouseClick(a.dlg->GetDlgItem(IDOK), Qt::LeftButton);
    // Told once; the settings are kept all the same, the password nowhere.
    QCOMPARE(a.boxes.Captions(), QStringList{QStringLiteral("Réglages avancés du mail")});
    QVERIFY(a.boxes.boxes.front().text.contains(QStringLiteral("demandé à chaque envoi")));
    QCOMPARE(a.dlg->result(), int(QDialog::Accepted));
    QCOMPARE(Text::FromCp1252(a.settings.m_szSmtpUser), kUser);
    a.settings.Save(QStringLiteral("QuolibracLite.ini"));
    QVERIFY(!FileBytes(QStringLiteral("QuolibracLite.ini")).contains(kPassword.toUtf8()));
}

void TestSecureMail::badPortRefused()
{
    FakeKeyring keyring;
    Advanced a("[Email]\nSmtpPort=587\n");
    // Only digits can be typed.
    a.Edit(IDC_SMTP_PORT)->selectAll();
    QTest::keyClicks(a.Edit(IDC_SMTP_PORT), QStringLiteral("-7x0"));
    // The sign and the letter are dropped as they are typed, leaving "70".
    QCOMPARE(a.Edit(IDC_SMTP_PORT)->text(), QStringLiteral("70"));
    a.Edit(IDC_SMTP_PORT)->selectAll();
    QTest::keyClicks(a.Edit(IDC_SMTP_PORT), QStringLiteral("70000"));
    // "70000" can be typed but is refused on OK. The dialog stays open and the record keeps 587.
    QTest::mouseClick(a.dlg->GetDlgItem(IDOK), Qt::LeftButton);
    QCOMPARE(a.boxes.Captions(), QStringList{QStringLiteral("Réglages avancés du mail")});
    QCOMPARE(a.boxes.boxes.front().text, QStringLiteral("Le port doit être un nombre de 1 à 65535."));
    QVERIFY(a.dlg->isVisible());
    QCOMPARE(QByteArray(a.settings.m_szSmtpPort), QByteArray("587"));
    // Emptied, it means the default again.
    a.Edit(IDC_SMTP_PORT)->clear();
    QTest::mouseClick(a.dlg->GetDlgItem(IDOK), Qt::LeftButton);
    QCOMPARE(a.dlg->result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray(a.settings.m_szSmtpPort), QByteArray());
}

void TestSecureMail::openedFromPreferencesAndReset()
{
    FakeKeyring keyring;
    // Every box is answered Yes, which confirms the reset below.
    BoxRecorder boxes(BoxAnswer::Yes);
    TempWorkDir dir;
    CSettings settings;
    Text::SafeCopy(settings.m_szSmtpServer, "smtp.example.org");
    CPreferencesDlg prefs(&settings);
    CTheme theme;
    prefs.SetTheme(&theme);
    prefs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prefs));
    // The server as typed in Preferences names the account.
    static_cast<QLineEdit*>(prefs.GetDlgItem(IDC_SMTP_SERVER))->setText(QStringLiteral("mx.example.org"));
    auto* advanced = static_cast<QPushButton*>(prefs.GetDlgItem(IDC_MAIL_ADVANCED));
    QCOMPARE(advanced->text(), QStringLiteral("Avancé…"));
    // Inside the "Email" group box, clear of the controls that were there.
    const Dialog::Units units(prefs.font());
    QCOMPARE(advanced->geometry(), units.Rect(39, 179, 56, 14));
    QVERIFY(units.Rect(7, 87, 232, 109).contains(advanced->geometry()));
    // The button must not overlap any direct child of Preferences other than group boxes.
    for (QWidget* other : prefs.findChildren<QWidget*>())
        if (other != advanced && other->parentWidget() == &prefs && !qobject_cast<QGroupBox*>(other))
            QVERIFY2(!other->geometry().intersects(advanced->geometry()), qPrintable(other->objectName()));

    ModalDriver driver([&](QWidget* modal) {
        auto* dlg = qobject_cast<CMailAdvancedDlg*>(modal);
        QVERIFY(dlg);
        QCOMPARE(dlg->parentWidget(), static_cast<QWidget*>(&prefs));
        // The advanced dialog must be parented to Preferences and share its theme.
        QCOMPARE(dlg->m_pTheme, &theme); // the same look as the dialog it came from
        dlg->m_editUser->setText(kUser);
        dlg->m_editPassword->setText(kPassword);
        QTest::mouseClick(dlg->GetDlgItem(IDOK), Qt::LeftButton);
    });
    QTest::mouseClick(advanced, Qt::LeftButton);
    QVERIFY(driver.ran);
    QCOMPARE(driver.title, QStringLiteral("Réglages avancés du mail"));
    QCOMPARE(Text::FromCp1252(settings.m_szSmtpUser), kUser);
    // The password is kept under the account of the server typed in Preferences.
    QCOMPARE(keyring.kept[kUser + QStringLiteral("@mx.example.org")], kPassword);

    // Confirmed, the Preferences keep that server; the reset then deletes the
    // password of that account and empties the connection keys.
    QTest::mouseClick(prefs.GetDlgItem(IDOK), Qt::LeftButton);
    prefs.show();
    QTest::mouseClick(prefs.GetDlgItem(IDC_RESET_PREFS), Qt::LeftButton);
    QCOMPARE(boxes.Captions(), QStringList{QStringLiteral("Demande de confirmation")});
    QVERIFY(keyring.kept.empty());
    // The reset deletes exactly one kept password and empties the three connection keys.
    QCOMPARE(keyring.Count(Platform::KeyringOp::Delete), 1);
    QCOMPARE(QByteArray(settings.m_szSmtpUser), QByteArray());
    QCOMPARE(QByteArray(settings.m_szSmtpSecurity), QByteArray());
    QCOMPARE(QByteArray(settings.m_szSmtpPort), QByteArray());
}

void TestSecureMail::sendsProtected_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("security");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("mechanism");
    // Once TLS is up, every later command is read over it.
    const QStringList afterLogin = {QStringLiteral("MAIL/tls"), QStringLiteral("RCPT/tls"),
                                    QStringLiteral("DATA-command/tls"), QStringLiteral("QUIT/tls")};
    // After STARTTLS, the client sends EHLO again, now under TLS, before logging in.
    QTest::newRow("STARTTLS, AUTH PLAIN")
        << QStringLiteral("starttls") << QStringLiteral("STARTTLS")
        << QStringList{QStringLiteral("EHLO"), QStringLiteral("STARTTLS"), QStringLiteral("EHLO/tls"),
                       QStringLiteral("AUTH/tls")}
            + afterLogin
        << QStringLiteral("PLAIN");
    // The "starttls-login" server leads the client to log in with LOGIN instead of PLAIN.
    QTest::newRow("STARTTLS, AUTH LOGIN")
        << QStringLiteral("starttls-login") << QStringLiteral("STARTTLS")
        << QStringList{QStringLiteral("EHLO"), QStringLiteral("STARTTLS"), QStringLiteral("EHLO/tls"),
                       QStringLiteral("AUTH/tls")}
            + afterLogin
        << QStringLiteral("LOGIN");
    // In TLS mode there is no clear-text command at all: the first EHLO is already protected.
    QTest::newRow("TLS from the first byte")
        << QStringLiteral("tls") << QStringLiteral("TLS")
        << QStringList{QStringLiteral("EHLO/tls"), QStringLiteral("AUTH/tls")} + afterLogin << QStringLiteral("PLAIN");
}

void TestSecureMail::sendsProtected()
{
    QFETCH(QString, mode);
    QFETCH(QString, security);
    QFETCH(QStringList, commands);
    QFETCH(QString, mechanism);
    SecureSmtpServer server(mode, QStringLiteral("server"));
    QVERIFY(server.Started());
    FakeKeyring keyring;
    // The keyring already holds the password, so the send must not ask for it.
    keyring.kept[Account()] = kPassword;
    FakePasswordPrompt prompt{std::nullopt};
    SecureWindow m(Ini(server.port, security), g_authority->File(QStringLiteral("ca.pem")));
    ShortMailWaits waits(10000);
    // Counted before sending. Comparing the count after the send shows the send closed everything
    // it opened.
    const int descriptors = OpenDescriptors();
    QVERIFY(m.Mail());

    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("Confirmation")});
    QCOMPARE(OpenDescriptors(), descriptors);
    QVERIFY(prompt.accounts.isEmpty()); // the keyring had it
    // The server writes its log on its own, so reading the commands waits for QUIT first.
    QVERIFY(server.WaitFor(QStringLiteral("QUIT")));
    QCOMPARE(server.Commands(), commands);
    const QList<QJsonObject> logins = server.Of(QStringLiteral("login"));
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins.front().value(QStringLiteral("mechanism")).toString(), mechanism);
    QCOMPARE(logins.front().value(QStringLiteral("user")).toString(), kUser);
    // The password reached the server intact, accent and plus sign included.
    QCOMPARE(logins.front().value(QStringLiteral("password")).toString(), kPassword);
    QVERIFY(logins.front().value(QStringLiteral("tls")).toBool());
    // The mail arrived whole.
    const QList<QJsonObject> mails = server.Of(QStringLiteral("DATA"));
    QCOMPARE(mails.size(), 1);
    QCOMPARE(mails.front().value(QStringLiteral("mail_from")).toString(), QStringLiteral("zoe@example.org"));
    // The log holds the received mail as base64.
    const QByteArray raw = QByteArray::fromBase64(mails.front().value(QStringLiteral("raw")).toString().toLatin1());
    QString body = kText;
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // After quoted-printable decoding, the CP1252 title and the CRLF body appear whole, with blank
    // lines around the title. The lone-dot line arrives as a single dot.
    QVERIFY2(QuotedPrintableDecoded(raw).contains("\r\n\r\n" + Text::ToCp1252(kTitle) + "\r\n\r\n" + Text::ToCp1252(body) + "\r\n"),
             raw.constData());
    QVERIFY(m.w.dlg.isVisible());
    QVERIFY(!m.PasswordInFiles());
}

void TestSecureMail::refusals_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<QString>("security");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("box");          // what the error box says, in part
    QTest::addColumn<QStringList>("commands"); // what the server read
    // A refused login over TLS ends with QUIT, still under TLS.
    QTest::newRow("wrong password")
        << QStringLiteral("starttls") << QStringLiteral("server") << QStringLiteral("STARTTLS")
        << QStringLiteral("pas-le-bon")
        << Share::StepText(Share::SmtpStep::Auth) + QStringLiteral("\nRéponse du serveur : 535 5.7.8 Authentication credentials invalid")
        << QStringList{QStringLiteral("EHLO"), QStringLiteral("STARTTLS"), QStringLiteral("EHLO/tls"),
                       QStringLiteral("AUTH/tls"), QStringLiteral("QUIT/tls")};
    // Under STARTTLS, a certificate from an unknown authority stops the session right after
    // STARTTLS.
    QTest::newRow("unknown authority, STARTTLS")
        << QStringLiteral("starttls") << QStringLiteral("stranger") << QStringLiteral("STARTTLS") << kPassword
        << QStringLiteral("Connexion chiffrée refusée : le certificat du serveur vient d'une autorité de "
                          "certification inconnue.\nLe message n'a pas été envoyé.")
        << QStringList{QStringLiteral("EHLO"), QStringLiteral("STARTTLS")};
    // In TLS mode the handshake fails first, so the server reads no command at all.
    QTest::newRow("unknown authority, TLS")
        << QStringLiteral("tls") << QStringLiteral("stranger") << QStringLiteral("TLS") << kPassword
        << QStringLiteral("autorité de certification inconnue") << QStringList{};
    QTest::newRow("another host name")
        << QStringLiteral("starttls") << QStringLiteral("wrong-name") << QStringLiteral("STARTTLS") << kPassword
        << QStringLiteral("Connexion chiffrée refusée : le certificat du serveur est établi pour un autre nom que "
                          "« localhost ».")
        << QStringList{QStringLiteral("EHLO"), QStringLiteral("STARTTLS")};
    QTest::newRow("another host name, TLS")
        << QStringLiteral("tls") << QStringLiteral("wrong-name") << QStringLiteral("TLS") << kPassword
        << QStringLiteral("autre nom que « localhost »") << QStringList{};
    // With no AUTH offered, the client quits after the protected EHLO and sends neither the
    // password nor the mail.
    QTest::newRow("no AUTH offered")
        << QStringLiteral("starttls-noauth") << QStringLiteral("server") << QStringLiteral("STARTTLS") << kPassword
        << QStringLiteral("Le serveur SMTP ne propose pas d'identification (AUTH) : le mot de passe n'a pas été "
                          "envoyé, ni le message.")
        << QStringList{QStringLiteral("EHLO"), QStringLiteral("STARTTLS"), QStringLiteral("EHLO/tls"),
                       QStringLiteral("QUIT/tls")};
    // A user with no security is refused before any connection is made.
    QTest::newRow("login without encryption")
        << QStringLiteral("starttls") << QStringLiteral("server") << QStringLiteral("none") << kPassword
        << QStringLiteral("Le mot de passe n'est jamais envoyé en clair") << QStringList{};
}

void TestSecureMail::refusals()
{
    QFETCH(QString, mode);
    QFETCH(QString, certificate);
    QFETCH(QString, security);
    QFETCH(QString, password);
    QFETCH(QString, box);
    QFETCH(QStringList, commands);
    SecureSmtpServer server(mode, certificate);
    QVERIFY(server.Started());
    FakeKeyring keyring;
    // The keyring holds the row's password, which is wrong only in the first row.
    keyring.kept[Account()] = password;
    SecureWindow m(Ini(server.port, security), g_authority->File(QStringLiteral("ca.pem")));
    ShortMailWaits waits(10000);
    const int descriptors = OpenDescriptors();
    QVERIFY(m.Mail());

    // One error box, naming the reason; no confirmation.
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("QuolibracLite")});
    const BoxRequest& shown = m.w.boxes.boxes.front();
    QCOMPARE(int(shown.icon), int(BoxIcon::Error));
    QVERIFY2(shown.text.contains(box), qPrintable(shown.text));
    QCOMPARE(OpenDescriptors(), descriptors);
    // The server saw no mail, and no password but a wrong one over TLS.
    QTest::qWait(300); // time for the server to write down what it got
    QCOMPARE(server.Commands(), commands);
    QVERIFY(server.Of(QStringLiteral("DATA")).isEmpty());
    // Any login the server logged came over TLS and carried the row's password.
    for (const QJsonObject& login : server.Of(QStringLiteral("login"))) {
        QVERIFY(login.value(QStringLiteral("tls")).toBool());
        QCOMPARE(login.value(QStringLiteral("password")).toString(), password);
    }
    // With the right password, no row reaches a login at all.
    if (password == kPassword)
        QVERIFY(server.Of(QStringLiteral("login")).isEmpty());
    // The window goes on.
    QVERIFY(m.w.dlg.isVisible());
    QVERIFY(!m.PasswordInFiles());
}

void TestSecureMail::passwordAskedWithoutKeyring()
{
    SecureSmtpServer server(QStringLiteral("tls"), QStringLiteral("server"));
    QVERIFY(server.Started());
    // No keyring, so the prompt is the only way to get the password.
    FakeKeyring keyring(false);
    FakePasswordPrompt prompt{kPassword};
    SecureWindow m(Ini(server.port, QStringLiteral("TLS")), g_authority->File(QStringLiteral("ca.pem")));
    ShortMailWaits waits(10000);
    QVERIFY(m.Mail());
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("Confirmation")});
    // The prompt is asked once, naming the user and the server.
    QCOMPARE(prompt.accounts, QStringList{AskedAccount()});
    QVERIFY(server.WaitFor(QStringLiteral("login")));
    QCOMPARE(server.Of(QStringLiteral("login")).front().value(QStringLiteral("password")).toString(), kPassword);
    // Asked again at the next send: it was kept nowhere.
    QVERIFY(m.Mail());
    QCOMPARE(prompt.accounts.size(), 2);
    QCOMPARE(keyring.Count(Platform::KeyringOp::Write), 0);
    QVERIFY(!m.PasswordInFiles());
}

void TestSecureMail::passwordQuestionCancelled()
{
    SecureSmtpServer server(QStringLiteral("tls"), QStringLiteral("server"));
    QVERIFY(server.Started());
    // The keyring is available but holds nothing for the account, so the prompt is asked and it
    // cancels.
    FakeKeyring keyring; // the account has no password kept
    FakePasswordPrompt prompt{std::nullopt};
    SecureWindow m(Ini(server.port, QStringLiteral("TLS")), g_authority->File(QStringLiteral("ca.pem")));
    const int descriptors = OpenDescriptors();
    QVERIFY(m.Mail());
    QCOMPARE(prompt.accounts, QStringList{AskedAccount()});
    // Nothing sent, nothing to tell, no connection made.
    QVERIFY(m.w.boxes.boxes.empty());
    QTest::qWait(300);
    // After 300 ms the server has logged nothing, so no connection was made.
    QVERIFY(server.Events().isEmpty());
    QCOMPARE(OpenDescriptors(), descriptors);
    QVERIFY(m.w.dlg.isVisible());
    QVERIFY(!m.PasswordInFiles());
}

void TestSecureMail::plainOnChosenPort()
{
    // A port of the user's, no security, no login: the plain HELO of old.
    RealSmtpServer server;
    QVERIFY(server.Started());
    FakeKeyring keyring;
    // No user, an IP host and no trust file, so the plain path is taken.
    SecureWindow m(Ini(server.port, QStringLiteral("none"), QString(), QStringLiteral("127.0.0.1")), QString());
    QVERIFY(m.Mail());
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("Confirmation")});
    QVERIFY(server.WaitFor(QStringLiteral("QUIT")));
    // The first command the server logs is HELO.
    QCOMPARE(server.Events().front().value(QStringLiteral("event")).toString(), QStringLiteral("HELO"));
    // The keyring was never consulted.
    QVERIFY(keyring.calls.isEmpty()); // no login, no keyring
}

void TestSecureMail::oldOrSilentServers_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("security");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArrayList>("lines");
    // A server that knows only HELO refuses EHLO: the session ends there.
    QTest::newRow("no EHLO, STARTTLS") << QStringLiteral("good") << QStringLiteral("STARTTLS")
                                       << Share::StepText(Share::SmtpStep::Ehlo)
            + QStringLiteral("\nRéponse du serveur : 502 5.5.2 Command not recognized")
                                       << QByteArrayList{"EHLO", "QUIT"};
    // A server that never answers the handshake: its deadline ends it.
    QTest::newRow("silent, TLS") << QStringLiteral("silent") << QStringLiteral("TLS")
                                 << Share::StepText(Share::SmtpStep::Secure)
            + QStringLiteral(" : pas de réponse du serveur en ")
                                 << QByteArrayList{};
}

void TestSecureMail::oldOrSilentServers()
{
    QFETCH(QString, mode);
    QFETCH(QString, security);
    QFETCH(QString, box);
    QFETCH(QByteArrayList, lines);
    // The mode chooses how the scripted server answers.
    ScriptedSmtpServer server(mode);
    QVERIFY(server.Started());
    FakeKeyring keyring;
    keyring.kept[Account()] = kPassword;
    SecureWindow m(Ini(server.port, security), g_authority->File(QStringLiteral("ca.pem")));
    ShortMailWaits waits(600);
    const int descriptors = OpenDescriptors();
    QVERIFY(m.Mail());
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("QuolibracLite")});
    QVERIFY2(m.w.boxes.boxes.front().text.startsWith(box), qPrintable(m.w.boxes.boxes.front().text));
    QCOMPARE(OpenDescriptors(), descriptors);
    // Waits for the server to see the connection closed before reading what it got.
    QVERIFY(server.WaitClosed(1));
    QByteArrayList seen;
    // Keeps only the first word of each line the server read.
    for (const QByteArray& line : server.Lines())
        seen << line.split(' ').front().trimmed();
    if (mode == QLatin1String("silent"))
        QVERIFY(!server.Lines().join().contains("EHLO")); // only the handshake's bytes
    else
        QCOMPARE(seen, lines);
    QVERIFY(!m.PasswordInFiles());
}

void TestSecureMail::realPasswordQuestion()
{
    // The question the program really asks, answered by typing.
    QWidget owner;
    owner.show();
    ModalDriver driver([](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>();
        QVERIFY(edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, QStringLiteral("Mot-de-passe+42"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QString password;
    // The real prompt returns true and hands back what was typed.
    QVERIFY(Platform::PasswordPrompt()(&owner, kUser, QStringLiteral("localhost"), password));
    QVERIFY(driver.ran);
    QCOMPARE(driver.title, QStringLiteral("Mot de passe"));
    QCOMPARE(password, QStringLiteral("Mot-de-passe+42"));
    // Escape gives up.
    ModalDriver escape([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QString none;
    QVERIFY(!Platform::PasswordPrompt()(&owner, kUser, QStringLiteral("localhost"), none));
    QVERIFY(escape.ran);
    QCOMPARE(none, QString());
}

// Generates main(), which creates the application object and runs every private slot of
// TestSecureMail.
QTEST_MAIN(TestSecureMail)
#include "tst_securemail.moc"
