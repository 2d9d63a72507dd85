#include "ui/MainDlg.h"

#include "browse/SearchIndex.h"

#include "BuildConfig.h"
#include "base/Locations.h"
#include "browse/DailyJoke.h"
#include "platform/MessageBox.h"
#include "settings/FontRecord.h"
#include "settings/WindowPlacement.h"
#include "share/JokeReader.h"
#include "base/Text.h"
#include "ui/AboutDlg.h"
#include "ui/ButtonST.h"
#include "ui/ControlIds.h"
#include "ui/DialogSupport.h"
#include "ui/PreferencesDlg.h"
#include "ui/Resources.h"
#include "ui/SortedListBox.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QTextEdit>

#include <cstring>

namespace {

using Dialog::Kind;
namespace Style = Dialog::Style;

// The window's template, in tab order. The window can be resized: the list
// grows down, the view right and down, the buttons stay with the right edge
// and the status lines with the bottom one (see the anchors).
const Dialog::ControlTemplate kTemplate[] = {
    {IDC_MODE_KEYWORD, "IDC_MODE_KEYWORD", Kind::ModeButton, "Mot clé", 63, 7, 28, 12, 0},
    {IDC_MODE_CATEGORY, "IDC_MODE_CATEGORY", Kind::ModeButton, "Catég.", 96, 7, 28, 12, 0},
    {IDC_MODE_FAVOURITES, "IDC_MODE_FAVOURITES", Kind::ModeButton, "J'aime", 129, 7, 28, 12, 0},
    {IDC_SEARCH_LABEL, "IDC_SEARCH_LABEL", Kind::Static, "Catégorie", 26, 34, 130, 8, Style::Left | Style::VCenter},
    {IDC_SEARCH_TEXT, "IDC_SEARCH_TEXT", Kind::Edit, nullptr, 63, 31, 94, 12, 0},
    // The template's 65 units include the drop-down list; the closed box is as
    // high as the edit it replaces.
    {IDC_CATEGORY, "IDC_CATEGORY", Kind::Combo, nullptr, 63, 31, 94, 12, 0},
    {IDC_SCOPE_LABEL, "IDC_SCOPE_LABEL", Kind::Static, "dans", 39, 51, 16, 8, Style::Right | Style::VCenter},
    {IDC_SCOPE_TITLE, "IDC_SCOPE_TITLE", Kind::Radio, "Titre", 60, 51, 30, 10, 0},
    {IDC_SCOPE_TEXT, "IDC_SCOPE_TEXT", Kind::Radio, "Blague", 90, 51, 38, 10, 0},
    {IDC_SCOPE_BOTH, "IDC_SCOPE_BOTH", Kind::Radio, "Tout", 128, 51, 31, 10, 0},
    {IDC_RESULT_LIST, "IDC_RESULT_LIST", Kind::List, nullptr, 26, 67, 132, 284, Style::VScroll | Style::GrowY},
    {IDC_JOKE_TITLE, "IDC_JOKE_TITLE", Kind::Static, nullptr, 183, 34, 138, 18, Style::Center | Style::VCenter | Style::GrowX | Style::Elide},
    {IDC_JOKE_VIEW, "IDC_JOKE_VIEW", Kind::RichEdit, nullptr, 183, 67, 388, 284, Style::VScroll | Style::GrowX | Style::GrowY},
    {IDC_PREFS, "IDC_PREFS", Kind::IconButton, "Préf.", 334, 11, 36, 46, Style::AnchorRight},
    {IDC_MAIL, "IDC_MAIL", Kind::IconButton, "Mail", 374, 11, 36, 46, Style::Disabled | Style::AnchorRight},
    {IDC_CLIPBOARD, "IDC_CLIPBOARD", Kind::IconButton, "Clipboard", 414, 11, 36, 46, Style::Disabled | Style::AnchorRight},
    {IDC_WEB, "IDC_WEB", Kind::IconButton, "Web", 494, 11, 36, 46, Style::AnchorRight},
    {IDC_INFO, "IDC_INFO", Kind::IconButton, "Info", 534, 11, 36, 46, Style::AnchorRight},
    {IDC_FAVOURITE, "IDC_FAVOURITE", Kind::IconButton, "Préférée", 454, 11, 36, 46, Style::Disabled | Style::AnchorRight},
    {IDC_SEARCH_INFO, "IDC_SEARCH_INFO", Kind::Static, "Info Recherche", 26, 360, 132, 8, Style::Left | Style::VCenter | Style::AnchorBottom | Style::Elide},
    {IDC_BASE_INFO, "IDC_BASE_INFO", Kind::Static, "Info BD", 183, 360, 272, 8, Style::Left | Style::VCenter | Style::AnchorBottom | Style::GrowX | Style::Elide},
    {IDC_THEME_NAME, "IDC_THEME_NAME", Kind::Static, "Aucun skin", 500, 360, 50, 8, Style::Center | Style::VCenter | Style::AnchorBottom | Style::AnchorRight | Style::Elide},
    {IDC_THEME_PREV, "IDC_THEME_PREV", Kind::IconButton, nullptr, 482, 357, 14, 14, Style::AnchorBottom | Style::AnchorRight},
    {IDC_THEME_NEXT, "IDC_THEME_NEXT", Kind::IconButton, nullptr, 555, 357, 14, 14, Style::AnchorBottom | Style::AnchorRight},
};

} // namespace

CMainDlg::CMainDlg(QWidget* parent)
    : QDialog(parent)
{
    // Title bar, system menu, minimise and maximise boxes; opens at the
    // template's size and can be resized down to what a 1024 x 600 screen
    // with a panel shows.
    Dialog::SetupFrame(this, QStringLiteral("QuolibracLite 1.0"), "IDD_MAIN", kTemplateCx, kTemplateCy,
                       Dialog::Frame::ApplicationWindow);
    setMinimumSize(Dialog::Units(font()).Size(kMinimumCx, kMinimumCy));
    CreateControls();
    DoDataExchange();
    ConnectHandlers();
    SetupKeyboard();
    SetupJokeCommands();
    SetupAccessibility();
}

CMainDlg::~CMainDlg() = default;

void CMainDlg::CreateControls()
{
    Dialog::CreateControls(this, kTemplate);
    static_cast<QComboBox*>(GetDlgItem(IDC_CATEGORY))->setMaxVisibleItems(8);
    // Qt's plain auto-exclusive buttons would merge the two groups, which
    // share a parent: each group is a button group whose ids are positions.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(static_cast<QAbstractButton*>(GetDlgItem(IDC_MODE_KEYWORD)), MODE_KEYWORD);
    m_modeGroup->addButton(static_cast<QAbstractButton*>(GetDlgItem(IDC_MODE_CATEGORY)), MODE_CATEGORY);
    m_modeGroup->addButton(static_cast<QAbstractButton*>(GetDlgItem(IDC_MODE_FAVOURITES)), MODE_FAVOURITES);
    m_scopeGroup = new QButtonGroup(this);
    m_scopeGroup->addButton(static_cast<QAbstractButton*>(GetDlgItem(IDC_SCOPE_TITLE)), SCOPE_TITLE);
    m_scopeGroup->addButton(static_cast<QAbstractButton*>(GetDlgItem(IDC_SCOPE_TEXT)), SCOPE_TEXT);
    m_scopeGroup->addButton(static_cast<QAbstractButton*>(GetDlgItem(IDC_SCOPE_BOTH)), SCOPE_BOTH);
}

void CMainDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Dialog::ArrangeControls(this, kTemplate, kTemplateCx, kTemplateCy);
}

QWidget* CMainDlg::GetDlgItem(int id) const
{
    return Dialog::FindControl(this, id, kTemplate);
}

void CMainDlg::DoDataExchange()
{
    // Controls bound to their members by id.
    m_staticThemeName = static_cast<QLabel*>(GetDlgItem(IDC_THEME_NAME));
    m_richJoke = static_cast<QTextEdit*>(GetDlgItem(IDC_JOKE_VIEW));
    m_staticTitle = static_cast<QLabel*>(GetDlgItem(IDC_JOKE_TITLE));
    m_staticSearchInfo = static_cast<QLabel*>(GetDlgItem(IDC_SEARCH_INFO));
    m_staticBaseInfo = static_cast<QLabel*>(GetDlgItem(IDC_BASE_INFO));
    m_listResults = static_cast<CSortedListBox*>(GetDlgItem(IDC_RESULT_LIST));
    m_editSearch = static_cast<QLineEdit*>(GetDlgItem(IDC_SEARCH_TEXT));
    m_comboCategory = static_cast<CSortedComboBox*>(GetDlgItem(IDC_CATEGORY));
    m_staticSearchLabel = static_cast<QLabel*>(GetDlgItem(IDC_SEARCH_LABEL));
    m_staticIn = static_cast<QLabel*>(GetDlgItem(IDC_SCOPE_LABEL));
    m_btnPrefs = static_cast<CButtonST*>(GetDlgItem(IDC_PREFS));
    m_btnMail = static_cast<CButtonST*>(GetDlgItem(IDC_MAIL));
    m_btnClipboard = static_cast<CButtonST*>(GetDlgItem(IDC_CLIPBOARD));
    m_btnFavourite = static_cast<CButtonST*>(GetDlgItem(IDC_FAVOURITE));
    m_btnWeb = static_cast<CButtonST*>(GetDlgItem(IDC_WEB));
    m_btnInfo = static_cast<CButtonST*>(GetDlgItem(IDC_INFO));
    m_btnPrevTheme = static_cast<CButtonST*>(GetDlgItem(IDC_THEME_PREV));
    m_btnNextTheme = static_cast<CButtonST*>(GetDlgItem(IDC_THEME_NEXT));
    UpdateData(false);
}

void CMainDlg::UpdateData(bool save)
{
    if (save) {
        m_nMode = Dialog::ReadRadioGroup(m_modeGroup);
        m_nScope = Dialog::ReadRadioGroup(m_scopeGroup);
    } else {
        Dialog::WriteRadioGroup(m_modeGroup, m_nMode);
        Dialog::WriteRadioGroup(m_scopeGroup, m_nScope);
    }
}

void CMainDlg::ConnectHandlers()
{
    // The routing table: each control's notification to its handler.
    connect(m_modeGroup->button(MODE_KEYWORD), &QAbstractButton::clicked, this, &CMainDlg::OnModeKeyword);
    connect(m_modeGroup->button(MODE_CATEGORY), &QAbstractButton::clicked, this, &CMainDlg::OnModeCategory);
    // Every change of the text, typed or set by the program.
    connect(m_editSearch, &QLineEdit::textChanged, this, &CMainDlg::OnSearchTextUpdate);
    for (QAbstractButton* scope : m_scopeGroup->buttons())
        connect(scope, &QAbstractButton::clicked, this, &CMainDlg::OnScopeClicked);
    connect(m_listResults, &CSortedListBox::SelectionChanged, this, &CMainDlg::OnTitleSelect);
    // A choice of the user; selecting by program is not one.
    connect(m_comboCategory, &QComboBox::activated, this, &CMainDlg::OnCategoryChange);
    connect(m_btnPrefs, &QAbstractButton::clicked, this, &CMainDlg::OnPreferences);
    connect(m_btnMail, &QAbstractButton::clicked, this, &CMainDlg::OnMail);
    connect(m_btnClipboard, &QAbstractButton::clicked, this, &CMainDlg::OnClipboard);
    connect(m_btnFavourite, &QAbstractButton::clicked, this, &CMainDlg::OnToggleFavourite);
    connect(m_btnWeb, &QAbstractButton::clicked, this, &CMainDlg::OnWebClicked);
    connect(m_btnInfo, &QAbstractButton::clicked, this, &CMainDlg::OnInfo);
    connect(m_btnPrevTheme, &QAbstractButton::clicked, this, &CMainDlg::OnPreviousTheme);
    connect(m_btnNextTheme, &QAbstractButton::clicked, this, &CMainDlg::OnNextTheme);
    connect(m_modeGroup->button(MODE_FAVOURITES), &QAbstractButton::clicked, this, &CMainDlg::OnModeFavourites);
}

namespace {
// The icon buttons: icon, whether the caption shows under the icon, tooltip.
struct ButtonSetup {
    CButtonST* CMainDlg::*button;
    int icon;
    bool captioned;
    const char* tooltip;
};
const ButtonSetup kButtons[] = {
    {&CMainDlg::m_btnPrefs, IDI_PREFS, true, "Réglages"},
    {&CMainDlg::m_btnMail, IDI_MAIL, true, "Envoyer la blague par mail"},
    {&CMainDlg::m_btnClipboard, IDI_CLIPBOARD, true, "Copier la blague dans le presse papier"},
    {&CMainDlg::m_btnWeb, IDI_WEB, true, "Visiter Quolibrac sur le web"},
    {&CMainDlg::m_btnInfo, IDI_INFO, true, "A propos de QuolibracLite"},
    {&CMainDlg::m_btnFavourite, IDI_FAVOURITE, true, "Ajouter la blague aux préférées (Ctrl+D)"},
    {&CMainDlg::m_btnPrevTheme, IDI_THEME_PREV, false, "Thème précédent"},
    {&CMainDlg::m_btnNextTheme, IDI_THEME_NEXT, false, "Thème suivant"},
};
} // namespace

void CMainDlg::SetupButtons()
{
    for (const ButtonSetup& setup : kButtons) {
        CButtonST* button = this->*setup.button;
        button->AssignIcons(setup.icon, 0);
        if (setup.captioned)
            button->SetIconLayout(1);
        button->EnableTransparentBackground(true);
        button->SetTooltip(QString::fromUtf8(setup.tooltip), true);
    }
    m_btnWeb->SetLinkUrl(QStringLiteral(QL_WEB_URL));
    m_btnFavourite->setText(QStringLiteral(" ")); // only the heart shows
}

int CMainDlg::DoModal()
{
    OnInitDialog();
    // Run until the window ends, as a modal dialog would, but shown as the
    // application's own window (QDialog::exec would mark it modal and
    // transient, and some desktops then give it no task bar entry).
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec();
    return result();
}

bool CMainDlg::OnInitDialog()
{
    // The About command is offered by the window body's context menu (see
    // contextMenuEvent): on Linux the window manager owns the title bar's menu.

    m_hIcon = Resources::Icon(IDR_MAINFRAME);
    setWindowIcon(m_hIcon);

    // Invisible until the fade-in: the window's opacity can be asked for from
    // now on (the platform may still say no, and the window is then opaque).
    m_hUser32 = true;
    SetLayeredAttributes(this, 0, 0, LWA_ALPHA);

    SetupButtons();

    // Title font: Verdana, cell height 15, bold.
    QFont title;
    title.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    title.setWeight(QFont::Bold);
    m_titleFont = FontFromLogicalHeight(title, 15);
    m_staticTitle->setFont(m_titleFont);

    BuildThemeList();

    // The database and its contents.
    OpenDatabase();
    // The working folder's data file, else the installed one.
    LoadJokeFile(QFile::encodeName(Locations::FindFile(QString::fromLatin1(kDataFileName))).constData());
    if (HasCollection())
        m_searchIndex = Browse::SearchIndex::Build(m_db);

    // The category box, its first entry selected (by program: no listing).
    Text::SafeCopy(m_szSql, "SELECT nom from mot_cle order by nom");
    Exec(REQ_KEYWORDS);
    if (m_comboCategory->count() > 0) {
        const bool blocked = m_comboCategory->blockSignals(true);
        m_comboCategory->setCurrentIndex(0);
        m_comboCategory->blockSignals(blocked);
    }

    // Count and latest creation date for the database status line.
    m_nJokeCount = 0;
    Text::SafeCopy(m_szSql, "SELECT count(*) from blague");
    Exec(REQ_COUNT);
    std::memset(m_szLastUpdate, 0, sizeof m_szLastUpdate);
    Text::SafeCopy(m_szSql, "SELECT MAX(creation) from blague");
    Exec(REQ_LAST_UPDATE);
    ShowDatabaseStatus();

    // Every joke starts as not favourite; the saved ones are marked again once
    // the settings are read.
    ClearFavourites();

    // Browse mode "Mot clé", scope "Blague".
    m_nMode = MODE_KEYWORD;
    m_nScope = SCOPE_TEXT;
    UpdateData(false);

    // The keyword mode's controls; its search waits for a text.
    OnModeKeyword();

    // The user's settings.
    m_strSettingsPath = SettingsFile::ChoosePath();
    m_settings.Load(SettingsFile::ReadPath(m_strSettingsPath));

    SelectSavedTheme();
    RestorePlacement();

    if (m_settings.m_szPrefered[0] != '\0')
        RestoreFavourites();

    // The first search: setting the field's text runs it.
    m_editSearch->setText(m_settings.m_szLastSearch[0] != '\0' ? Text::FromCp1252(m_settings.m_szLastSearch)
                                                               : QStringLiteral("aujou"));
    m_editSearch->setFocus();
    m_editSearch->selectAll();

    if (m_settings.m_pViewFont)
        m_richJoke->setFont(m_settings.m_pViewFont->ToQFont());
    CaptureBaseFormat();

    // The window opens on a joke asked for from outside (the notification),
    // else, at the first start of a day, on the day's joke when the user
    // asked for it; the search and its list stay as they are.
    const QDate date = QDate::currentDate();
    const QByteArray today = date.toString(Qt::ISODate).toLatin1();
    if (!m_startTitle.isEmpty()) {
        ShowPickedTitle(m_startTitle.constData());
    } else if (Browse::DailyJokeDueAtStart(m_settings.m_szDailyJokeAtStart, m_settings.m_szDailyJokeShown, date)
               && Browse::PickDailyJoke(*this, date)) {
        char title[sizeof m_szPickedTitle];
        std::memcpy(title, m_szPickedTitle, sizeof title);
        ShowPickedTitle(title);
        Text::SafeCopy(m_settings.m_szDailyJokeShown, today.constData());
    }

    // The fade-in runs on the first tick.
    m_bFadeIn = true;
    m_fadeTimer.start(kFadePeriodMs, this);

    return false;
}

void CMainDlg::ShowDatabaseStatus()
{
    m_staticBaseInfo->setText(QStringLiteral("%1 blagues dans la base de données (dernière mise à jour le %2)")
                                  .arg(m_nJokeCount)
                                  .arg(Text::FromCp1252(m_szLastUpdate)));
}

void CMainDlg::OnOK()
{
}

void CMainDlg::OnSysCommand(unsigned command, long /*parameter*/)
{
    constexpr unsigned kMinimize = 0xF020;
    constexpr unsigned kClose = 0xF060;
    switch (command & 0xFFF0) {
    case IDM_ABOUTBOX:
        OnInfo(); // the same dialog as the Info button
        break;
    case kMinimize:
        showMinimized();
        break;
    case kClose:
        reject();
        break;
    default:
        break;
    }
}

void CMainDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // Only the window body offers it; controls keep their own menus.
    if (childAt(event->pos()) != nullptr)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("SystemMenu"));
    menu.addAction(QStringLiteral("Réd&uire"), this, [this] { OnSysCommand(0xF020, 0); });
    menu.addAction(QStringLiteral("&Fermer"), this, [this] { OnSysCommand(0xF060, 0); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    menu.addAction(QStringLiteral("Une blague au &hasard"), this, [this] { OnRandomJoke(); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    menu.addAction(QStringLiteral("La blague du &jour"), this, [this] { OnDailyJoke(); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
    menu.addSeparator();
    AddJokeCommands(&menu);
    const QString about = Resources::String(IDS_ABOUTBOX);
    if (!about.isEmpty()) {
        menu.addSeparator();
        menu.addAction(about, this, [this] { OnSysCommand(IDM_ABOUTBOX, 0); });
    }
    menu.exec(event->globalPos());
}

void CMainDlg::OnInfo()
{
    // A new dialog every time, owned by the main window while it runs.
    CAboutDlg about;
    about.setParent(this, about.windowFlags());
    about.SetTheme(&m_theme);
    about.exec();
}

void CMainDlg::OnWebClicked()
{
    // The Web button opens the site by itself; nothing to do here.
}

void CMainDlg::OnPreferences()
{
    CPreferencesDlg dlg(&m_settings);
    dlg.setParent(this, dlg.windowFlags()); // over the main window while it runs
    dlg.SetTheme(&m_theme);
    if (dlg.exec() != QDialog::Accepted)
        return; // neither the file nor the view change
    SaveSettings();
    // A confirmed dialog always leaves a view font in the record.
    m_richJoke->setFont(m_settings.m_pViewFont->ToQFont());
    CaptureBaseFormat();
    // The view's characters keep fonts of their own through setFont: the
    // text on show takes the new face and size (the marks keep their weight
    // and colour), and what comes into the view next starts from the new
    // base format instead of the old one.
    QTextCharFormat face = m_cfBase;
    face.clearProperty(QTextFormat::FontWeight);
    face.clearForeground();
    QTextCursor all(m_richJoke->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(face);
    QTextCursor caret = m_richJoke->textCursor();
    caret.clearSelection();
    m_richJoke->setTextCursor(caret);
    m_richJoke->setCurrentCharFormat(m_cfBase);
    // The selected joke again, with its marks in the keyword mode.
    OnTitleSelect();
}

QList<QWidget*> CMainDlg::TabStops() const
{
    auto groupStop = [](const QButtonGroup* group) -> QWidget* {
        QAbstractButton* checked = group->checkedButton();
        return checked ? checked : group->button(0);
    };
    return {groupStop(m_modeGroup), m_editSearch, m_comboCategory, groupStop(m_scopeGroup),
            m_listResults, m_richJoke, m_btnPrefs, m_btnMail, m_btnClipboard, m_btnWeb,
            m_btnInfo, m_btnFavourite, m_btnPrevTheme, m_btnNextTheme};
}

bool CMainDlg::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops = TabStops();
    QWidget* current = focusWidget();
    // Where the focus is now: a stop, or a member of a radio group.
    int at = stops.indexOf(current);
    if (at < 0) {
        if (auto* button = qobject_cast<QAbstractButton*>(current)) {
            if (button->group() == m_modeGroup)
                at = 0;
            else if (button->group() == m_scopeGroup)
                at = 3;
        }
    }
    const int n = int(stops.size());
    const int base = at >= 0 ? at : (next ? -1 : n);
    for (int step = 1; step <= n; ++step) {
        const int index = ((base + (next ? step : -step)) % n + n) % n;
        QWidget* candidate = stops[index];
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void CMainDlg::OnCancel()
{
    // The voice stops with the window.
    StopReading();
    // The applied theme's file name; "Aucun skin" is stored empty.
    Text::SafeCopy(m_settings.m_szDefaultTheme, ThemeList::SavedName(m_szThemes, m_nThemeCount, m_nThemeIndex));
    // The first 31 characters of the search field.
    Text::SafeCopy(m_settings.m_szLastSearch, m_editSearch->text());
    CollectFavourites();
    RecordPlacement();
    if (!m_strSettingsPath.isEmpty()) // empty when the window never started
        SaveSettings();
    FadeOut();
    m_hUser32 = false;
    QDialog::reject();
}

void CMainDlg::RestorePlacement()
{
    // Only where it fits the screens present: a saved place on a screen that
    // is gone, or a size larger than every screen, is not restored.
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    const QRect place = WindowPlacement::Restore(WindowPlacement::ParseGeometry(m_settings.m_szWindowGeometry),
                                                 minimumSize(), screens);
    if (!place.isNull())
        setGeometry(place);
    else if (!screens.isEmpty())
        // The first start's size, where the screen holds it.
        resize(size().boundedTo(screens.first().size()).expandedTo(minimumSize()));
    if (std::strcmp(m_settings.m_szWindowMaximized, "1") == 0)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void CMainDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_bKeptOnScreen)
        return;
    m_bKeptOnScreen = true;
    // The frame the window manager adds is known only once the window is
    // mapped, and may come a moment later still.
    QTimer::singleShot(0, this, &CMainDlg::KeepOnScreen);
    QTimer::singleShot(300, this, &CMainDlg::KeepOnScreen);
}

void CMainDlg::KeepOnScreen()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QScreen* shown = screen();
    if (!shown)
        return;
    const std::optional<WindowPlacement::OnScreen> place =
        WindowPlacement::KeepOnScreen(shown->availableGeometry(), frameGeometry(), size(), minimumSize());
    if (!place)
        return;
    if (place->size != size())
        resize(place->size);
    move(place->frameTopLeft);
}

void CMainDlg::RecordPlacement()
{
    const bool maximised = isMaximized();
    // A maximised window keeps the place it will go back to.
    const QRect normal = maximised ? normalGeometry() : geometry();
    if (normal.isValid())
        WindowPlacement::FormatGeometry(normal, m_settings.m_szWindowGeometry, sizeof m_settings.m_szWindowGeometry);
    Text::SafeCopy(m_settings.m_szWindowMaximized, maximised ? "1" : "0");
}

void CMainDlg::SaveSettings()
{
    // The settings layer only answers whether the file was written; the user
    // hears of a failure here, once per save.
    if (m_settings.Save(m_strSettingsPath))
        return;
    AppMessageBox(this,
                  QStringLiteral("Les réglages n'ont pas pu être enregistrés dans <%1>.\n"
                                 "Le fichier précédent est conservé.")
                      .arg(m_strSettingsPath),
                  QStringLiteral("Erreur"), BoxIcon::Error);
}

void CMainDlg::accept()
{
    OnOK();
}

void CMainDlg::reject()
{
    OnCancel();
}

int CMainDlg::ResultCount() const
{
    return m_listResults->GetCount();
}

void CMainDlg::AddResult(const char* title)
{
    m_listResults->AddEntry(QByteArrayView(title));
}

void CMainDlg::ReportMessage(const StoreMessage& message)
{
    // A failure during a listing is shown over the list as it stands: the
    // rows read before it are listed first.
    m_listResults->EndAdding();
    BoxIcon icon = BoxIcon::Error;
    switch (message.icon) {
    case MessageIcon::Information: icon = BoxIcon::Information; break;
    case MessageIcon::Warning: icon = BoxIcon::Warning; break;
    case MessageIcon::Error: icon = BoxIcon::Error; break;
    }
    AppMessageBox(this, message.text, message.caption, icon);
}

void CMainDlg::AddKeyword(const char* name)
{
    m_comboCategory->AddString(Text::FromCp1252(name));
}
