// Search benchmark: what one change of the search field costs through the
// search index, the index query alone, and the reference scan that reads
// every joke with the same matching rules.
//
//   bench_search [--runs N] [--only nothing|cap|some|hard] [--cap N] [--shipped FILE]
//                [--fts5 on|off] [--path auto|lists|direct] [SIZE...]
//
// Sizes default to 1000 10000 100000; --only keeps one kind of search, --cap
// sets the most titles a listing keeps (the program's own cap by default),
// --shipped measures a packed collection file instead of synthetic ones, and
// --fts5 on also builds an FTS5 trigram table over the same folded texts and
// times its query for each search, to compare the two kinds of index;
// --path makes the index go one way for every search (through its lists, or
// straight through the folded texts) instead of choosing, to compare them.
//
// For each size a synthetic collection is packed into QuolibracLite.qlb in a
// temporary working folder, and the real main window is built on it
// (CMainDlg, OnInitDialog, shown on Qt's offscreen platform; the index is
// built there, after the load). Then, for each scope (Titre, Blague, Tout,
// chosen with the radio buttons) and four kinds of search (one that finds
// nothing; one that stops at the cap; one in between; and a hard one for a
// trigram index, whose trigrams are all common but which matches almost
// nothing), it times alternately
//   keystroke: m_editSearch->setText(text), which runs the search at once:
//              list emptied, the index asked, titles inserted in order,
//              status line set;
//   index:     Browse::RunTextSearch with the window's index, no widget;
//   scan:      Browse::ScanTextSearch, the reference: every joke read from
//              the database with the same rules, in stored order, stopping
//              after the cap.
// Each search alternates between two texts of the same kind, so that every
// setText really changes the field. Before timing, the index's titles must be
// the scan's, in order, with the same status line; after every keystroke the
// list count and the status line must be what the uncapped count predicts,
// and no message box may appear. Anything else stops the benchmark.
//
// Every size is packed in one forked child and measured in another, so that
// each peak RSS figure belongs to that size alone.
#include "bench/BenchSupport.h"
#include "bench/Synthetic.h"
#include "base/Text.h"
#include "browse/Fold.h"
#include "browse/SearchIndex.h"
#include "browse/TextSearch.h"
#include "ui/MainDlg.h"
#include "ui/SortedListBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifndef QL_BENCH_BUILD_TYPE
#define QL_BENCH_BUILD_TYPE "unknown"
#endif

namespace {

constexpr const char* kProgram = "bench_search";
constexpr const char* kUsage = "usage: bench_search [--runs N] [--only nothing|cap|some|hard] [--cap N] [--shipped FILE]\n"
                               "       [--fts5 on|off] [--path auto|lists|direct] [SIZE...]\n"
                               "       (default sizes: 1000 10000 100000)\n";

// At 100,000 jokes the worst keystroke of every search must cost at most this
// share of the reference scan.
constexpr double kTargetRatio = 0.1;
constexpr int kTargetSize = 100000;
// What "in between" aims at, and the range it accepts.
constexpr int kSomeAim = 20;
constexpr int kSomeLow = 3;
constexpr int kSomeHigh = 40;
constexpr std::size_t kTextRoom = 64;

enum Scope { kTitle = SCOPE_TITLE,
             kText = SCOPE_TEXT,
             kBoth = SCOPE_BOTH,
             kScopeCount = 3 };
enum Kind { kNothing = 0,
            kCapped = 1,
            kSome = 2,
            kHard = 3,
            kKindCount = 4 };

const char* const kScopeNames[kScopeCount] = {"Titre", "Blague", "Tout"};
const char* const kKindNames[kKindCount] = {"nothing", "cap", "some", "hard"};

// Texts that find nothing in any scope: neither word is in the generator's
// vocabulary, so every joke is read to the end by the scan.
const char* const kNothingTexts[2] = {"hippopotame", "saxophone"};
// Texts found far more than 50 times at every size the benchmark runs.
const char* const kCappedTexts[kScopeCount][2] = {
    {"chez", "girafe"},      // "chez le psy", "la girafe", "et la girafe"
    {"Docteur", "Monsieur"}, // callers of the dialogue lines
    {"plombier", "facteur"}, // subjects, in titles and texts alike
};
// Hard for a trigram index: an article and the start of a word, each trigram
// common in the generator's French, the whole rare; the two with the fewest
// matches are taken.
const char* const kHardTexts[] = {"le gi", "la pe", "un pe", "le to", "la do", "un gi", "le ca", "la pl",
                                  "une pe", "le va", "la ch", "un do"};
// When a collection has none of the generator's repeated texts (the shipped
// one): the reader's words.
const char* const kSomeFallback[2] = {"aujourd'hui", "ecole"};

int g_cap = kMaxListed;
bool g_fts5 = false;
Browse::SearchIndex::Path g_path = Browse::SearchIndex::Path::Auto;
const char* const kPathNames[3] = {"auto", "lists", "direct"};

[[noreturn]] void Fail(const std::string& what)
{
    Bench::Fail(kProgram, what);
}

// The 1-minute load average, to tell a quiet machine from a busy one.
double LoadAverage()
{
    double load = -1;
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = -1;
        std::fclose(file);
    }
    return load;
}

// The collection's titles and texts, read once to pick the "in between" texts.
struct Copy {
    std::vector<std::string> titles;
    std::vector<std::string> texts;
};

Copy LoadCopy(sqlite3* db)
{
    Copy copy;
    auto column = [](sqlite3_stmt* statement, int index) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
    };
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT titre, texte FROM blague ORDER BY idBlague", -1, &statement, nullptr) != SQLITE_OK)
        Fail(std::string("cannot read the jokes back: ") + sqlite3_errmsg(db));
    while (sqlite3_step(statement) == SQLITE_ROW) {
        copy.titles.push_back(column(statement, 0));
        copy.texts.push_back(column(statement, 1));
    }
    sqlite3_finalize(statement);
    return copy;
}

// All matches, uncapped, through the index (the check before timing holds it
// to the scan's answer at the cap).
int CountAll(const CMainDlg& dlg, int scope, const std::string& text)
{
    return static_cast<int>(
        Browse::RunTextSearch(dlg, dlg.m_searchIndex.get(), text.c_str(), scope, INT_MAX).titles.size());
}

// The other index the program could have used: SQLite's FTS5 with its
// trigram tokenizer, in a database of its own, over the same accent-free
// folded titles and texts. Only measured here (--fts5), to compare.
struct Fts5 {
    sqlite3* db = nullptr;
    double buildMs = 0;
    double mb = 0;
};

Fts5 BuildFts5(sqlite3* source)
{
    Fts5 fts;
    const long long before = sqlite3_memory_used();
    if (sqlite3_open(":memory:", &fts.db) != SQLITE_OK)
        Fail("cannot open the FTS5 database");
    const double start = Bench::Now();
    if (sqlite3_exec(fts.db,
                     "CREATE VIRTUAL TABLE ft USING fts5(titre, texte, content='', "
                     "tokenize='trigram');BEGIN",
                     nullptr, nullptr, nullptr)
        != SQLITE_OK)
        Fail(std::string("cannot create the FTS5 table: ") + sqlite3_errmsg(fts.db));
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(source, "SELECT idBlague, titre, texte FROM blague ORDER BY idBlague", -1, &read, nullptr)
            != SQLITE_OK
        || sqlite3_prepare_v2(fts.db, "INSERT INTO ft (rowid, titre, texte) VALUES (?1, ?2, ?3)", -1, &insert, nullptr)
            != SQLITE_OK)
        Fail("cannot prepare the FTS5 build");
    std::string title;
    std::string text;
    while (sqlite3_step(read) == SQLITE_ROW) {
        title.clear();
        text.clear();
        Browse::FoldBase(reinterpret_cast<const char*>(sqlite3_column_text(read, 1)),
                         static_cast<std::size_t>(sqlite3_column_bytes(read, 1)), title);
        Browse::FoldBase(reinterpret_cast<const char*>(sqlite3_column_text(read, 2)),
                         static_cast<std::size_t>(sqlite3_column_bytes(read, 2)), text);
        // FTS5 reads UTF-8: the folded bytes go in as Latin-1 letters.
        const QByteArray titleUtf8 = QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())).toUtf8();
        const QByteArray textUtf8 = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
        sqlite3_bind_int64(insert, 1, sqlite3_column_int64(read, 0));
        sqlite3_bind_text(insert, 2, titleUtf8.constData(), static_cast<int>(titleUtf8.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, textUtf8.constData(), static_cast<int>(textUtf8.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE)
            Fail(std::string("FTS5 insert: ") + sqlite3_errmsg(fts.db));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(insert);
    sqlite3_exec(fts.db, "COMMIT", nullptr, nullptr, nullptr);
    fts.buildMs = Bench::Now() - start;
    fts.mb = Bench::Mb(sqlite3_memory_used() - before);
    return fts;
}

// Candidates of a text in a scope, in id order, up to the cap's stop: what
// the FTS5 table answers before any check against the stored text.
int QueryFts5(const Fts5& fts, int scope, const std::string& text)
{
    const std::string key = Browse::BaseKey(Browse::SearchKey(text.c_str()));
    QByteArray phrase = "\"" + QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())).toUtf8().replace("\"", "\"\"") + "\"";
    if (scope == kTitle)
        phrase = "titre : " + phrase;
    else if (scope == kText)
        phrase = "texte : " + phrase;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(fts.db, "SELECT rowid FROM ft WHERE ft MATCH ?1 ORDER BY rowid", -1, &statement, nullptr)
        != SQLITE_OK)
        Fail(std::string("FTS5 query: ") + sqlite3_errmsg(fts.db));
    sqlite3_bind_text(statement, 1, phrase.constData(), static_cast<int>(phrase.size()), SQLITE_TRANSIENT);
    int rows = 0;
    int rc = SQLITE_ROW;
    while (rows <= g_cap && (rc = sqlite3_step(statement)) == SQLITE_ROW)
        ++rows;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Fail(std::string("FTS5 query: ") + sqlite3_errmsg(fts.db));
    sqlite3_finalize(statement);
    return rows;
}

// One search of the benchmark: two texts of the same kind in one scope.
struct Search {
    int scope = kTitle;
    int kind = kNothing;
    std::string texts[2];
    int matches[2] = {0, 0}; // uncapped
};

// The status line the window must show after a search finding `matches`.
QString ExpectedStatus(int matches, const QString& text)
{
    if (matches > g_cap)
        return QStringLiteral("%1 premières blagues contenant '%2'").arg(g_cap).arg(text);
    if (matches == 0)
        return QStringLiteral("Aucune blague trouvée contenant '%1'").arg(text);
    if (matches == 1)
        return QStringLiteral("1 blague trouvée contenant '%1'").arg(text);
    return QStringLiteral("%1 blagues trouvées contenant '%2'").arg(matches).arg(text);
}

// One timed change of the field, then the checks.
double Keystroke(CMainDlg& dlg, const Search& search, int which)
{
    const QString text = Text::FromCp1252(search.texts[which].c_str());
    if (dlg.m_editSearch->text() == text)
        dlg.m_editSearch->setText(QString()); // too short to search: runs nothing
    const double start = Bench::Now();
    dlg.m_editSearch->setText(text);
    const double elapsed = Bench::Now() - start;
    Bench::FailOnBoxes(kProgram, "during a search");
    const int matches = search.matches[which];
    const int listed = dlg.m_listResults->GetCount();
    const QString status = dlg.m_staticSearchInfo->text();
    if (listed != std::min(matches, g_cap) || status != ExpectedStatus(matches, text))
        Fail(std::string("search '") + search.texts[which] + "' in " + kScopeNames[search.scope] + " listed "
             + std::to_string(listed) + " titles with status \"" + status.toStdString() + "\"; expected "
             + std::to_string(std::min(matches, g_cap)) + " and \"" + ExpectedStatus(matches, text).toStdString()
             + "\"");
    return elapsed;
}

// The index must answer what the scan answers, title for title in stored
// order, and the window must list those titles.
void CheckAgainstScan(const CMainDlg& dlg, const Search& search, int which)
{
    const char* text = search.texts[which].c_str();
    const auto viaIndex = Browse::RunTextSearch(dlg, dlg.m_searchIndex.get(), text, search.scope, g_cap);
    const auto viaScan = Browse::ScanTextSearch(dlg, text, search.scope, g_cap);
    if (viaIndex.titles != viaScan.titles || viaIndex.status != viaScan.status || viaIndex.rc != viaScan.rc)
        Fail(std::string("the index and the scan disagree on '") + text + "' in " + kScopeNames[search.scope]);
    QStringList expected;
    for (const QByteArrayView title : viaScan.titles)
        expected.append(Text::FromCp1252(title.data(), title.size()));
    QStringList listed;
    for (int row = 0; row < dlg.m_listResults->GetCount(); ++row)
        listed.append(dlg.m_listResults->Text(row));
    expected.sort();
    listed.sort();
    if (listed != expected)
        Fail(std::string("the window lists other titles than the scan finds for '") + text + "' in "
             + kScopeNames[search.scope]);
}

// "In between" texts, from what the generator repeats: a title met again gets
// " (N)" after it, so " (N)" finds the titles of rank N; the opening line of a
// joke ("Toto entre dans un bar un lundi matin.") is one of a few thousand,
// and its leading words are rarer the more of them are taken.
std::vector<std::pair<int, std::string>> Candidates(const Copy& copy, bool fromTitles)
{
    std::map<std::string, int> counts;
    if (fromTitles) {
        for (const std::string& title : copy.titles) {
            const std::size_t open = title.rfind(" (");
            if (open == std::string::npos || title.back() != ')')
                continue;
            ++counts[title.substr(open)];
        }
    } else {
        for (const std::string& text : copy.texts) {
            std::string line = text.substr(0, text.find('\n'));
            if (!line.empty() && line.back() == '.')
                line.pop_back();
            bool plain = line.size() <= kTextRoom - 1;
            for (const char c : line)
                plain = plain && c >= ' ' && c <= '~' && c != '\'' && c != '%' && c != '_';
            if (!plain)
                continue;
            int words = 1;
            for (std::size_t at = line.find(' ');; at = line.find(' ', at + 1)) {
                const std::string prefix = line.substr(0, at);
                if (words >= 2 && prefix.size() >= 8)
                    ++counts[prefix];
                ++words;
                if (at == std::string::npos)
                    break;
            }
        }
    }
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [text, count] : counts)
        ranked.emplace_back(std::abs(count - kSomeAim), text);
    std::sort(ranked.begin(), ranked.end());
    return ranked;
}

Search FixedSearch(const CMainDlg& dlg, int scope, int kind, const char* const (&texts)[2])
{
    Search search;
    search.scope = scope;
    search.kind = kind;
    for (int which = 0; which < 2; ++which) {
        search.texts[which] = texts[which];
        search.matches[which] = CountAll(dlg, scope, search.texts[which]);
    }
    return search;
}

Search PickSome(const CMainDlg& dlg, const Copy& copy, int scope)
{
    Search search;
    search.scope = scope;
    search.kind = kSome;
    int picked = 0;
    int tried = 0;
    const std::vector<std::pair<int, std::string>> ranked = Candidates(copy, scope == kTitle);
    for (const auto& candidate : ranked) {
        if (picked == 2 || ++tried > 60)
            break;
        const std::string& text = candidate.second;
        // Two searches for the same joke openings would be one search twice.
        if (picked == 1 && (text.rfind(search.texts[0], 0) == 0 || search.texts[0].rfind(text, 0) == 0))
            continue;
        const int matches = CountAll(dlg, scope, text);
        if (matches < kSomeLow || matches > kSomeHigh)
            continue;
        search.texts[picked] = text;
        search.matches[picked] = matches;
        ++picked;
    }
    if (picked < 2)
        return FixedSearch(dlg, scope, kSome, kSomeFallback);
    return search;
}

Search PickHard(const CMainDlg& dlg, int scope)
{
    std::vector<std::pair<int, std::string>> ranked;
    for (const char* text : kHardTexts)
        ranked.emplace_back(CountAll(dlg, scope, text), text);
    std::sort(ranked.begin(), ranked.end());
    Search search;
    search.scope = scope;
    search.kind = kHard;
    for (int which = 0; which < 2; ++which) {
        search.texts[which] = ranked[which].second;
        search.matches[which] = ranked[which].first;
    }
    return search;
}

// What a measuring child hands back to the parent through a pipe.
struct Cell {
    bool measured = false;
    char texts[2][kTextRoom] = {};
    int matches[2] = {0, 0};
    double keystrokeMs = 0;
    double keystrokeWorstMs = 0;
    double indexMs = 0;
    double scanMs = 0;
    double fts5Ms = 0;
    int fts5Rows[2] = {0, 0};
};

struct Result {
    int jokes = 0;
    int runs = 0;
    int cap = 0;
    double setupMs = 0;
    double indexBuildMs = 0;
    double indexMb = 0;
    double startRssMb = 0;
    double setupRssMb = 0;
    double peakRssMb = 0;
    double loadBefore = 0;
    double loadAfter = 0;
    double fts5BuildMs = 0;
    double fts5Mb = 0;
    Cell cells[kScopeCount][kKindCount];
};

void MeasureSearch(CMainDlg& dlg, const Fts5* fts, const Search& search, int runs, Cell& cell)
{
    cell.measured = true;
    for (int which = 0; which < 2; ++which) {
        Text::SafeCopy(cell.texts[which], sizeof cell.texts[which], search.texts[which].c_str());
        cell.matches[which] = search.matches[which];
    }

    // The scope, as a click on its radio button leaves it (without the search
    // the click would run).
    dlg.m_nScope = search.scope;
    dlg.UpdateData(false);
    if (dlg.m_scopeGroup->checkedId() != search.scope)
        Fail("the scope buttons did not take the scope");

    // One untimed round first: warms the caches and checks the titles.
    for (int which = 0; which < 2; ++which) {
        Keystroke(dlg, search, which);
        CheckAgainstScan(dlg, search, which);
        QCoreApplication::processEvents();
    }

    std::vector<double> keystroke[2];
    std::vector<double> index[2];
    std::vector<double> scan[2];
    for (int run = 0; run < runs; ++run) {
        const int which = run % 2;
        const char* text = search.texts[which].c_str();
        // The three ways take turns at going first.
        for (int step = 0; step < 3; ++step) {
            switch ((run + step) % 3) {
            case 0:
                keystroke[which].push_back(Keystroke(dlg, search, which));
                // What a real keystroke is followed by: the event loop lays
                // out and paints the list (not timed).
                QCoreApplication::processEvents();
                break;
            case 1: {
                const double start = Bench::Now();
                const auto found = Browse::RunTextSearch(dlg, dlg.m_searchIndex.get(), text, search.scope, g_cap);
                index[which].push_back(Bench::Now() - start);
                if (static_cast<int>(found.titles.size()) != std::min(search.matches[which], g_cap))
                    Fail("the index query found another count");
                break;
            }
            default: {
                const double start = Bench::Now();
                const auto found = Browse::ScanTextSearch(dlg, text, search.scope, g_cap);
                scan[which].push_back(Bench::Now() - start);
                if (static_cast<int>(found.titles.size()) != std::min(search.matches[which], g_cap))
                    Fail("the scan found another count");
                break;
            }
            }
        }
    }
    cell.keystrokeMs = (Bench::Median(keystroke[0]) + Bench::Median(keystroke[1])) / 2;
    for (int which = 0; which < 2; ++which)
        for (const double ms : keystroke[which])
            cell.keystrokeWorstMs = std::max(cell.keystrokeWorstMs, ms);
    cell.indexMs = (Bench::Median(index[0]) + Bench::Median(index[1])) / 2;
    cell.scanMs = (Bench::Median(scan[0]) + Bench::Median(scan[1])) / 2;
    if (fts) {
        std::vector<double> times[2];
        for (int run = 0; run < runs; ++run) {
            const int which = run % 2;
            const double start = Bench::Now();
            cell.fts5Rows[which] = QueryFts5(*fts, search.scope, search.texts[which]);
            times[which].push_back(Bench::Now() - start);
        }
        cell.fts5Ms = (Bench::Median(times[0]) + Bench::Median(times[1])) / 2;
    }
}

void PrintCell(int jokes, int scope, int kind, const Cell& cell)
{
    if (!cell.measured)
        return;
    char texts[3 * kTextRoom];
    std::snprintf(texts, sizeof texts, "'%s' %d, '%s' %d", cell.texts[0], cell.matches[0], cell.texts[1],
                  cell.matches[1]);
    std::printf("%8d %-6s %-7s %10.3f %10.3f %10.3f %10.3f %7.3f   %s\n", jokes, kScopeNames[scope],
                kKindNames[kind], cell.keystrokeMs, cell.keystrokeWorstMs, cell.indexMs, cell.scanMs,
                cell.keystrokeWorstMs / cell.scanMs, texts);
    if (cell.fts5Ms > 0)
        std::printf("%8s %-6s %-7s FTS5 trigram query alone %.3f ms (candidates %d, %d)\n", "", "", "", cell.fts5Ms,
                    cell.fts5Rows[0], cell.fts5Rows[1]);
}

void PrintHeader()
{
    std::printf("%8s %-6s %-7s %10s %10s %10s %10s %7s   %s\n", "jokes", "scope", "search", "keystroke", "worst",
                "index", "scan", "worst/c", "texts and their matches (uncapped)");
    std::printf("%8s %-6s %-7s %10s %10s %10s %10s\n", "", "", "", "(a) ms", "(a) ms", "(b) ms", "(c) ms");
}

// Child 1: generates and packs the collection into the working folder, or
// copies the given one.
void Prepare(int jokes, const QString& shipped)
{
    const double start = Bench::Now();
    if (!shipped.isEmpty()) {
        QFile::remove(QString::fromLatin1(CJokeStore::kDataFileName));
        if (!QFile::copy(shipped, QString::fromLatin1(CJokeStore::kDataFileName)))
            Fail("cannot copy " + shipped.toStdString());
        std::printf("shipped collection %s\n", qPrintable(shipped));
        return;
    }
    const long long fileBytes = Bench::PackDataFile(kProgram, Synthetic::CollectionSql(jokes));
    std::printf("%7d jokes: data file %.1f MB, packed in %.0f ms\n", jokes, Bench::Mb(fileBytes), Bench::Now() - start);
}

// Child 2: the window on the packed file, then every search.
Result Measure(int jokes, int runs, int only)
{
    Result result;
    result.jokes = jokes;
    result.runs = runs;
    result.cap = g_cap;
    result.loadBefore = LoadAverage();

    static int argc = 1;
    static char name[] = "bench_search";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuolibracLite"));
    result.startRssMb = Bench::PeakRssMb();

    auto dlg = std::make_unique<CMainDlg>();
    dlg->m_nListCap = g_cap;
    const double start = Bench::Now();
    dlg->OnInitDialog();
    dlg->show();
    QCoreApplication::processEvents();
    result.setupMs = Bench::Now() - start;
    Bench::FailOnBoxes(kProgram, "while the window started");
    if (!dlg->m_db || (jokes > 0 && dlg->m_nJokeCount != jokes))
        Fail("the window counts " + std::to_string(dlg->m_nJokeCount) + " jokes; expected " + std::to_string(jokes));
    result.jokes = dlg->m_nJokeCount;
    if (!dlg->m_searchIndex)
        Fail("the window built no search index");
    dlg->m_searchIndex->SetPath(g_path);
    if (dlg->m_nMode != MODE_KEYWORD || !dlg->m_editSearch->isVisible())
        Fail("the window did not start in the keyword mode");
    result.setupRssMb = Bench::PeakRssMb();
    result.indexMb = Bench::Mb(static_cast<long long>(dlg->m_searchIndex->MemoryBytes()));
    // The build once more, timed alone (the window's own build is part of its start).
    {
        const double buildStart = Bench::Now();
        const auto again = Browse::SearchIndex::Build(dlg->m_db);
        result.indexBuildMs = Bench::Now() - buildStart;
        if (!again || again->JokeCount() != dlg->m_searchIndex->JokeCount())
            Fail("the index built again holds another count");
    }

    const Copy copy = LoadCopy(dlg->m_db);
    std::printf("%7d jokes: window started in %.0f ms (index build %.0f ms, index %.1f MB; load average %.2f)\n",
                result.jokes, result.setupMs, result.indexBuildMs, result.indexMb, result.loadBefore);

    Fts5 fts;
    if (g_fts5) {
        fts = BuildFts5(dlg->m_db);
        result.fts5BuildMs = fts.buildMs;
        result.fts5Mb = fts.mb;
        std::printf("%7d jokes: FTS5 trigram table built in %.0f ms, %.1f MB of SQLite heap\n", result.jokes,
                    fts.buildMs, fts.mb);
    }
    std::vector<Search> searches;
    for (int scope = 0; scope < kScopeCount; ++scope) {
        if (only < 0 || only == kNothing)
            searches.push_back(FixedSearch(*dlg, scope, kNothing, kNothingTexts));
        if (only < 0 || only == kCapped)
            searches.push_back(FixedSearch(*dlg, scope, kCapped, kCappedTexts[scope]));
        if (only < 0 || only == kSome)
            searches.push_back(PickSome(*dlg, copy, scope));
        if (only < 0 || only == kHard)
            searches.push_back(PickHard(*dlg, scope));
    }
    for (const Search& search : searches)
        MeasureSearch(*dlg, g_fts5 ? &fts : nullptr, search, runs, result.cells[search.scope][search.kind]);
    Bench::FailOnBoxes(kProgram, "during the searches");
    if (fts.db)
        sqlite3_close(fts.db);

    result.peakRssMb = Bench::PeakRssMb();
    result.loadAfter = LoadAverage();
    std::printf("\n");
    PrintHeader();
    for (int scope = 0; scope < kScopeCount; ++scope)
        for (int kind = 0; kind < kKindCount; ++kind)
            PrintCell(result.jokes, scope, kind, result.cells[scope][kind]);
    std::printf("%7d jokes: load average %.2f before, %.2f after\n", result.jokes, result.loadBefore,
                result.loadAfter);
    dlg.reset();
    return result;
}

// One size, start to end: packs in one child, measures in another.
bool RunSize(int jokes, int runs, int only, const QString& shipped, Result& result)
{
    if (!Bench::InChild(kProgram, [&] { Prepare(jokes, shipped); }))
        return false;
    const bool gotResult = Bench::ValueFromChild(
        kProgram, "the results", [&] { return Measure(jokes, runs, only); }, result);
    QFile::remove(QString::fromLatin1(CJokeStore::kDataFileName));
    return gotResult;
}

} // namespace

int main(int argc, char** argv)
{
    int only = -1; // every kind of search
    QString shipped;
    auto takeOption = [&](const char* name, const char* value) {
        if (std::strcmp(name, "--cap") == 0) {
            char* end = nullptr;
            const long cap = std::strtol(value, &end, 10);
            if (!end || *end != '\0' || cap < 1 || cap > 1000000)
                return false;
            g_cap = static_cast<int>(cap);
            return true;
        }
        if (std::strcmp(name, "--path") == 0) {
            for (int path = 0; path < 3; ++path)
                if (std::strcmp(value, kPathNames[path]) == 0) {
                    g_path = static_cast<Browse::SearchIndex::Path>(path);
                    return true;
                }
            return false;
        }
        if (std::strcmp(name, "--fts5") == 0) {
            g_fts5 = std::strcmp(value, "on") == 0;
            return g_fts5 || std::strcmp(value, "off") == 0;
        }
        if (std::strcmp(name, "--shipped") == 0) {
            shipped = QDir::current().absoluteFilePath(QFile::decodeName(value));
            return QFile::exists(shipped);
        }
        if (std::strcmp(name, "--only") != 0)
            return false;
        for (int kind = 0; kind < kKindCount; ++kind)
            if (std::strcmp(value, kKindNames[kind]) == 0)
                only = kind;
        return only >= 0;
    };
    // At least 2 runs: each of a search's two texts needs one.
    Bench::Arguments arguments = Bench::ReadArguments(argc, argv, kUsage, 2, {1000, 10000, kTargetSize}, takeOption);
    if (!shipped.isEmpty())
        arguments.sizes = {0}; // the file's own count

    // The window needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // No box may ever appear: record them instead and fail on any.
    Bench::RecordBoxes();

    // The window opens the data file by its bare name in the working folder
    // and writes its settings file there; HOME and the configuration folder
    // point into the same temporary folder, so no file of the user is read or
    // touched.
    Bench::WorkingFolder workDir(kProgram);
    const QString home = workDir.Path() + QStringLiteral("/home");
    const QString runtime = workDir.Path() + QStringLiteral("/run");
    if (!QDir().mkpath(home + QStringLiteral("/.config")) || !QDir().mkpath(runtime))
        Fail("cannot create the temporary home folder");
    chmod(QFile::encodeName(runtime).constData(), 0700);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    workDir.Enter();

    std::printf("QuolibracLite search benchmark: SQLite %s, build type %s, Qt platform %s, cap %d, index path %s\n",
                sqlite3_libversion(), QL_BENCH_BUILD_TYPE, qgetenv("QT_QPA_PLATFORM").constData(), g_cap,
                kPathNames[static_cast<int>(g_path)]);
#ifndef NDEBUG
    std::printf("WARNING: assertions are on; this is not an optimised build, figures mean little.\n");
#endif
    std::printf("(a) keystroke = m_editSearch->setText(text) until it returns: list emptied, index asked,\n"
                "    titles inserted in order, status line set (median, and worst of all runs)\n"
                "(b) index     = Browse::RunTextSearch with the window's index, no widget\n"
                "(c) scan      = Browse::ScanTextSearch: every joke read with the same rules (the reference)\n"
                "All three stop after the cap. Each search alternates between its two texts; a figure\n"
                "is the mean of the two texts' medians. RSS figures are the measuring child's ru_maxrss.\n\n");

    std::vector<Result> results;
    const bool ok = Bench::RunSizes(kProgram, arguments.sizes, results, [&](int jokes, Result& result) {
        const int runs = arguments.runs > 0 ? arguments.runs : (jokes >= kTargetSize ? 8 : 16);
        return RunSize(jokes, runs, only, shipped, result);
    });
    workDir.Leave();
    if (!ok)
        return 1;

    std::printf("Summary (cap %d; worst/c = worst keystroke / reference scan):\n", g_cap);
    PrintHeader();
    for (const Result& r : results)
        for (int scope = 0; scope < kScopeCount; ++scope)
            for (int kind = 0; kind < kKindCount; ++kind)
                PrintCell(r.jokes, scope, kind, r.cells[scope][kind]);
    std::printf("\n%8s %5s %10s %10s %9s %11s %11s %11s\n", "jokes", "runs", "start ms", "index ms", "index",
                "start RSS", "set-up RSS", "peak RSS");
    for (const Result& r : results)
        std::printf("%8d %5d %10.0f %10.0f %6.1f MB %8.1f MB %8.1f MB %8.1f MB   load average %.2f -> %.2f\n",
                    r.jokes, r.runs, r.setupMs, r.indexBuildMs, r.indexMb, r.startRssMb, r.setupRssMb, r.peakRssMb,
                    r.loadBefore, r.loadAfter);
    for (const Result& r : results)
        if (r.fts5BuildMs > 0)
            std::printf("%8d FTS5 trigram table: built in %.0f ms, %.1f MB\n", r.jokes, r.fts5BuildMs, r.fts5Mb);

    for (const Result& r : results) {
        if (r.jokes != kTargetSize)
            continue;
        int met = 0;
        int measured = 0;
        std::string missed;
        for (int scope = 0; scope < kScopeCount; ++scope) {
            for (int kind = 0; kind < kKindCount; ++kind) {
                const Cell& cell = r.cells[scope][kind];
                if (!cell.measured)
                    continue;
                ++measured;
                const double ratio = cell.keystrokeWorstMs / cell.scanMs;
                if (ratio <= kTargetRatio) {
                    ++met;
                } else {
                    char line[160];
                    std::snprintf(line, sizeof line, "\n  %s/%s: %.3f (%.3f ms against %.3f ms)", kScopeNames[scope],
                                  kKindNames[kind], ratio, cell.keystrokeWorstMs, cell.scanMs);
                    missed += line;
                }
            }
        }
        std::printf("\nTarget at %d jokes: worst keystroke <= %.2f x reference scan: %s (%d of %d searches)%s\n",
                    kTargetSize, kTargetRatio, missed.empty() ? "met" : "NOT met", met, measured, missed.c_str());
    }
    return 0;
}
