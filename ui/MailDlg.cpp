#include "ui/MailDlg.h"

#include "base/Text.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "share/JokeMail.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/ThemeColours.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using Dialog::Kind;
namespace Style = Dialog::Style;

// The dialog's template, in tab order (the labels take no focus).
const Dialog::ControlTemplate kTemplate[] = {
    {0, nullptr, Kind::Static, "Envoyer la blague", 37, 17, 58, 8, Style::Left},
    {IDC_MAIL_JOKE_TITLE, "IDC_MAIL_JOKE_TITLE", Kind::Static, "Titre blague", 105, 17, 140, 8, Style::Left | Style::Elide},
    {0, nullptr, Kind::Static, "En tant que", 57, 41, 38, 8, Style::Left},
    {IDC_MAIL_SENDER, "IDC_MAIL_SENDER", Kind::Edit, nullptr, 105, 38, 140, 14, 0},
    {0, nullptr, Kind::Static, "En utilisant le serveur smtp", 7, 68, 88, 8, Style::Left},
    {IDC_MAIL_SMTP_SERVER, "IDC_MAIL_SMTP_SERVER", Kind::Edit, nullptr, 105, 65, 140, 14, 0},
    {0, nullptr, Kind::Static, "Vers", 80, 95, 15, 8, Style::Left},
    {IDC_MAIL_RECIPIENT, "IDC_MAIL_RECIPIENT", Kind::MultiLineEdit, nullptr, 105, 92, 140, 44, 0},
    {0, nullptr, Kind::Static, "Objet", 77, 151, 18, 8, Style::Left},
    {IDC_MAIL_SUBJECT, "IDC_MAIL_SUBJECT", Kind::Edit, nullptr, 105, 149, 140, 14, 0},
    {IDOK, "IDOK", Kind::PushButton, "Envoyer", 125, 192, 50, 14, Style::Default},
    {IDCANCEL, "IDCANCEL", Kind::PushButton, "Annuler", 195, 192, 50, 14, 0},
};

// The most characters the subject keeps.
constexpr int kMaxSubject = 127;

// The subject as one line: each line break (CR LF, CR or LF) becomes a
// blank. It goes into a header line, where a line break would end it early
// and let the rest pass for header lines of its own.
QString OneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// A checked field, whole, in the single-byte code page. A display name and
// its address on two lines of "Vers" become one line.
template <std::size_t N>
void StoreField(char (&dst)[N], const QString& text)
{
    Text::SafeCopy(dst, OneLine(text.trimmed()));
}

} // namespace

CMailDlg::CMailDlg(CSettings* settings)
    : m_pSettings(settings)
{
    Dialog::SetupFrame(this, QStringLiteral("Envoi blague par mail"), "IDD_MAIL", 252, 213);
    Dialog::CreateControls(this, kTemplate);
    DoDataExchange();
    ConnectHandlers();
}

CMailDlg::~CMailDlg() = default;

QWidget* CMailDlg::GetDlgItem(int id) const
{
    return Dialog::FindControl(this, id, kTemplate);
}

void CMailDlg::DoDataExchange()
{
    m_editSubject = static_cast<QLineEdit*>(GetDlgItem(IDC_MAIL_SUBJECT));
    m_btnSend = static_cast<QPushButton*>(GetDlgItem(IDOK));
    m_editSmtpServer = static_cast<QLineEdit*>(GetDlgItem(IDC_MAIL_SMTP_SERVER));
    m_staticJokeTitle = static_cast<QLabel*>(GetDlgItem(IDC_MAIL_JOKE_TITLE));
    m_editSender = static_cast<QLineEdit*>(GetDlgItem(IDC_MAIL_SENDER));
    m_editRecipient = static_cast<QPlainTextEdit*>(GetDlgItem(IDC_MAIL_RECIPIENT));
}

void CMailDlg::ConnectHandlers()
{
    connect(m_btnSend, &QPushButton::clicked, this, &QDialog::accept);
    connect(static_cast<QPushButton*>(GetDlgItem(IDCANCEL)), &QPushButton::clicked, this, &QDialog::reject);
}

void CMailDlg::SetJokeTitle(const char* title)
{
    Text::SafeCopy(m_szJokeTitle, title);
}

void CMailDlg::SetTheme(const CTheme* theme)
{
    m_pTheme = theme;
    ThemeColours::Apply(this, m_pTheme);
}

int CMailDlg::DoModal()
{
    OnInitDialog();
    return exec();
}

bool CMailDlg::OnInitDialog()
{
    m_staticJokeTitle->setText(Text::FromCp1252(m_szJokeTitle));
    m_editSender->setText(Text::FromCp1252(m_pSettings->m_szEmailSender));
    m_editSmtpServer->setText(Text::FromCp1252(m_pSettings->m_szSmtpServer));
    m_editRecipient->setPlainText(Text::FromCp1252(m_pSettings->m_szEmailLastRecipient));
    if (m_pSettings->m_szPseudo[0] != '\0')
        Text::SafeFormat(m_szSubject, sizeof m_szSubject, "%s vous envoie une blague !", m_pSettings->m_szPseudo);
    else
        Text::SafeCopy(m_szSubject, "Un(e) ami(e) vous envoie une blague !");
    m_editSubject->setText(Text::FromCp1252(m_szSubject));
    m_editRecipient->setFocus();
    return false; // the focus is placed
}

void CMailDlg::accept()
{
    OnOK();
}

void CMailDlg::OnOK()
{
    // Every field is checked before anything connects; a fault leaves the
    // dialog open, the texts as typed, the focus in the field at fault.
    const Share::MailCheck check =
        Share::CheckMailFields(m_editSender->text(), m_editSmtpServer->text(), m_editRecipient->toPlainText());
    if (!check.Ok()) {
        AppMessageBox(this, check.text, QStringLiteral("Envoi blague par mail"), BoxIcon::Warning);
        QWidget* field = check.field == Share::MailField::Sender ? static_cast<QWidget*>(m_editSender)
            : check.field == Share::MailField::Server            ? static_cast<QWidget*>(m_editSmtpServer)
                                                                 : static_cast<QWidget*>(m_editRecipient);
        field->setFocus();
        return;
    }
    StoreField(m_pSettings->m_szEmailSender, m_editSender->text());
    StoreField(m_pSettings->m_szSmtpServer, m_editSmtpServer->text());
    StoreField(m_pSettings->m_szEmailLastRecipient, m_editRecipient->toPlainText());
    Text::SafeCopyN(m_szSubject, sizeof m_szSubject, Text::ToCp1252(OneLine(m_editSubject->text())).constData(),
                    std::size_t(kMaxSubject));
    QDialog::accept();
}
