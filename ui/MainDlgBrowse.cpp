// Browsing in the main window: the three modes, the listings and their status
// line, the joke view with its marks, and the favourite toggle.
#include "ui/MainDlg.h"

#include "browse/Marks.h"
#include "browse/Queries.h"
#include "browse/TextSearch.h"
#include "base/Text.h"
#include "ui/ButtonST.h"
#include "ui/ElidedLabel.h"
#include "ui/SortedListBox.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <cstring>
#include <utility>
#include <vector>

#include <sqlite3.h>

namespace {
// Room for a 127-character text with every quote doubled.
constexpr std::size_t kEscapedSize = 256;
} // namespace

void CMainDlg::ArrangeForMode(int mode)
{
    const bool keyword = mode == MODE_KEYWORD;
    m_editSearch->setVisible(keyword);
    m_comboCategory->setVisible(mode == MODE_CATEGORY);
    switch (mode) {
    case MODE_KEYWORD:
        m_staticSearchLabel->setText(QStringLiteral("Mot clé"));
        break;
    case MODE_CATEGORY:
        m_staticSearchLabel->setText(QStringLiteral("Catégorie"));
        break;
    default:
        m_staticSearchLabel->setText(QStringLiteral("Vos blagues préférées"));
        break;
    }
    m_staticIn->setVisible(keyword);
    for (QAbstractButton* scope : m_scopeGroup->buttons())
        scope->setVisible(keyword);
}

void CMainDlg::OnModeKeyword()
{
    ArrangeForMode(MODE_KEYWORD);
    SearchText();
}

void CMainDlg::OnModeCategory()
{
    ArrangeForMode(MODE_CATEGORY);
    ListCategory();
}

void CMainDlg::OnModeFavourites()
{
    ArrangeForMode(MODE_FAVOURITES);
    ListFavourites();
}

void CMainDlg::OnSearchTextUpdate()
{
    SearchText();
}

void CMainDlg::OnScopeClicked()
{
    SearchText();
}

void CMainDlg::OnCategoryChange()
{
    ListCategory();
}

void CMainDlg::SearchText()
{
    Text::SafeCopy(m_szSearch, m_editSearch->text());
    if (std::strlen(m_szSearch) < Browse::kMinSearchLength)
        return;
    UpdateData(true);
    Browse::TextSearchResult found = Browse::RunTextSearch(*this, m_searchIndex.get(), m_szSearch, m_nScope, m_nListCap);
    m_bMore = found.more;
    // The titles take the place of the list's in one step, already in its
    // order (through the index, without comparing them).
    m_listResults->ReplaceContent(Browse::ListedTitles(std::move(found.titles), found.ranks), CSortedListBox::InOrder);
    if (found.rc != 0 && !found.more)
        ReportSqlError(sqlite3_mprintf("%s", found.error.constData()));
    // Too long for the line, the search text is shortened in the middle of
    // the message: the count, the text's beginning and its closing quote stay.
    const Browse::ReportSpan span = Browse::SearchTextSpan(found.status, Text::FromCp1252(m_szSearch));
    SetStatus(found.status, span.start, span.length);
}

void CMainDlg::ListCategory()
{
    char name[128];
    Text::SafeCopy(name, m_comboCategory->currentText());
    m_listResults->ResetContent();
    char quoted[kEscapedSize];
    Text::SafeCopy(quoted, name);
    Browse::DoubleQuotes(quoted);
    Browse::BuildCategoryListing(m_szSql, sizeof m_szSql, quoted);
    const int rc = RunListing(REQ_SEARCH_CATEGORY);
    SetStatus(Browse::ListingReport(Browse::Listing::Category, rc, m_bMore, m_listResults->GetCount(), QString(), m_nListCap));
}

void CMainDlg::SetStatus(const QString& message, qsizetype elideStart, qsizetype elideLength)
{
    auto* line = static_cast<CElidedLabel*>(m_staticSearchInfo);
    line->SetElidable(elideStart, elideLength);
    line->setText(message);
}

int CMainDlg::RunListing(int request)
{
    // The callback hands over the titles as they come; the list shows them
    // sorted, in one step, once the statement is done.
    m_listResults->BeginAdding();
    const int rc = Exec(request, CapRule::ListCap);
    m_listResults->EndAdding();
    return rc;
}

void CMainDlg::ListFavourites()
{
    m_listResults->ResetContent();
    Text::SafeCopy(m_szSql, Browse::kFavouritesListing);
    const int rc = RunListing(REQ_FAVOURITES);
    SetStatus(Browse::ListingReport(Browse::Listing::Favourites, rc, m_bMore, m_listResults->GetCount(), QString(), m_nListCap));
}

void CMainDlg::ShowFavouriteState()
{
    if (m_bFavourite) {
        m_btnFavourite->setText(QStringLiteral("J'aime !"));
        m_btnFavourite->SetTooltip(QStringLiteral("Supprimer la blague des préférées (Ctrl+D)"), true);
        m_btnFavourite->setAccessibleName(QStringLiteral("Supprimer la blague des préférées"));
    } else {
        m_btnFavourite->setText(QStringLiteral(" "));
        m_btnFavourite->SetTooltip(QStringLiteral("Ajouter la blague aux préférées (Ctrl+D)"), true);
        m_btnFavourite->setAccessibleName(QStringLiteral("Ajouter la blague aux préférées"));
    }
}

void CMainDlg::OnTitleSelect()
{
    const int selected = m_listResults->GetCurSel();
    if (selected < 0)
        return;
    char title[128];
    Text::SafeCopy(title, m_listResults->Entry(selected).constData());
    ShowTitle(title);
}

void CMainDlg::ShowTitle(const char* title)
{
    // Another joke: the one being read aloud is not read on.
    StopReading();
    m_staticTitle->setText(Text::FromCp1252(title));
    Text::SafeCopy(m_szTitle, title);
    m_btnMail->setEnabled(true);
    m_btnClipboard->setEnabled(true);
    m_btnFavourite->setEnabled(true);
    EnableJokeCommands();

    // The title is compared with '=': only its quotes need doubling, so titles
    // holding '%' or '_' are found like any other.
    char quoted[kEscapedSize];
    Text::SafeCopy(quoted, title);
    Browse::DoubleQuotes(quoted);
    Browse::BuildJokeLookup(m_szSql, sizeof m_szSql, quoted);
    if (Exec(REQ_JOKE) != 0)
        return; // the view keeps the previous joke

    // The view shows the text with its line breaks as single characters, so
    // that each byte of what it shows is one character of the view and byte
    // offsets address the marks. Mail and clipboard keep m_szJoke as it is.
    Text::SingleLineBreaks(m_szJoke, m_szShownJoke, sizeof m_szShownJoke);
    // The new text takes the default format, whatever format the caret was
    // left in (inside an earlier mark, say).
    m_richJoke->setCurrentCharFormat(m_cfBase);
    // On screen, French spacing keeps "?", "!", ":", ";" and "»" off the
    // start of a line; one character for one, so the marks' places hold.
    m_richJoke->setPlainText(
        Text::FrenchSpacing(Text::FromCp1252(m_szShownJoke), QFontMetrics(m_richJoke->font()).inFontUcs4(0x202F)));
    ShowFavouriteState();
    UpdateData(true);
    if (m_nMode != MODE_KEYWORD || m_szSearch[0] == '\0')
        return;
    MarkSearchText();
}

void CMainDlg::MarkSearchText()
{
    QScrollBar* scroll = m_richJoke->verticalScrollBar();
    scroll->setValue(scroll->value() - 100 * scroll->singleStep());

    QTextCursor cursor(m_richJoke->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(m_cfBase); // drops the marks of an earlier display

    QTextCharFormat mark;
    mark.setFontWeight(QFont::Bold);
    mark.setForeground(MarkColour());
    // Each byte of the text is one character of the view, so byte offsets
    // address it.
    for (const Browse::Mark& at : Browse::FindMarks(m_szShownJoke, m_szSearch)) {
        cursor.setPosition(int(at.start));
        cursor.setPosition(int(at.start + at.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mark);
    }
    cursor.endEditBlock();

    QTextCursor caret(m_richJoke->document());
    caret.setPosition(0);
    m_richJoke->setTextCursor(caret);
    // What comes into the view later (the next joke, typing) carries no mark.
    m_richJoke->setCurrentCharFormat(m_cfBase);
}

QColor CMainDlg::MarkColour() const
{
    // Red, as light or as dark as the view's background needs for the marks
    // to read as well as the theme asks.
    return Theme::WithContrast(QColor(255, 0, 0), m_richJoke->palette().color(QPalette::Base),
                               m_theme.ContrastTarget());
}

void CMainDlg::RecolourMarks()
{
    // The marks are the only stretches of the view with a colour of their
    // own; the caret and the scroll position stay where they are.
    // Found first, recoloured after: a change of format may merge fragments.
    std::vector<std::pair<int, int>> marks;
    for (QTextBlock block = m_richJoke->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush))
                marks.emplace_back(fragment.position(), fragment.length());
        }
    }
    if (marks.empty())
        return;
    QTextCharFormat recoloured;
    recoloured.setForeground(MarkColour());
    QTextCursor cursor(m_richJoke->document());
    cursor.beginEditBlock();
    for (const auto& [start, length] : marks) {
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(recoloured);
    }
    cursor.endEditBlock();
}

void CMainDlg::OnToggleFavourite()
{
    char quoted[kEscapedSize];
    Text::SafeCopy(quoted, m_szTitle);
    Browse::DoubleQuotes(quoted);
    Browse::BuildFavouriteUpdate(m_szSql, sizeof m_szSql, !m_bFavourite, quoted);
    m_bFavourite = !m_bFavourite;
    Exec(REQ_SET_FAVOURITE); // a failure is shown; the flag stays flipped
    UpdateData(true);
    ShowFavouriteState();
    if (m_nMode == MODE_FAVOURITES)
        ListFavourites();
}

void CMainDlg::CaptureBaseFormat()
{
    m_cfBase = QTextCharFormat();
    m_cfBase.setFont(m_richJoke->font(), QTextCharFormat::FontPropertiesAll);
    m_cfBase.setFontWeight(m_richJoke->font().weight());
    // No colour of its own: the text follows the view's palette, so that a
    // new theme recolours the joke on show (the marks take a red that reads
    // on it, see RecolourMarks).
}
