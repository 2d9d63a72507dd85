// Keyboard-first use of the main window: the shortcuts, the moves between the
// search field and the result list, the random joke; and the names a screen
// reader gives the controls.
#include "ui/MainDlg.h"

#include "base/Text.h"
#include "browse/DailyJoke.h"
#include "browse/KeyCommands.h"
#include "browse/RandomJoke.h"
#include "ui/ButtonST.h"
#include "ui/ControlIds.h"
#include "ui/SortedListBox.h"
#include "share/JokeReader.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextEdit>

#include <cstring>
#include <random>

namespace {
// The window's shortcuts; each one is also shown in a tooltip.
struct ShortcutSetup {
    // Qt's portable key text, read as Latin-1; it also makes up the shortcut's object name, for
    // example "Shortcut Ctrl+F".
    const char* keys;
    // A null handler makes the loop choose the connection by the keys text instead.
    void (CMainDlg::*handler)();
};
} // namespace

// Builds one QShortcut per table entry, routes key presses of the search field, result list and
// joke view through eventFilter, and puts the keys in tooltips so each shortcut can be found by
// hovering.
void CMainDlg::SetupKeyboard()
{
    const ShortcutSetup shortcuts[] = {
        {"Ctrl+F", &CMainDlg::OnFocusSearch},
        {"Ctrl+R", &CMainDlg::OnRandomJoke},
        {"Ctrl+J", &CMainDlg::OnDailyJoke},
        // The heart button's own action, only while it can be used.
        {"Ctrl+D", nullptr},
        // Quits as Escape does: the close sequence keeps the settings.
        {"Ctrl+Q", nullptr},
    };
    for (const ShortcutSetup& setup : shortcuts) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(setup.keys)), this);
        shortcut->setObjectName(QStringLiteral("Shortcut ") + QString::fromLatin1(setup.keys));
        // An entry without a handler is matched by its keys: only "Ctrl+D" gets the heart button's
        // click, and any other such entry falls to OnCancel, so a new null entry would close the
        // window.
        if (setup.handler)
            connect(shortcut, &QShortcut::activated, this, setup.handler);
        else if (QByteArray(setup.keys) == "Ctrl+D")
            connect(shortcut, &QShortcut::activated, this, [this] {
                // The button's state is checked at each press, so the shortcut follows it as jokes
                // change.
                if (m_btnFavourite->isEnabled())
                    m_btnFavourite->click();
            });
        else
            connect(shortcut, &QShortcut::activated, this, &CMainDlg::OnCancel);
    }
    // From here on, each key press in these three controls reaches eventFilter before the control
    // itself.
    m_editSearch->installEventFilter(this);
    m_listResults->installEventFilter(this);
    m_richJoke->installEventFilter(this);

    m_editSearch->setToolTip(QStringLiteral("Texte cherché, 4 caractères au moins (Ctrl+F ; Bas : vers la liste)"));
    m_listResults->setToolTip(QStringLiteral("Titres trouvés (Entrée : afficher la blague ; Haut sur le premier : "
                                             "vers la recherche ; Ctrl+C : copier la blague)"));
    m_richJoke->setToolTip(QStringLiteral("La blague (Ctrl+C sans sélection : copier la blague)"));
    setToolTip(QStringLiteral("Ctrl+R : une blague au hasard ; Ctrl+J : la blague du jour ; Ctrl+L : écouter la blague ; "
                              "Ctrl+Shift+C : copier la blague en image ; Ctrl+Q ou Échap : quitter"));
}

// Brings the keyboard to the search field from any mode, switching the window to the keyword mode
// first when the field is hidden.
void CMainDlg::OnFocusSearch()
{
    // The field shows only in the keyword mode: the shortcut brings it back.
    if (!m_editSearch->isVisible() && m_modeGroup->checkedButton() != m_modeGroup->button(MODE_KEYWORD)) {
        // The mode handler is called right after the button is checked, so the window switches as
        // a click would make it.
        m_modeGroup->button(MODE_KEYWORD)->setChecked(true);
        OnModeKeyword();
    }
    m_editSearch->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old text lets typing replace the search at once.
    m_editSearch->selectAll();
}

// Takes a snapshot of the window's state, lets Browse::KeyCommandFor choose one command for the
// key, and runs it; any command but PassOn eats the key, so the control never sees it.
bool CMainDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    Browse::KeyPlace place;
    if (watched == m_editSearch)
        place = Browse::KeyPlace::SearchField;
    else if (watched == m_listResults)
        place = Browse::KeyPlace::ResultList;
    else if (watched == m_richJoke)
        place = Browse::KeyPlace::JokeView;
    else
        return QDialog::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    Browse::KeyState state;
    state.copyKey = key->matches(QKeySequence::Copy);
    // The reader exists only after the first joke is shown; until then nothing is being read.
    state.reading = m_reader && m_reader->Reading();
    state.viewSelection = m_richJoke->textCursor().hasSelection();
    state.canCopyJoke = m_btnClipboard->isEnabled();
    state.listCount = m_listResults->count();
    const QModelIndex current = m_listResults->currentIndex();
    // -1 when the list has no current row, for example when it is empty.
    state.currentRow = current.isValid() ? current.row() : -1;
    // The keyboard's current row and the selected row can differ; SelectCurrent brings them
    // together.
    state.selectedRow = m_listResults->GetCurSel();
    state.searchFieldShown = m_editSearch->isVisible();
    state.categoryShown = m_comboCategory->isVisible();

    switch (Browse::KeyCommandFor(place, key->key(), key->modifiers(), state)) {
    case Browse::KeyCommand::PassOn:
        return QDialog::eventFilter(watched, event);
    case Browse::KeyCommand::Swallow:
        break;
    case Browse::KeyCommand::StopReading:
        StopReading();
        break;
    case Browse::KeyCommand::CopyJoke:
        OnClipboard();
        break;
    case Browse::KeyCommand::IntoList:
        m_listResults->setFocus(Qt::OtherFocusReason);
        // ClearAndSelect makes row 0 both the current and the only selected row.
        m_listResults->selectionModel()->setCurrentIndex(m_listResults->model()->index(0, 0),
                                                         QItemSelectionModel::ClearAndSelect);
        break;
    case Browse::KeyCommand::UpToSearch:
        m_editSearch->setFocus(Qt::OtherFocusReason);
        m_editSearch->selectAll();
        break;
    case Browse::KeyCommand::UpToCategory:
        m_comboCategory->setFocus(Qt::OtherFocusReason);
        break;
    case Browse::KeyCommand::SelectCurrent:
        // Uses the row taken into the snapshot before the switch.
        m_listResults->SetCurSel(state.currentRow); // the selection shows it
        break;
    case Browse::KeyCommand::ShowSelected:
        OnTitleSelect();
        break;
    }
    // Every command but PassOn ends here, so the key stops at the filter.
    return true;
}

void CMainDlg::OnRandomJoke()
{
    // Static, so it is seeded once per run and each press goes on with the same sequence.
    static std::mt19937 engine{std::random_device{}()};
    // When nothing is picked, the joke and list on show stay as they were.
    if (!Browse::PickRandomJoke(*this, engine))
        return;
    // The title is copied into a local buffer of the same size, so what is shown does not depend
    // on the member keeping its value while it is shown.
    char title[sizeof m_szPickedTitle];
    std::memcpy(title, m_szPickedTitle, sizeof title);
    ShowPickedTitle(title);
}

void CMainDlg::OnDailyJoke()
{
    // The same steps as the random joke, with today's date given to the pick.
    if (!Browse::PickDailyJoke(*this, QDate::currentDate()))
        return;
    char title[sizeof m_szPickedTitle];
    std::memcpy(title, m_szPickedTitle, sizeof title);
    ShowPickedTitle(title);
}

// Shows a title chosen by the program rather than by the user, keeping the list's selection true
// to what is on show.
void CMainDlg::ShowPickedTitle(const char* title)
{
    // A title the list shows is selected there; any other is shown as the
    // list would show it, the list keeping no selection.
    const int row = m_listResults->FindString(Text::FromCp1252(title));
    // The row FindString returns is used only if that entry's bytes equal the title exactly; any
    // other result takes the way below.
    if (row >= 0 && m_listResults->Entry(row) == QByteArray(title)) {
        m_listResults->setCurrentIndex(m_listResults->model()->index(row, 0));
        // A row already selected would not change by selecting it again, so its joke is shown
        // directly; otherwise only the selection is set.
        if (m_listResults->GetCurSel() == row)
            OnTitleSelect();
        else
            m_listResults->SetCurSel(row);
        return;
    }
    // The list's signals are blocked while its selection is cleared, so the clearing calls nothing
    // connected to them; the earlier blocked state is restored rather than forced off.
    const bool blocked = m_listResults->blockSignals(true);
    m_listResults->SetCurSel(-1);
    m_listResults->blockSignals(blocked);
    ShowTitle(title);
}

namespace {
// What a screen reader says for each control that shows no text of its own,
// or whose text does not say what it does.
struct AccessibleSetup {
    // The control's dialog id; an id GetDlgItem cannot find is skipped.
    int id;
    const char* name;
    // Set for every control found; the name is set only where it is not null.
    const char* description;
};
const AccessibleSetup kAccessible[] = {
    {IDC_MODE_KEYWORD, "Mot clé", "Chercher un texte dans les titres et les blagues"},
    {IDC_MODE_CATEGORY, "Catégorie", "Lister les blagues d'une catégorie"},
    {IDC_MODE_FAVOURITES, "J'aime", "Lister vos blagues préférées"},
    {IDC_SEARCH_TEXT, "Texte cherché", "Au moins 4 caractères ; la liste suit la frappe. Ctrl+F"},
    {IDC_CATEGORY, "Catégorie", "La catégorie dont les blagues sont listées"},
    {IDC_SCOPE_TITLE, "Chercher dans les titres", "Le texte est cherché dans les titres"},
    {IDC_SCOPE_TEXT, "Chercher dans les blagues", "Le texte est cherché dans le texte des blagues"},
    {IDC_SCOPE_BOTH, "Chercher partout", "Le texte est cherché dans les titres et les blagues"},
    {IDC_RESULT_LIST, "Titres trouvés", "Entrée affiche la blague choisie ; Ctrl+R une blague au hasard"},
    {IDC_JOKE_TITLE, nullptr, "Titre de la blague affichée"},
    {IDC_JOKE_VIEW, "Blague", "Le texte de la blague affichée, les mots cherchés en gras rouge"},
    {IDC_PREFS, "Réglages", "La police des blagues et votre identité pour le mail"},
    {IDC_MAIL, "Envoyer la blague par mail", "Envoie la blague affichée par mail"},
    {IDC_CLIPBOARD, "Copier la blague dans le presse papier", "Copie la blague affichée dans le presse-papiers"},
    {IDC_WEB, "Visiter Quolibrac sur le web", "Ouvre le site de Quolibrac dans le navigateur"},
    {IDC_INFO, "A propos de QuolibracLite", "Version et auteurs du programme"},
    {IDC_FAVOURITE, "Ajouter la blague aux préférées", "Ajoute ou retire la blague affichée des préférées. Ctrl+D"},
    {IDC_SEARCH_INFO, nullptr, "Résultat de la recherche : le nombre de titres trouvés"},
    {IDC_BASE_INFO, nullptr, "Base de données : le nombre de blagues et la date de la dernière mise à jour"},
    {IDC_THEME_NAME, nullptr, "Thème de la fenêtre"},
    {IDC_THEME_PREV, "Thème précédent", "Applique le thème précédent"},
    {IDC_THEME_NEXT, "Thème suivant", "Applique le thème suivant"},
};
} // namespace

void CMainDlg::SetupAccessibility()
{
    for (const AccessibleSetup& setup : kAccessible) {
        if (QWidget* control = GetDlgItem(setup.id)) {
            // A text on show has no fixed name: a screen reader reads its
            // current text (and hears each change); what it is goes into the
            // description.
            if (setup.name)
                control->setAccessibleName(QString::fromUtf8(setup.name));
            // The table's texts are UTF-8 literals, unlike the joke texts, which are converted
            // from CP1252.
            control->setAccessibleDescription(QString::fromUtf8(setup.description));
        }
    }
}
