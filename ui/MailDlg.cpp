#include "ui/MailDlg.h"

#include "base/Text.h"
#include "settings/Settings.h"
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
    {IDC_MAIL_JOKE_TITLE, "IDC_MAIL_JOKE_TITLE", Kind::Static, "Titre blague", 105, 17, 140, 8, Style::Left},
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

// The most characters a settings value and the subject keep.
constexpr int kMaxSetting = 31;
constexpr int kMaxSubject = 127;

// A field's text as one line: each line break (CR LF, CR or LF) becomes a
// blank. An address or a subject goes into an SMTP command or a header line,
// where a line break would end it early and let the rest pass for commands or
// header lines of its own; the settings file keeps one value per line too.
QString OneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The first `maxChars` characters of a field, in the single-byte code page.
void ReadField(char* dst, std::size_t size, const QString& text, int maxChars)
{
    Text::SafeCopyN(dst, size, Text::ToCp1252(OneLine(text)).constData(), std::size_t(maxChars));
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
    ReadField(m_pSettings->m_szEmailSender, sizeof m_pSettings->m_szEmailSender, m_editSender->text(), kMaxSetting);
    ReadField(m_pSettings->m_szSmtpServer, sizeof m_pSettings->m_szSmtpServer, m_editSmtpServer->text(),
              kMaxSetting);
    ReadField(m_pSettings->m_szEmailLastRecipient, sizeof m_pSettings->m_szEmailLastRecipient,
              m_editRecipient->toPlainText(), kMaxSetting);
    ReadField(m_szSubject, sizeof m_szSubject, m_editSubject->text(), kMaxSubject);
    QDialog::accept();
}
