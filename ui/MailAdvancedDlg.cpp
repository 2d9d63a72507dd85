/*
 * Edits the SMTP port, the connection security and the user name kept in the settings record, and
 * the password kept in the desktop keyring. The constructor builds the controls from kTemplate,
 * connects them and ends with OnInitDialog, which fills the fields from the record and asks the
 * keyring whether a password is kept for the account. OnSecurityChange offers the usual port for a
 * security choice unless the user typed a port (m_bPortTyped). accept routes to OnOK, which checks
 * the port, writes port, security and user into the record, then deletes or writes the keyring
 * entry and blanks the password afterwards.
 */
#include "ui/MailAdvancedDlg.h"

#include "base/Text.h"
#include "platform/Keyring.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/SortedListBox.h"
#include "ui/ThemeColours.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

using Dialog::Kind;
namespace Style = Dialog::Style;

// The dialog's template, in tab order (the labels take no focus).
const Dialog::ControlTemplate kTemplate[] = {
    {0, nullptr, Kind::Static, "Port", 10, 12, 66, 8, Style::Left},
    {IDC_SMTP_PORT, "IDC_SMTP_PORT", Kind::Edit, nullptr, 80, 10, 40, 14, 0},
    {0, nullptr, Kind::Static, "Sécurité", 10, 32, 66, 8, Style::Left},
    {IDC_SMTP_SECURITY, "IDC_SMTP_SECURITY", Kind::Combo, nullptr, 80, 30, 70, 12, 0},
    {0, nullptr, Kind::Static, "Nom d'utilisateur", 10, 52, 66, 8, Style::Left},
    {IDC_SMTP_USER, "IDC_SMTP_USER", Kind::Edit, nullptr, 80, 50, 110, 14, 0},
    {0, nullptr, Kind::Static, "Mot de passe", 10, 72, 66, 8, Style::Left},
    {IDC_SMTP_PASSWORD, "IDC_SMTP_PASSWORD", Kind::Edit, nullptr, 80, 70, 110, 14, 0},
    {IDC_KEYRING_STATUS, "IDC_KEYRING_STATUS", Kind::Static, nullptr, 10, 90, 180, 24, Style::Left | Style::WordWrap},
    {IDOK, "IDOK", Kind::PushButton, "&Appliquer", 44, 120, 50, 14, Style::Default},
    {IDCANCEL, "IDCANCEL", Kind::PushButton, "Annuler", 106, 120, 50, 14, 0},
};

// The choices in the list's order (it sorts its entries, and these are in
// alphabetical order already).
const char* const kSecurityTexts[] = {"Aucune", "STARTTLS", "TLS"};
// Same order as kSecurityTexts, so a combo position is also an index here: position 1 is
// "STARTTLS" and MailSecurity::StartTls.
const MailSecurity kSecurities[] = {MailSecurity::None, MailSecurity::StartTls, MailSecurity::Tls};

// Answers the combo position of `security`; a value not found in kSecurities falls back to 0, the
// "Aucune" entry.
int IndexOf(MailSecurity security)
{
    for (int i = 0; i < 3; ++i)
        if (kSecurities[i] == security)
            return i;
    return 0;
}

// Text of the keyring status label; Failed, and any value the switch does not name, fall through
// to the closing message.
QString StatusText(Platform::KeyringResult result)
{
    switch (result) {
    case Platform::KeyringResult::Ok:
        return QStringLiteral("Un mot de passe est gardé pour ce compte dans le trousseau du bureau. "
                              "Laissez le champ vide pour le garder.");
    case Platform::KeyringResult::NotFound:
        return QStringLiteral("Le mot de passe sera gardé dans le trousseau du bureau, jamais dans le fichier "
                              "de réglages.");
    case Platform::KeyringResult::NoService:
        return QStringLiteral("Aucun trousseau de mots de passe n'est disponible sur ce bureau : le mot de "
                              "passe ne sera pas gardé, il sera demandé à chaque envoi.");
    case Platform::KeyringResult::Failed:
        break;
    }
    return QStringLiteral("Le trousseau du bureau ne répond pas : le mot de passe sera demandé à chaque envoi.");
}

} // namespace

CMailAdvancedDlg::CMailAdvancedDlg(CSettings* settings, const QByteArray& server)
    : m_pSettings(settings)
    , m_server(server)
{
    Dialog::SetupFrame(this, QStringLiteral("Réglages avancés du mail"), "IDD_MAIL_ADVANCED", 200, 142);
    Dialog::CreateControls(this, kTemplate);
    // The lookups below only work once CreateControls has built every control of kTemplate.
    m_editPort = static_cast<QLineEdit*>(GetDlgItem(IDC_SMTP_PORT));
    m_comboSecurity = static_cast<QComboBox*>(GetDlgItem(IDC_SMTP_SECURITY));
    m_editUser = static_cast<QLineEdit*>(GetDlgItem(IDC_SMTP_USER));
    m_editPassword = static_cast<QLineEdit*>(GetDlgItem(IDC_SMTP_PASSWORD));
    m_staticKeyring = static_cast<QLabel*>(GetDlgItem(IDC_KEYRING_STATUS));

    // Accepts nothing or up to five digits, so values such as 99999 still pass here and are caught
    // by the range check in OnOK.
    m_editPort->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), m_editPort));
    m_editPassword->setEchoMode(QLineEdit::Password);
    // The combo sorts what it is given; since the three texts are already in alphabetical order,
    // positions 0 to 2 keep matching kSecurities.
    for (const char* text : kSecurityTexts)
        static_cast<CSortedComboBox*>(m_comboSecurity)->AddString(QString::fromLatin1(text));

    // textEdited fires only on the user's own edits, not on setText, so a port written by
    // OnSecurityChange never counts as typed.
    connect(m_editPort, &QLineEdit::textEdited, this, [this] { m_bPortTyped = true; });
    // activated fires only on a choice of the user, so setCurrentIndex in OnInitDialog offers no
    // port.
    connect(m_comboSecurity, &QComboBox::activated, this, &CMailAdvancedDlg::OnSecurityChange);
    connect(static_cast<QPushButton*>(GetDlgItem(IDOK)), &QPushButton::clicked, this, &QDialog::accept);
    connect(static_cast<QPushButton*>(GetDlgItem(IDCANCEL)), &QPushButton::clicked, this, &QDialog::reject);
    // Last, once every control is found, configured and connected.
    OnInitDialog();
}

CMailAdvancedDlg::~CMailAdvancedDlg() = default;

QWidget* CMailAdvancedDlg::GetDlgItem(int id) const
{
    return Dialog::FindControl(this, id, kTemplate);
}

void CMailAdvancedDlg::SetTheme(const CTheme* theme)
{
    m_pTheme = theme;
    ThemeColours::Apply(this, m_pTheme);
}

bool CMailAdvancedDlg::OnInitDialog()
{
    m_editPort->setText(Text::FromCp1252(m_pSettings->m_szSmtpPort).trimmed());
    m_editPort->setPlaceholderText(QString::number(MailConnection::kDefaultPort));
    m_comboSecurity->setCurrentIndex(IndexOf(MailConnection::Security(*m_pSettings)));
    m_editUser->setText(Text::FromCp1252(m_pSettings->m_szSmtpUser));
    m_editPassword->clear();
    // Whether a keyring is there and keeps a password for the account. The
    // password read is dropped at once: the dialog never shows it.
    QString secret;
    const Platform::KeyringResult kept = Platform::Keyring()(
        Platform::KeyringOp::Read, MailConnection::Account(m_pSettings->m_szSmtpUser, m_server.constData()), secret);
    secret.fill(QLatin1Char('\0'));
    m_staticKeyring->setText(StatusText(kept));
    m_editPort->setFocus();
    return false; // the focus is placed
}

void CMailAdvancedDlg::OnSecurityChange()
{
    const int index = m_comboSecurity->currentIndex();
    // -1 means no selection; any position outside 0 to 2 would read past kSecurities.
    if (index < 0 || index > 2)
        return;
    // A port the user typed stays; an empty field or one of the usual ports
    // (which the program itself offered) follows the choice.
    const QString port = m_editPort->text().trimmed();
    // Example: "465" is replaced on a new choice unless the user has edited the field; "2525" is
    // never replaced, being none of the three usual values.
    const bool usual = port.isEmpty() || port == QLatin1String("25") || port == QLatin1String("587")
        || port == QLatin1String("465");
    if (!m_bPortTyped && usual)
        m_editPort->setText(QString::number(MailConnection::TypicalPort(kSecurities[index])));
}

void CMailAdvancedDlg::accept()
{
    // Enter, the default button and any accept() call all pass through the port check in OnOK.
    OnOK();
}

void CMailAdvancedDlg::OnOK()
{
    const QString port = m_editPort->text().trimmed();
    // toInt gives 0 for an unreadable text, so "0" or "00000" fails the range check; "70000" gives
    // 70000 > 65535, shows the warning, selects the field and leaves the dialog open.
    const int number = port.toInt();
    if (!port.isEmpty() && (number < 1 || number > 65535)) {
        AppMessageBox(this, QStringLiteral("Le port doit être un nombre de 1 à 65535."),
                      QStringLiteral("Réglages avancés du mail"), BoxIcon::Warning);
        m_editPort->setFocus();
        m_editPort->selectAll();
        return;
    }
    // Both are taken before m_szSmtpUser is overwritten below: they name the account the existing
    // keyring entry was stored under.
    const QString previousAccount = MailConnection::Account(m_pSettings->m_szSmtpUser, m_server.constData());
    const bool hadUser = m_pSettings->m_szSmtpUser[0] != '\0';
    // Stored through QString::number, so "0080" is saved as "80"; an empty field saves an empty
    // port, and the placeholder shows the default one.
    Text::SafeCopy(m_pSettings->m_szSmtpPort, port.isEmpty() ? QString() : QString::number(number));
    const int index = m_comboSecurity->currentIndex();
    // With no selection the first entry, None, is saved.
    Text::SafeCopy(m_pSettings->m_szSmtpSecurity, MailConnection::SecurityWord(kSecurities[index < 0 ? 0 : index]));
    Text::SafeCopy(m_pSettings->m_szSmtpUser, m_editUser->text().trimmed());

    const QString account = MailConnection::Account(m_pSettings->m_szSmtpUser, m_server.constData());
    // Only the step from a set user name to none deletes, and it uses the account computed before
    // the change.
    if (hadUser && m_pSettings->m_szSmtpUser[0] == '\0') {
        // No login any more: the password it used goes too.
        QString none;
        Platform::Keyring()(Platform::KeyringOp::Delete, previousAccount, none);
    }
    QString password = m_editPassword->text();
    // The field no longer holds the password once the dialog has been accepted.
    m_editPassword->clear();
    // An empty field leaves the keyring as it is, as the status text tells the user; without a
    // user name nothing is written.
    if (!password.isEmpty() && m_pSettings->m_szSmtpUser[0] != '\0') {
        const Platform::KeyringResult kept = Platform::Keyring()(Platform::KeyringOp::Write, account, password);
        // A failed write is only reported; the dialog still closes, since the other fields are
        // already in the record.
        if (kept != Platform::KeyringResult::Ok)
            AppMessageBox(this,
                          kept == Platform::KeyringResult::NoService
                              ? QStringLiteral("Aucun trousseau de mots de passe n'est disponible sur ce bureau : "
                                               "le mot de passe n'est pas gardé, il sera demandé à chaque envoi.")
                              : QStringLiteral("Le trousseau du bureau n'a pas gardé le mot de passe : il sera "
                                               "demandé à chaque envoi."),
                          QStringLiteral("Réglages avancés du mail"), BoxIcon::Information);
    }
    // Overwrites the local copy's characters before the string is destroyed.
    password.fill(QLatin1Char('\0'));
    // Calls the base class directly: this->accept() would route back into OnOK.
    QDialog::accept();
}
