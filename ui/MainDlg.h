// The main window: one modal dialog that owns the database, the browse state,
// the joke on show and the settings, and routes every control's notification
// to its handler.
#pragma once

#include "browse/Modes.h"
#include "settings/Settings.h"
#include "store/JokeStore.h"
#include "themes/Theme.h"

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QTextCharFormat>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class CButtonST;
class CSortedComboBox;
class CSortedListBox;

class CMainDlg : public QDialog, public CJokeStore {
    Q_OBJECT
public:
    explicit CMainDlg(QWidget* parent = nullptr);
    ~CMainDlg() override;

    // Runs the start sequence, then the window until it closes.
    int DoModal();

    // The start sequence; the window exists but is not shown yet.
    virtual bool OnInitDialog();
    // Enter: does nothing, so Enter never closes the window.
    virtual void OnOK();
    // Escape, the close box: the close sequence.
    virtual void OnCancel();

    // Moves the radio groups' state between the buttons and m_nMode/m_nScope:
    // `save` true reads the buttons into the members.
    void UpdateData(bool save);

    // Control by id, for tests and accessibility.
    QWidget* GetDlgItem(int id) const;

    // The routing table's handlers, one per notification.
    void OnSysCommand(unsigned command, long parameter);
    QIcon OnQueryDragIcon() const { return m_hIcon; }
    void OnModeKeyword();
    void OnModeCategory();
    void OnSearchTextUpdate();
    void OnScopeClicked();
    void OnTitleSelect();
    void OnCategoryChange();
    void OnPreferences();
    // Writes the settings file; a failure shows one error box.
    void SaveSettings();
    void OnMail();
    void OnClipboard();
    void OnToggleFavourite();
    void OnWebClicked();
    void OnInfo();
    void OnPreviousTheme();
    void OnNextTheme();
    void OnModeFavourites();

    // The listings behind the modes, and the favourites listing that the
    // toggle refreshes.
    void SearchText();
    void ListCategory();
    void ListFavourites();
    // Captures the view's character format once its font is set.
    void CaptureBaseFormat();
    // Favourites between the database and the settings.
    void RestoreFavourites() { CJokeStore::RestoreFavourites(m_settings.m_szPrefered); }
    void CollectFavourites() { CJokeStore::CollectFavourites(m_settings.m_szPrefered, sizeof m_settings.m_szPrefered); }

    // Fields of the window (CJokeStore holds the database side).
    char m_szSearch[128] = {};
    char m_szTitle[128] = {};
    // m_szJoke as the view shows it (line breaks as single characters).
    char m_szShownJoke[20480] = {};

    QLabel* m_staticThemeName = nullptr;
    QTextEdit* m_richJoke = nullptr;
    QLabel* m_staticTitle = nullptr;
    QLabel* m_staticSearchInfo = nullptr;
    QLabel* m_staticBaseInfo = nullptr;
    CSortedListBox* m_listResults = nullptr;
    QLineEdit* m_editSearch = nullptr;
    CSortedComboBox* m_comboCategory = nullptr;
    QLabel* m_staticSearchLabel = nullptr;
    QLabel* m_staticIn = nullptr;
    int m_nMode = -1;
    int m_nScope = -1;

    CButtonST* m_btnPrefs = nullptr;
    CButtonST* m_btnMail = nullptr;
    CButtonST* m_btnClipboard = nullptr;
    CButtonST* m_btnFavourite = nullptr;
    CButtonST* m_btnWeb = nullptr;
    CButtonST* m_btnInfo = nullptr;
    CButtonST* m_btnPrevTheme = nullptr;
    CButtonST* m_btnNextTheme = nullptr;

    QIcon m_hIcon;
    // Block handed to the clipboard; left button held on the window body.
    void* m_hClipboardData = nullptr;
    bool m_bDragging = false;
    CTheme m_theme;
    // The theme list: slot 0 is "Aucun skin", the others theme file names.
    int m_nThemeCount = 0;
    int m_nThemeIndex = 0;
    char m_szThemes[32][32] = {};
    // The fade-in is still to run.
    bool m_bFadeIn = false;
    // Whether the platform can make the window translucent (for the fades).
    bool m_hUser32 = false;
    QFont m_titleFont;
    QTextCharFormat m_cfBase;
    CSettings m_settings;
    // The settings file, chosen once at start.
    QString m_strSettingsPath;

    // The two radio groups; button ids are positions in template order.
    QButtonGroup* m_modeGroup = nullptr;
    QButtonGroup* m_scopeGroup = nullptr;

    // CJokeStore: where the rows go.
    int ResultCount() const override;
    void AddResult(const char* title) override;
    void AddKeyword(const char* name) override;
    // CJokeStore: its failures, shown as boxes over the window.
    void ReportMessage(const StoreMessage& message) override;

    // The tab stops in template order; a radio group counts once, by its
    // checked button.
    QList<QWidget*> TabStops() const;

protected:
    void accept() override;
    void reject() override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateControls();
    void DoDataExchange();
    void ConnectHandlers();
    void SetupButtons();
    void ArrangeForMode(int mode);
    void ShowFavouriteState();
    int RunListing(int request);
    void MarkSearchText();
    void ShowDatabaseStatus();
};
