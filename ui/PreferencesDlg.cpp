#include "ui/PreferencesDlg.h"

#include "platform/FontChooser.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "base/Text.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const Dialog::ControlName kControlNames[] = {
    {IDOK, "IDOK"},
    {IDCANCEL, "IDCANCEL"},
    {IDC_EMAIL, "IDC_EMAIL"},
    {IDC_SMTP_SERVER, "IDC_SMTP_SERVER"},
    {IDC_CHOOSE_FONT, "IDC_CHOOSE_FONT"},
    {IDC_PSEUDO, "IDC_PSEUDO"},
    {IDC_FONT_SAMPLE, "IDC_FONT_SAMPLE"},
    {IDC_RESET_PREFS, "IDC_RESET_PREFS"},
};

// Made-up examples under the reserved example.org domain; the server is in
// the same mail domain as the address, as a real one usually is.
const char kPseudoHint[] = "(ex: Zoé)";
const char kEmailHint[] = "(ex: zoe@example.org)";
const char kServerHint[] = "(ex: smtp.example.org)";

// Right edge of the "Email" group box, in dialog units.
constexpr int kEmailGroupRight = 7 + 232;

QLabel* MakeStatic(QWidget* parent, const char* idName, const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    if (idName)
        label->setObjectName(QString::fromLatin1(idName));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* idName)
{
    // One line that scrolls sideways, with a border, and no length limit of
    // its own: the text is cut when it reaches the record.
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(idName));
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* idName, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(idName));
    return button;
}

// An example under its edit. The examples are ours and, in some fonts, wider
// than the room the layout gives them: a clipped example would be useless,
// so the label grows to its text, never past the group box.
void PlaceHint(const Dialog::Units& units, QLabel* hint, int x, int y, int cx, int cy)
{
    Dialog::Place(units, hint, x, y, cx, cy);
    const int needed = hint->fontMetrics().horizontalAdvance(hint->text()) + 1;
    const int room = units.X(kEmailGroupRight) - hint->x();
    if (needed > hint->width())
        hint->resize(qMin(needed, room), hint->height());
}

} // namespace

CPreferencesDlg::CPreferencesDlg(CSettings* settings)
    : m_pSettings(settings)
{
    Dialog::SetupFrame(this, QStringLiteral("Préférences"), "IDD_PREFERENCES", 246, 262);
    CreateControls();
    ConnectHandlers();
    OnInitDialog();
}

CPreferencesDlg::~CPreferencesDlg() = default;

void CPreferencesDlg::CreateControls()
{
    const Dialog::Units units(font());

    // Created in template order, which is also the tab order; later controls
    // lie above earlier ones, the texts above their group box.
    auto* general = new QGroupBox(QStringLiteral("Général"), this);
    Dialog::Place(units, general, 7, 7, 232, 77);

    auto* sample = MakeStatic(this, "IDC_FONT_SAMPLE",
                              QStringLiteral("Fonte utilisée pour la consultation des blagues"), Qt::AlignHCenter);
    sample->setWordWrap(true);
    Dialog::Place(units, sample, 22, 19, 201, 34);

    auto* choose = MakeButton(this, "IDC_CHOOSE_FONT", QStringLiteral("&Choisir"));
    Dialog::Place(units, choose, 98, 60, 50, 14);

    auto* email = new QGroupBox(QStringLiteral("Email"), this);
    Dialog::Place(units, email, 7, 87, 232, 109);

    auto* pseudoLabel = MakeStatic(this, nullptr, QStringLiteral("Prénom / pseudo"), Qt::AlignLeft);
    Dialog::Place(units, pseudoLabel, 39, 104, 56, 8);
    auto* pseudo = MakeEdit(this, "IDC_PSEUDO");
    Dialog::Place(units, pseudo, 111, 101, 100, 14);
    auto* pseudoHint = MakeStatic(this, nullptr, QString::fromUtf8(kPseudoHint), Qt::AlignLeft);
    PlaceHint(units, pseudoHint, 111, 118, 36, 8);

    auto* addressLabel = MakeStatic(this, nullptr, QStringLiteral("Votre adresse mail"), Qt::AlignLeft);
    Dialog::Place(units, addressLabel, 37, 136, 58, 8);
    auto* address = MakeEdit(this, "IDC_EMAIL");
    Dialog::Place(units, address, 111, 133, 100, 14);
    auto* addressHint = MakeStatic(this, nullptr, QString::fromUtf8(kEmailHint), Qt::AlignLeft);
    PlaceHint(units, addressHint, 111, 150, 78, 8);

    auto* serverLabel = MakeStatic(this, nullptr, QStringLiteral("Serveur smtp"), Qt::AlignLeft);
    Dialog::Place(units, serverLabel, 53, 168, 42, 8);
    auto* server = MakeEdit(this, "IDC_SMTP_SERVER");
    Dialog::Place(units, server, 111, 165, 101, 14);
    auto* serverHint = MakeStatic(this, nullptr, QString::fromUtf8(kServerHint), Qt::AlignLeft);
    PlaceHint(units, serverHint, 111, 182, 62, 8);

    auto* reset = MakeButton(this, "IDC_RESET_PREFS", QStringLiteral("&Raz préférences"));
    Dialog::Place(units, reset, 88, 204, 70, 14);

    auto* ok = MakeButton(this, "IDOK", QStringLiteral("&Appliquer"));
    ok->setDefault(true);
    Dialog::Place(units, ok, 62, 241, 50, 14);
    auto* cancel = MakeButton(this, "IDCANCEL", QStringLiteral("Annuler"));
    Dialog::Place(units, cancel, 134, 241, 50, 14);
}

QWidget* CPreferencesDlg::GetDlgItem(int id) const
{
    return Dialog::FindControl(this, id, kControlNames);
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
    m_pSettings->ResetPreferences();
    SetWorkingFont(CFontRecord::FromQFont(font()));
    FillEdits();
}

void CPreferencesDlg::accept()
{
    OnOK();
}

void CPreferencesDlg::OnOK()
{
    // The record's buffers hold 31 characters of the single-byte code page.
    Text::SafeCopy(m_pSettings->m_szPseudo, m_editPseudo->text());
    Text::SafeCopy(m_pSettings->m_szEmailSender, m_editEmail->text());
    Text::SafeCopy(m_pSettings->m_szSmtpServer, m_editSmtpServer->text());
    // A copy: the working font stays the dialog's until it closes.
    m_pSettings->SetViewFont(std::make_unique<CFontRecord>(*m_pFont));
    QDialog::accept();
}
