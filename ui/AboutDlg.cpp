#include "ui/AboutDlg.h"

#include "BuildConfig.h"
#include "themes/Theme.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/LinkStatic.h"
#include "ui/Resources.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <Poco/Environment.h>
#include <sqlite3.h>

namespace {

const Dialog::ControlName kControlNames[] = {
    {IDOK, "IDOK"},
    {IDC_SQLITE_CREDIT, "IDC_SQLITE_CREDIT"},
    {IDC_BUTTON_CREDIT, "IDC_BUTTON_CREDIT"},
    {IDC_SMTP_CREDIT, "IDC_SMTP_CREDIT"},
    {IDC_LINK_WEB, "IDC_LINK_WEB"},
    {IDC_LINK_MAIL, "IDC_LINK_MAIL"},
};

// Version of the icon-button class the main window's buttons are drawn by.
const char kButtonClassVersion[] = "3.2";

QLabel* MakeStatic(QWidget* parent, const char* idName, const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    if (idName)
        label->setObjectName(QString::fromLatin1(idName));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

CLinkStatic* MakeLink(QWidget* parent, const char* idName, const QString& text)
{
    auto* link = new CLinkStatic(text, parent);
    link->setObjectName(QString::fromLatin1(idName));
    return link;
}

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
    const Dialog::Units units(font());

    // Created in template order: later controls lie above earlier ones, the
    // texts above the group box.
    auto* icon = new QLabel(this);
    const QPixmap picture = Resources::IconPixmap(IDI_ABOUT, QSize(), devicePixelRatioF());
    icon->setPixmap(picture);
    Dialog::Place(units, icon, 26, 7, 20, 20);
    // An icon control takes the size of its icon.
    icon->resize(picture.deviceIndependentSize().toSize());

    auto* version = MakeStatic(this, nullptr, QStringLiteral("QuolibracLite version 1.0 (1 février 2007)"),
                               Qt::AlignLeft);
    Dialog::Place(units, version, 61, 13, 136, 8);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setDefault(true);
    Dialog::Place(units, ok, 82, 191, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* group = new QGroupBox(this);
    Dialog::Place(units, group, 7, 31, 199, 109);

    auto* uses = MakeStatic(this, nullptr, QStringLiteral("QuolibracLite utilise les logiciels suivants :"),
                            Qt::AlignHCenter);
    Dialog::Place(units, uses, 13, 40, 187, 8);

    auto* sqlite = MakeStatic(this, "IDC_SQLITE_CREDIT", QStringLiteral("Static"), Qt::AlignLeft);
    Dialog::Place(units, sqlite, 13, 55, 187, 8);
    auto* button = MakeStatic(this, "IDC_BUTTON_CREDIT", QStringLiteral("Static"), Qt::AlignLeft);
    Dialog::Place(units, button, 13, 70, 187, 8);
    auto* smtp = MakeStatic(this, "IDC_SMTP_CREDIT", QStringLiteral("Static"), Qt::AlignLeft);
    Dialog::Place(units, smtp, 13, 85, 187, 8);

    auto* web = MakeStatic(this, nullptr, QStringLiteral("Web :"), Qt::AlignRight);
    Dialog::Place(units, web, 53, 149, 20, 8);
    auto* email = MakeStatic(this, nullptr, QStringLiteral("Email :"), Qt::AlignRight);
    Dialog::Place(units, email, 63, 163, 22, 8);

    auto* linkWeb = MakeLink(this, "IDC_LINK_WEB", QStringLiteral(QL_WEB_URL));
    Dialog::Place(units, linkWeb, 83, 149, 76, 8);
    auto* linkMail = MakeLink(this, "IDC_LINK_MAIL", QStringLiteral(QL_CONTACT_EMAIL));
    Dialog::Place(units, linkMail, 93, 163, 57, 8);
}

QWidget* CAboutDlg::GetDlgItem(int id) const
{
    return Dialog::FindControl(this, id, kControlNames);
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
    // dialog and its controls stand on the theme's background brush; the
    // texts keep their colours (the links their own) and are drawn over that
    // background. The dialog has no edit field or list box.
    if (!m_pTheme) {
        setPalette(QPalette());
        setAutoFillBackground(false);
        for (CLinkStatic* link : {m_linkWeb, m_linkMail})
            link->setAutoFillBackground(false);
        return;
    }
    QPalette colours = palette();
    colours.setBrush(QPalette::Window, m_pTheme->m_brBackground);
    setPalette(colours);
    setAutoFillBackground(true);
    // The links paint their own background; they take the theme's brush too.
    for (CLinkStatic* link : {m_linkWeb, m_linkMail})
        link->setAutoFillBackground(true);
}
