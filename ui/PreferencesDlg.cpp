#include "ui/PreferencesDlg.h"

#include "platform/FontChooser.h"
#include "platform/Keyring.h"
#include "platform/MessageBox.h"
#include "settings/Autostart.h"
#include "settings/Settings.h"
#include "base/Text.h"
#include "share/JokeMail.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/MailAdvancedDlg.h"
#include "ui/ThemeColours.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Dialog::Kind;
namespace Style = Dialog::Style;

// The dialog's template, in tab order: later controls lie above earlier
// ones, the texts above their group box. The examples under the edits grow
// to their text (see GrowHint); they are made up, under the reserved
// example.org domain, the server in the same mail domain as the address, as a
// real one usually is.
const Dialog::ControlTemplate kTemplate[] = {
    {0, nullptr, Kind::GroupBox, "Général", 7, 7, 232, 77, 0},
    {IDC_FONT_SAMPLE, "IDC_FONT_SAMPLE", Kind::Static, "Fonte utilisée pour la consultation des blagues",
     22, 19, 201, 34, Style::Center | Style::WordWrap},
    {IDC_CHOOSE_FONT, "IDC_CHOOSE_FONT", Kind::PushButton, "&Choisir", 98, 60, 50, 14, 0},
    {0, nullptr, Kind::GroupBox, "Email", 7, 87, 232, 109, 0},
    {0, nullptr, Kind::Static, "Prénom / pseudo", 39, 104, 56, 8, Style::Left},
    {IDC_PSEUDO, "IDC_PSEUDO", Kind::Edit, nullptr, 111, 101, 100, 14, 0},
    {0, nullptr, Kind::Static, "(ex: Zoé)", 111, 118, 36, 8, Style::Left | Style::GrowToText},
    {0, nullptr, Kind::Static, "Votre adresse mail", 33, 136, 62, 8, Style::Left},
    {IDC_EMAIL, "IDC_EMAIL", Kind::Edit, nullptr, 111, 133, 100, 14, 0},
    {0, nullptr, Kind::Static, "(ex: zoe@example.org)", 111, 150, 78, 8, Style::Left | Style::GrowToText},
    {0, nullptr, Kind::Static, "Serveur smtp", 49, 168, 46, 8, Style::Left},
    {IDC_SMTP_SERVER, "IDC_SMTP_SERVER", Kind::Edit, nullptr, 111, 165, 101, 14, 0},
    {0, nullptr, Kind::Static, "(ex: smtp.example.org)", 111, 182, 62, 8, Style::Left | Style::GrowToText},
    // Port, encryption and login of the server, in a dialog of their own;
    // under the labels, where the group box has room.
    {IDC_MAIL_ADVANCED, "IDC_MAIL_ADVANCED", Kind::PushButton, "Avancé…", 39, 179, 56, 14, 0},
    {IDC_RESET_PREFS, "IDC_RESET_PREFS", Kind::PushButton, "&Raz préférences", 88, 204, 70, 14, 0},
    // The two start-up check boxes lie between the reset button and these
    // (see CreateStartChoices).
    {IDOK, "IDOK", Kind::PushButton, "&Appliquer", 62, 256, 50, 14, Style::Default},
    {IDCANCEL, "IDCANCEL", Kind::PushButton, "Annuler", 134, 256, 50, 14, 0},
};

// Right edge of the "Email" group box, in dialog units.
constexpr int kEmailGroupRight = 7 + 232;

// An example under its edit. The examples are ours and, in some fonts, wider
// than the room the layout gives them: a clipped example would be useless,
// so the label grows to its text, never past the group box.
void GrowHint(const Dialog::Units& units, QWidget* hint)
{
    const auto* label = static_cast<QLabel*>(hint);
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    const int room = units.X(kEmailGroupRight) - hint->x();
    if (needed > hint->width())
        hint->resize(qMin(needed, room), hint->height());
}

} // namespace

CPreferencesDlg::CPreferencesDlg(CSettings* settings)
    : m_pSettings(settings)
{
    Dialog::SetupFrame(this, QStringLiteral("Préférences"), "IDD_PREFERENCES", 246, 277);
    CreateControls();
    ConnectHandlers();
    OnInitDialog();
}

CPreferencesDlg::~CPreferencesDlg() = default;

void CPreferencesDlg::CreateControls()
{
    const QList<QWidget*> controls = Dialog::CreateControls(this, kTemplate);
    const Dialog::Units units(font());
    for (int i = 0; i < controls.size(); ++i)
        if (kTemplate[i].style & Style::GrowToText)
            GrowHint(units, controls[i]);
    CreateStartChoices(units);
}

void CPreferencesDlg::CreateStartChoices(const Dialog::Units& units)
{
    struct Choice {
        const char* name;
        const char* text;
        int y;
        QCheckBox** member;
    };
    const Choice choices[] = {
        {"IDC_DAILY_AT_START", "Blague du jour au démarrage", 224, &m_checkDailyAtStart},
        {"IDC_LOGIN_NOTIFICATION", "Une blague à l'ouverture de session", 237,
         &m_checkLoginNotification},
    };
    QWidget* previous = GetDlgItem(IDC_RESET_PREFS);
    for (const Choice& choice : choices) {
        auto* box = new QCheckBox(QString::fromUtf8(choice.text), this);
        box->setObjectName(QString::fromLatin1(choice.name));
        Dialog::Place(units, box, 22, choice.y, 210, 10);
        // In the tab order after the reset button, before the dialog's buttons.
        if (previous)
            QWidget::setTabOrder(previous, box);
        previous = box;
        *choice.member = box;
    }
    if (QWidget* ok = GetDlgItem(IDOK))
        QWidget::setTabOrder(previous, ok);
}

QWidget* CPreferencesDlg::GetDlgItem(int id) const
{
    if (id == IDC_DAILY_AT_START)
        return m_checkDailyAtStart;
    if (id == IDC_LOGIN_NOTIFICATION)
        return m_checkLoginNotification;
    return Dialog::FindControl(this, id, kTemplate);
}

void CPreferencesDlg::DoDataExchange()
{
    m_editPseudo = static_cast<QLineEdit*>(GetDlgItem(IDC_PSEUDO));
    m_staticFont = static_cast<QLabel*>(GetDlgItem(IDC_FONT_SAMPLE));
    m_editSmtpServer = static_cast<QLineEdit*>(GetDlgItem(IDC_SMTP_SERVER));
    m_editEmail = static_cast<QLineEdit*>(GetDlgItem(IDC_EMAIL));
}

void CPreferencesDlg::ConnectHandlers()
{
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_CHOOSE_FONT)), &QPushButton::clicked, this,
            &CPreferencesDlg::OnChooseFont);
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_MAIL_ADVANCED)), &QPushButton::clicked, this,
            &CPreferencesDlg::OnMailAdvanced);
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_RESET_PREFS)), &QPushButton::clicked, this,
            &CPreferencesDlg::OnResetPreferences);
    connect(static_cast<QPushButton*>(GetDlgItem(IDOK)), &QPushButton::clicked, this, &QDialog::accept);
    connect(static_cast<QPushButton*>(GetDlgItem(IDCANCEL)), &QPushButton::clicked, this, &QDialog::reject);
}

bool CPreferencesDlg::OnInitDialog()
{
    DoDataExchange();

    // The saved font, or the dialog's own when none is saved.
    SetWorkingFont(m_pSettings->m_pViewFont ? *m_pSettings->m_pViewFont : CFontRecord::FromQFont(font()));
    FillEdits();

    if (QWidget* choose = GetDlgItem(IDC_CHOOSE_FONT))
        choose->setFocus();
    return true;
}

void CPreferencesDlg::SetTheme(const CTheme* theme)
{
    m_pTheme = theme;
    ThemeColours::Apply(this, m_pTheme);
}

void CPreferencesDlg::SetWorkingFont(const CFontRecord& font)
{
    m_pFont = std::make_unique<CFontRecord>(font);
    m_staticFont->setFont(m_pFont->ToQFont());
    m_staticFont->update();
}

void CPreferencesDlg::FillEdits()
{
    m_editPseudo->setText(Text::FromCp1252(m_pSettings->m_szPseudo));
    m_editEmail->setText(Text::FromCp1252(m_pSettings->m_szEmailSender));
    m_editSmtpServer->setText(Text::FromCp1252(m_pSettings->m_szSmtpServer));
    m_checkDailyAtStart->setChecked(QByteArray(m_pSettings->m_szDailyJokeAtStart) == "1");
    m_checkLoginNotification->setChecked(Autostart::IsEnabled());
}

void CPreferencesDlg::OnChooseFont()
{
    QFont chosen = m_pFont->ToQFont();
    if (Platform::FontChooser()(chosen, this))
        SetWorkingFont(CFontRecord::FromQFont(chosen));
}

void CPreferencesDlg::OnResetPreferences()
{
    if (AppMessageBox(this, QStringLiteral("Confirmez la suppression des préférences enregistrées"),
                      QStringLiteral("Demande de confirmation"), BoxIcon::Warning, BoxButtons::YesNo)
        != BoxAnswer::Yes)
        return;
    // The password of the login goes with it, from the keyring.
    if (m_pSettings->m_szSmtpUser[0] != '\0') {
        QString none;
        Platform::Keyring()(Platform::KeyringOp::Delete,
                            MailConnection::Account(m_pSettings->m_szSmtpUser, m_pSettings->m_szSmtpServer), none);
    }
    m_pSettings->ResetPreferences();
    SetWorkingFont(CFontRecord::FromQFont(font()));
    FillEdits();
}

void CPreferencesDlg::OnMailAdvanced()
{
    // The server as shown here names the password's account.
    char server[sizeof m_pSettings->m_szSmtpServer];
    Text::SafeCopy(server, m_editSmtpServer->text());
    CMailAdvancedDlg dlg(m_pSettings, QByteArray(server));
    dlg.setParent(this, dlg.windowFlags()); // over this dialog while it runs
    dlg.SetTheme(m_pTheme);
    dlg.exec();
}

void CPreferencesDlg::accept()
{
    OnOK();
}

void CPreferencesDlg::OnOK()
{
    // An address or a server name is kept whole or refused, never cut: a
    // cut address can be somebody else's.
    const struct {
        QLineEdit* edit;
        const char* label;
        int maxChars;
    } kWhole[] = {
        {m_editEmail, "Votre adresse mail", MailConnection::kMaxAddress},
        {m_editSmtpServer, "Serveur smtp", MailConnection::kMaxServerName},
    };
    for (const auto& field : kWhole) {
        const QString tooLong = Share::CheckLength(QString::fromUtf8(field.label), field.edit->text(),
                                                   field.maxChars);
        if (!tooLong.isEmpty()) {
            AppMessageBox(this, tooLong, QStringLiteral("Préférences"), BoxIcon::Warning);
            field.edit->setFocus();
            return;
        }
    }
    // The pseudo fills a buffer of 31 characters of the single-byte code page.
    Text::SafeCopy(m_pSettings->m_szPseudo, m_editPseudo->text());
    Text::SafeCopy(m_pSettings->m_szEmailSender, m_editEmail->text());
    Text::SafeCopy(m_pSettings->m_szSmtpServer, m_editSmtpServer->text());
    // A copy: the working font stays the dialog's until it closes.
    m_pSettings->SetViewFont(std::make_unique<CFontRecord>(*m_pFont));
    if (!ApplyStartChoices())
        return; // the dialog stays open on the error
    QDialog::accept();
}

bool CPreferencesDlg::ApplyStartChoices()
{
    // The key is written once the choice has been made: off stays unwritten
    // until it was on once.
    if (m_checkDailyAtStart->isChecked())
        Text::SafeCopy(m_pSettings->m_szDailyJokeAtStart, "1");
    else if (m_pSettings->m_szDailyJokeAtStart[0] != '\0')
        Text::SafeCopy(m_pSettings->m_szDailyJokeAtStart, "0");

    const bool wanted = m_checkLoginNotification->isChecked();
    if (wanted == Autostart::IsEnabled())
        return true;
    if (wanted ? Autostart::Enable() : Autostart::Disable())
        return true;
    AppMessageBox(this,
                  QStringLiteral("Impossible de modifier le lancement à l'ouverture de session :\n%1")
                      .arg(QDir::toNativeSeparators(Autostart::EntryPath())),
                  QStringLiteral("Erreur"), BoxIcon::Error, BoxButtons::Ok);
    m_checkLoginNotification->setChecked(Autostart::IsEnabled());
    return false;
}
