// The main window: one modal dialog that owns the database, the browse state,
// the joke on show and the settings, and routes every control's notification
// to its handler.
#pragma once

#include "browse/Modes.h"
#include "settings/Settings.h"
#include "store/JokeStore.h"
#include "themes/Theme.h"
#include "themes/ThemeList.h"

#include <QBasicTimer>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <QTextCharFormat>

#include <memory>

namespace Browse {
class SearchIndex;
}
namespace Share {
class CJokeReader;
}
class QAbstractButton;
class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
class CButtonST;
class CSortedComboBox;
class CSortedListBox;

class CMainDlg : public QDialog, public CJokeStore {
    Q_OBJECT
public:
    // The fade-in timer and its period.
    static constexpr int kFadeTimer = 1;
    static constexpr int kFadePeriodMs = 10;
    // The flag that makes an alpha call set the window's alpha.
    static constexpr unsigned LWA_ALPHA = 2;
    // The theme list: slot 0 and 31 theme files, names of 31 characters.
    static constexpr int kThemeSlots = ThemeList::kSlots;
    static constexpr int kThemeNameSize = ThemeList::kNameSize;
    // The window's size in dialog units: as it opens the first time, and the
    // least it can be made (under 1000 x 560 pixels with the dialog font at
    // its usual size).
    static constexpr int kTemplateCx = 596;
    static constexpr int kTemplateCy = 380;
    static constexpr int kMinimumCx = 568;
    static constexpr int kMinimumCy = 340;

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
    // Timer ticks by timer id; only timer 1 does anything (the fade-in).
    void OnTimer(int id);
    // A left press and release on the window body itself (not a control):
    // the press hands the window to the window manager for a move.
    void OnLButtonDown(Qt::KeyboardModifiers flags, const QPoint& point);
    void OnLButtonUp(Qt::KeyboardModifiers flags, const QPoint& point);

    // The theme list (themes/*.ini in the working folder), the saved theme,
    // and applying list entry `index` (0: "Aucun skin").
    void BuildThemeList();
    void SelectSavedTheme();
    void ApplyTheme(int index);

    // The window's alpha (0 to 255, with LWA_ALPHA in `flags`); answers
    // non-zero when done or when there is nothing to do it with, 0 when the
    // platform cannot change a window's opacity. The colour key is unused.
    int SetLayeredAttributes(QWidget* window, COLORREF colourKey, int alpha, unsigned flags);
    // The 101 alpha steps from 255 down to 0, one after the other.
    void FadeOut();

    // Keyboard: Ctrl+F to the search field, Ctrl+R a random joke (also in
    // the window's context menu).
    void OnFocusSearch();
    void OnRandomJoke();
    // Ctrl+J (also in the window's context menu): the joke of the day.
    void OnDailyJoke();
    // Shows a title picked by the program (the random joke, the day's joke)
    // as if it had been picked in the list: selected there when the list
    // shows it, else shown with the list keeping no selection.
    void ShowPickedTitle(const char* title);
    // Shows a joke by its title, as selecting it in the list does.
    void ShowTitle(const char* title);

    // The joke on show read aloud (Ctrl+L; again to stop), copied as a
    // picture (Ctrl+Shift+C) or saved as a PNG picture; all three in the
    // context menus, usable once a joke is shown.
    void OnListen();
    void OnCopyCard();
    void OnSaveCard();
    // Stops the reading, if any.
    void StopReading();
    // The card of the joke on show, as the two commands make it.
    QImage RenderCard() const;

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
    // Block of the latest copy (held by the clipboard layer once handed
    // over; null when the copy failed and the block was released); left
    // button held on the window body.
    void* m_hClipboardData = nullptr;
    bool m_bDragging = false;
    CTheme m_theme;
    // The theme list: slot 0 is "Aucun skin", the others theme file names.
    int m_nThemeCount = 0;
    int m_nThemeIndex = 0;
    char m_szThemes[kThemeSlots][kThemeNameSize] = {};
    // Where each listed theme file is (slot 0 has none): the working
    // folder's themes first, then those installed with the program.
    QStringList m_themePaths;
    // The fade-in is still to run.
    bool m_bFadeIn = false;
    // Whether the window's opacity can be asked for (for the fades): from the
    // layered set-up to the end of the close sequence.
    bool m_hUser32 = false;
    QFont m_titleFont;
    QTextCharFormat m_cfBase;
    CSettings m_settings;
    // The SMTP server's port when the settings name none and ask for no
    // encryption: 25; tests point it at servers of their own.
    unsigned short m_nSmtpPort = 25;
    // The settings file, chosen once at start.
    QString m_strSettingsPath;
    // A joke to open the window on, after the start sequence (single-byte
    // code page; empty for none): the desktop notification's "Lire la suite".
    QByteArray m_startTitle;

    // The commands of the joke on show beyond the buttons.
    QAction* m_actListen = nullptr;
    QAction* m_actCopyCard = nullptr;
    QAction* m_actSaveCard = nullptr;
    // Reads the jokes aloud; made when the first joke is shown (the speech
    // engine may take a moment to answer), null before.
    std::unique_ptr<Share::CJokeReader> m_reader;
    // The text search's index, built once the collection is loaded (null
    // without a collection: the search then has nothing to find).
    std::unique_ptr<Browse::SearchIndex> m_searchIndex;
    QString m_listenTip; // the command's tooltip when it can be used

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
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The search field's and the list's arrow and Enter keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void DoDataExchange();
    void ConnectHandlers();
    void SetupButtons();
    void ArrangeForMode(int mode);
    void ShowFavouriteState();
    int RunListing(int request);
    // The search status line; the part from `elideStart` is what is shortened
    // when the message is too long for the line (-1: its end).
    void SetStatus(const QString& message, qsizetype elideStart = -1, qsizetype elideLength = 0);
    void MarkSearchText();
    // The colour of the search marks on the view's background, and the marks
    // on show recoloured after a change of theme.
    QColor MarkColour() const;
    void RecolourMarks();
    void ShowDatabaseStatus();
    void ApplyControlColours();
    // The window's saved place, size and maximised state: restored at start
    // where they fit the screens, recorded into the settings at close.
    void RestorePlacement();
    void RecordPlacement();
    // Once shown: the whole frame on its screen, shrunk where it must be.
    void KeepOnScreen();
    bool m_bKeptOnScreen = false;

    void SetupKeyboard();
    void SetupAccessibility();
    void SetupJokeCommands();
    // Enables the commands for the joke now shown; the first time, makes the
    // reader and finds out whether it can speak French.
    void EnableJokeCommands();
    void AddJokeCommands(QMenu* menu);
    void UpdateListenCommand();
    // Shows why a reading ended on a failure.
    void ShowReadingFailure(const QString& reason);
    void ShowViewMenu(const QPoint& at);

    // Timer 1, the fade-in.
    QBasicTimer m_fadeTimer;
};
