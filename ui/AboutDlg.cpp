#include "ui/AboutDlg.h"

#include "BuildConfig.h"
#include "themes/Theme.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/LinkStatic.h"
#include "ui/Resources.h"
#include "ui/ThemeColours.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <Poco/Environment.h>
#include <sqlite3.h>

namespace {

using Dialog::Kind;
namespace Style = Dialog::Style;

// The dialog's template, in tab order: later controls lie above earlier ones,
// the texts above the group box.
const Dialog::ControlTemplate kTemplate[] = {
    {0, nullptr, Kind::Icon, nullptr, 26, 7, 20, 20, 0},
    {0, nullptr, Kind::Static, "QuolibracLite version 1.0 (1 février 2007)", 61, 13, 136, 8, Style::Left},
    {IDOK, "IDOK", Kind::PushButton, "OK", 82, 191, 50, 14, Style::Default},
    {0, nullptr, Kind::GroupBox, nullptr, 7, 31, 199, 109, 0},
    {0, nullptr, Kind::Static, "QuolibracLite utilise les logiciels suivants :", 13, 40, 187, 8, Style::Center},
    {IDC_SQLITE_CREDIT, "IDC_SQLITE_CREDIT", Kind::Static, "Static", 13, 55, 187, 8, Style::Left},
    {IDC_BUTTON_CREDIT, "IDC_BUTTON_CREDIT", Kind::Static, "Static", 13, 70, 187, 8, Style::Left},
    {IDC_SMTP_CREDIT, "IDC_SMTP_CREDIT", Kind::Static, "Static", 13, 85, 187, 8, Style::Left},
    {0, nullptr, Kind::Static, "Web :", 53, 149, 20, 8, Style::Right},
    {0, nullptr, Kind::Static, "Email :", 63, 163, 22, 8, Style::Right},
    {IDC_LINK_WEB, "IDC_LINK_WEB", Kind::Link, QL_WEB_URL, 83, 149, 76, 8, 0},
    {IDC_LINK_MAIL, "IDC_LINK_MAIL", Kind::Link, QL_CONTACT_EMAIL, 93, 163, 57, 8, 0},
};
constexpr int kIconControl = 0; // its place in the template

// Version of the icon-button class the main window's buttons are drawn by.
const char kButtonClassVersion[] = "3.2";

// The version of the Poco libraries the program runs with: 0xAABBCCDD gives
// "A.B.C" (major, minor, revision).
QString PocoVersion()
{
    const unsigned version = Poco::Environment::libraryVersion();
    return QStringLiteral("%1.%2.%3")
        .arg((version >> 24) & 0xFF)
        .arg((version >> 16) & 0xFF)
        .arg((version >> 8) & 0xFF);
}

} // namespace

CAboutDlg::CAboutDlg()
{
    Dialog::SetupFrame(this, QStringLiteral("A propos de QuolibracLite"), "IDD_ABOUTBOX", 213, 212);
    CreateControls();
    OnInitDialog();
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::CreateControls()
{
    const QList<QWidget*> controls = Dialog::CreateControls(this, kTemplate);
    auto* icon = static_cast<QLabel*>(controls[kIconControl]);
    const QPixmap picture = Resources::IconPixmap(IDI_ABOUT, QSize(), devicePixelRatioF());
    icon->setPixmap(picture);
    // An icon control takes the size of its icon.
    icon->resize(picture.deviceIndependentSize().toSize());
    connect(static_cast<QPushButton*>(GetDlgItem(IDOK)), &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* CAboutDlg::GetDlgItem(int id) const
{
    return Dialog::FindControl(this, id, kTemplate);
}

void CAboutDlg::DoDataExchange()
{
    m_staticSmtpCredit = static_cast<QLabel*>(GetDlgItem(IDC_SMTP_CREDIT));
    m_staticButtonCredit = static_cast<QLabel*>(GetDlgItem(IDC_BUTTON_CREDIT));
    m_staticSqliteCredit = static_cast<QLabel*>(GetDlgItem(IDC_SQLITE_CREDIT));
    m_linkWeb = static_cast<CLinkStatic*>(GetDlgItem(IDC_LINK_WEB));
    m_linkMail = static_cast<CLinkStatic*>(GetDlgItem(IDC_LINK_MAIL));
    // Binding a link sets it up in its place.
    m_linkWeb->PreSubclassWindow();
    m_linkMail->PreSubclassWindow();
}

bool CAboutDlg::OnInitDialog()
{
    DoDataExchange();

    // The SQLite library the program runs with, which may be newer than the
    // one it was built against.
    m_staticSqliteCredit->setText(QString::asprintf("- SQLite version %s", sqlite3_libversion()));
    m_staticButtonCredit->setText(QString::asprintf("- Classe CButtonST version %s", kButtonClassVersion));
    m_staticSmtpCredit->setText(QStringLiteral("- Classe Poco::Net::SMTPClientSession v%1 (Applied Informatics)")
                                    .arg(PocoVersion()));
    // A credit longer than its line goes on over the next one (the group box
    // has room below) rather than being cut.
    for (QLabel* credit : {m_staticSqliteCredit, m_staticButtonCredit, m_staticSmtpCredit}) {
        credit->setWordWrap(true);
        const int needed = credit->heightForWidth(credit->width());
        if (needed > credit->height())
            credit->resize(credit->width(), needed);
    }

    m_linkWeb->SetTarget(QStringLiteral(QL_WEB_URL));
    m_linkWeb->SetUnderlineMode(CLinkStatic::UNDERLINE_ALWAYS);
    // The blanks of the subject stay as they are: mail programs take them.
    m_linkMail->SetTarget(QStringLiteral("mailto:" QL_CONTACT_EMAIL "?subject=A propos de QuolibracLite v1.0"));
    m_linkMail->SetUnderlineMode(CLinkStatic::UNDERLINE_ALWAYS);

    if (QWidget* ok = GetDlgItem(IDOK))
        ok->setFocus();
    return true;
}

void CAboutDlg::SetTheme(const CTheme* theme)
{
    m_pTheme = theme;
    ApplyControlColours();
}

void CAboutDlg::ApplyControlColours()
{
    // Without a theme everything paints in the default colours. With one, the
    // dialog stands on the theme's background brush and its texts are drawn
    // over it; the links keep their own text colours. The dialog has no edit
    // field or list box.
    ThemeColours::Apply(this, m_pTheme);
    // A link fills its box with the button face unless told otherwise; on a
    // theme it lets the dialog's background show through instead, so that a
    // picture lines up with the dialog's.
    for (CLinkStatic* link : {m_linkWeb, m_linkMail}) {
        link->setAutoFillBackground(false);
        if (m_pTheme) {
            QPalette colours;
            colours.setColor(QPalette::Button, Qt::transparent);
            link->setPalette(colours);
        }
    }
}
