// Search benchmark: what one change of the search field costs compared with
// the SQLite statement it runs, and with a plain scan of the same texts held
// in memory.
//
//   bench_search [--runs N] [--only nothing|cap|some] [SIZE...]
//
// Sizes default to 1000 10000 100000; --only keeps one kind of search, which
// is what a profile of one kind needs.
//
// For each size a synthetic collection is packed into QuolibracLite.qlb in a
// temporary working folder, and the real main window is built on it
// (CMainDlg, OnInitDialog, shown on Qt's offscreen platform). Then, for each
// scope (Titre, Blague, Tout, chosen with the radio buttons) and for three
// kinds of search (one that finds nothing, which scans every joke; one that
// stops at the 50-title cap; one in between), it times alternately
//   keystroke: m_editSearch->setText(text), which runs the search at once:
//              list emptied, statement run with the row callback, titles
//              inserted in order, status line set;
//   statement: the very same SQL text (taken from m_szSql) run with
//              sqlite3_exec on the window's database, with a callback that
//              only counts rows and stops at the 51st like the program;
//   scan:      an ASCII case-folding substring search over the titles and
//              texts copied once into std::strings, visited in the order the
//              statement visits them, stopping at the 51st match likewise.
// Each search alternates between two texts of the same kind, so that every
// setText really changes the field. After every keystroke run the list count
// and the status line must be what the in-memory count predicts, the statement
// must see as many rows, and no message box may appear; anything else stops
// the benchmark, since its figures would then time a broken search.
//
// Every size is packed in one forked child and measured in another, so that
// each peak RSS figure belongs to that size alone.
#include "bench/BenchSupport.h"
#include "bench/Synthetic.h"
#include "base/Text.h"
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
constexpr const char* kUsage = "usage: bench_search [--runs N] [--only nothing|cap|some] [SIZE...]\n"
                               "       (default sizes: 1000 10000 100000)\n";

constexpr double kTargetRatio = 1.2;
constexpr int kTargetSize = 100000;
// The program lists 50 titles and stops the statement at the 51st row.
constexpr int kListed = kMaxListed;
constexpr int kStopAt = kListed + 1;
// What "in between" aims at, and the range it accepts.
constexpr int kSomeAim = 20;
constexpr int kSomeLow = 3;
constexpr int kSomeHigh = 40;
constexpr std::size_t kTextRoom = 64;

enum Scope { kTitle = SCOPE_TITLE, kText = SCOPE_TEXT, kBoth = SCOPE_BOTH, kScopeCount = 3 };
enum Kind { kNothing = 0, kCapped = 1, kSome = 2, kKindCount = 3 };

const char* const kScopeNames[kScopeCount] = {"Titre", "Blague", "Tout"};
const char* const kKindNames[kKindCount] = {"nothing", "cap", "some"};

// Texts that find nothing in any scope: neither word is in the generator's
// vocabulary, so every row is read to the end.
const char* const kNothingTexts[2] = {"hippopotame", "saxophone"};
// Texts found far more than 50 times at every size the benchmark runs.
const char* const kCappedTexts[kScopeCount][2] = {
    {"chez", "girafe"},       // "chez le psy", "la girafe", "et la girafe"
    {"Docteur", "Monsieur"},  // callers of the dialogue lines
    {"plombier", "facteur"},  // subjects, in titles and texts alike
};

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

inline char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Lowered(const char* text)
{
    std::string out(text);
    for (char& c : out)
        c = Lower(c);
    return out;
}

// Whether `hay` holds `needle` (already lower-cased), folding A-Z only, as
// SQLite's LIKE does without ICU.
inline bool ContainsFolded(const std::string& hay, const std::string& needle)
{
    const std::size_t n = needle.size();
    if (n == 0)
        return true;
    if (n > hay.size())
        return false;
    const char first = needle[0];
    const char firstUpper = Upper(first);
    const char* at = hay.data();
    const char* const last = at + (hay.size() - n);
    for (; at <= last; ++at) {
        if (*at != first && *at != firstUpper)
            continue;
        std::size_t i = 1;
        while (i < n && Lower(at[i]) == needle[i])
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

// The collection copied out of the database once, in the window's code page.
struct Copy {
    std::vector<std::string> titles;       // by id, the table's order
    std::vector<std::string> texts;        // by id
    std::vector<std::string> titlesByName; // the order of the UNIQUE index on titre
    long long bytes = 0;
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
        copy.bytes += static_cast<long long>(copy.titles.back().size() + copy.texts.back().size());
    }
    sqlite3_finalize(statement);
    if (sqlite3_prepare_v2(db, "SELECT titre FROM blague ORDER BY titre", -1, &statement, nullptr) != SQLITE_OK)
        Fail(std::string("cannot read the titles back: ") + sqlite3_errmsg(db));
    while (sqlite3_step(statement) == SQLITE_ROW) {
        copy.titlesByName.push_back(column(statement, 0));
        copy.bytes += static_cast<long long>(copy.titlesByName.back().size());
    }
    sqlite3_finalize(statement);
    return copy;
}

// The statement's query plan, one line; the scan visits rows in its order.
std::string QueryPlan(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    const std::string explain = "EXPLAIN QUERY PLAN " + sql;
    if (sqlite3_prepare_v2(db, explain.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        Fail(std::string("cannot explain the search: ") + sqlite3_errmsg(db));
    std::string plan;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* detail = reinterpret_cast<const char*>(sqlite3_column_text(statement, 3));
        if (!plan.empty())
            plan += "; ";
        plan += detail ? detail : "";
    }
    sqlite3_finalize(statement);
    return plan;
}

// Which titles a scan of `scope` reads, in the statement's order: a title
// search reads the covering index on titre, the others the table.
bool ReadsTitleIndex(const std::string& plan)
{
    // The UNIQUE constraint on titre is the table's only index.
    if (plan == "SCAN blague USING COVERING INDEX sqlite_autoindex_blague_1")
        return true;
    if (plan != "SCAN blague")
        Fail("unexpected query plan \"" + plan + "\": the scan would not visit rows in the same order");
    return false;
}

// The scan: counts matches in the statement's order, stopping at the 51st.
// `hits` (when given) receives the matching titles.
__attribute__((noinline)) int Scan(const Copy& copy, int scope, bool byName, const char* text,
                                   std::vector<const std::string*>* hits)
{
    const std::string needle = Lowered(text);
    int found = 0;
    const std::size_t rows = copy.titles.size();
    for (std::size_t row = 0; row < rows && found < kStopAt; ++row) {
        const std::string& title = (scope == kTitle && byName) ? copy.titlesByName[row] : copy.titles[row];
        bool match;
        if (scope == kTitle)
            match = ContainsFolded(title, needle);
        else if (scope == kText)
            match = ContainsFolded(copy.texts[row], needle);
        else
            match = ContainsFolded(title, needle) || ContainsFolded(copy.texts[row], needle);
        if (match) {
            ++found;
            if (hits)
                hits->push_back(&title);
        }
    }
    return found;
}

// All matches, without stopping: what the search would find uncapped.
int CountAll(const Copy& copy, int scope, const std::string& text)
{
    const std::string needle = Lowered(text.c_str());
    int found = 0;
    for (std::size_t row = 0; row < copy.titles.size(); ++row) {
        const bool inTitle = scope != kText && ContainsFolded(copy.titles[row], needle);
        const bool inText = scope != kTitle && !inTitle && ContainsFolded(copy.texts[row], needle);
        found += (inTitle || inText) ? 1 : 0;
    }
    return found;
}

// The statement's own callback: counts rows and stops at the 51st, as the
// program's list callback does.
int CountRow(void* context, int, char**, char**)
{
    int& rows = *static_cast<int*>(context);
    ++rows;
    return rows >= kStopAt ? 1 : 0;
}

// Runs the statement; answers the rows seen and sets `rc`.
__attribute__((noinline)) int RunStatement(sqlite3* db, const char* sql, int& rc)
{
    int rows = 0;
    char* error = nullptr;
    rc = sqlite3_exec(db, sql, CountRow, &rows, &error);
    if (rc != SQLITE_OK && rc != SQLITE_ABORT) {
        const std::string text = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        Fail("statement: " + text);
    }
    sqlite3_free(error);
    return rows;
}

// The status line the window must show after a search finding `matches`.
QString ExpectedStatus(int matches, const QString& text)
{
    if (matches > kListed)
        return QStringLiteral("%1 premières blagues contenant '%2'").arg(kListed).arg(text);
    if (matches == 0)
        return QStringLiteral("Aucune blague trouvée contenant '%1'").arg(text);
    if (matches == 1)
        return QStringLiteral("1 blague trouvée contenant '%1'").arg(text);
    return QStringLiteral("%1 blagues trouvées contenant '%2'").arg(matches).arg(text);
}

// One search of the benchmark: two texts of the same kind in one scope.
struct Search {
    int scope = kTitle;
    int kind = kNothing;
    std::string texts[2];
    int matches[2] = {0, 0}; // uncapped
};

// One timed change of the field, then the checks.
double Keystroke(CMainDlg& dlg, const Search& search, int which)
{
    const QString text = QString::fromLatin1(search.texts[which].c_str());
    if (dlg.m_editSearch->text() == text)
        dlg.m_editSearch->setText(QString()); // too short to search: runs nothing
    const double start = Bench::Now();
    dlg.m_editSearch->setText(text);
    const double elapsed = Bench::Now() - start;
    Bench::FailOnBoxes(kProgram, "during a search");
    const int matches = search.matches[which];
    const int listed = dlg.m_listResults->GetCount();
    const QString status = dlg.m_staticSearchInfo->text();
    if (listed != std::min(matches, kListed) || status != ExpectedStatus(matches, text))
        Fail(std::string("search '") + search.texts[which] + "' in " + kScopeNames[search.scope] + " listed "
             + std::to_string(listed) + " titles with status \"" + status.toStdString() + "\"; expected "
             + std::to_string(std::min(matches, kListed)) + " and \""
             + ExpectedStatus(matches, text).toStdString() + "\"");
    return elapsed;
}

void CheckRows(const char* who, const Search& search, int which, int rows)
{
    const int expected = std::min(search.matches[which], kStopAt);
    if (rows != expected)
        Fail(std::string(who) + " saw " + std::to_string(rows) + " rows for '" + search.texts[which] + "' in "
             + kScopeNames[search.scope] + "; expected " + std::to_string(expected));
}

// The listed titles must be the first matches of the scan, so that all three
// ways really do the same work.
void CheckListedTitles(const CMainDlg& dlg, const Copy& copy, const Search& search, int which, bool byName)
{
    std::vector<const std::string*> hits;
    Scan(copy, search.scope, byName, search.texts[which].c_str(), &hits);
    QStringList expected;
    for (std::size_t i = 0; i < hits.size() && i < static_cast<std::size_t>(kListed); ++i)
        expected.append(Text::FromCp1252(hits[i]->c_str()));
    QStringList listed;
    for (int row = 0; row < dlg.m_listResults->GetCount(); ++row)
        listed.append(dlg.m_listResults->Text(row));
    expected.sort();
    listed.sort();
    if (listed != expected)
        Fail(std::string("the window lists other titles than the scan finds for '") + search.texts[which] + "' in "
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
            for (std::size_t at = line.find(' '); ; at = line.find(' ', at + 1)) {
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

Search PickSome(const Copy& copy, int scope)
{
    Search search;
    search.scope = scope;
    search.kind = kSome;
    int picked = 0;
    int tried = 0;
    // Tout takes joke openings too: its two texts then cost about the same,
    // and each still reads the title before the text of every joke.
    const std::vector<std::pair<int, std::string>> ranked = Candidates(copy, scope == kTitle);
    for (const auto& candidate : ranked) {
        if (picked == 2 || ++tried > 60)
            break;
        const std::string& text = candidate.second;
        // Two searches for the same joke openings would be one search twice.
        if (picked == 1
            && (text.rfind(search.texts[0], 0) == 0 || search.texts[0].rfind(text, 0) == 0))
            continue;
        const int matches = CountAll(copy, scope, text);
        if (matches < kSomeLow || matches > kSomeHigh)
            continue;
        search.texts[picked] = text;
        search.matches[picked] = matches;
        ++picked;
    }
    if (picked < 2)
        Fail(std::string("found no two texts with ") + std::to_string(kSomeLow) + " to " + std::to_string(kSomeHigh)
             + " matches in " + kScopeNames[scope]);
    return search;
}

Search FixedSearch(const Copy& copy, int scope, int kind, const char* const (&texts)[2])
{
    Search search;
    search.scope = scope;
    search.kind = kind;
    for (int which = 0; which < 2; ++which) {
        search.texts[which] = texts[which];
        search.matches[which] = CountAll(copy, scope, search.texts[which]);
        const bool right = kind == kNothing ? search.matches[which] == 0 : search.matches[which] >= kStopAt;
        if (!right)
            Fail(std::string("'") + texts[which] + "' finds " + std::to_string(search.matches[which])
                 + " jokes in " + kScopeNames[scope] + ", not what a '" + kKindNames[kind]
                 + "' search needs (the collection may be too small)");
    }
    return search;
}

// What a measuring child hands back to the parent through a pipe.
struct Cell {
    bool measured = false;
    char texts[2][kTextRoom] = {};
    int matches[2] = {0, 0};
    double keystrokeMs = 0;
    double statementMs = 0;
    double scanMs = 0;
};

struct Result {
    int jokes = 0;
    int runs = 0;
    double setupMs = 0;
    double startRssMb = 0;
    double setupRssMb = 0;
    double peakRssMb = 0;
    double copyMb = 0;
    double loadBefore = 0;
    double loadAfter = 0;
    Cell cells[kScopeCount][kKindCount];
};

void MeasureSearch(CMainDlg& dlg, const Copy& copy, const Search& search, int runs, Cell& cell)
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

    // One untimed round first: warms the caches, takes each text's SQL and
    // checks the listed titles.
    std::string sql[2];
    bool byName[2] = {false, false};
    for (int which = 0; which < 2; ++which) {
        Keystroke(dlg, search, which);
        sql[which] = dlg.m_szSql;
        const std::string plan = QueryPlan(dlg.m_db, sql[which]);
        byName[which] = ReadsTitleIndex(plan);
        if (search.kind == kNothing && which == 0)
            std::printf("  %-6s %s\n         plan: %s\n", kScopeNames[search.scope], sql[which].c_str(), plan.c_str());
        CheckListedTitles(dlg, copy, search, which, byName[which]);
        int rc = 0;
        CheckRows("the statement", search, which, RunStatement(dlg.m_db, sql[which].c_str(), rc));
        if ((rc == SQLITE_ABORT) != (search.matches[which] >= kStopAt))
            Fail("the statement for '" + search.texts[which] + "' ended with code " + std::to_string(rc));
        CheckRows("the scan", search, which, Scan(copy, search.scope, byName[which], search.texts[which].c_str(), nullptr));
        QCoreApplication::processEvents();
    }

    // Times by text: the two texts of a search need not cost the same (their
    // first letters are not equally common), and a median over both mixed
    // could take the keystroke from one text and the statement from the other.
    std::vector<double> keystroke[2];
    std::vector<double> statement[2];
    std::vector<double> scan[2];
    for (int run = 0; run < runs; ++run) {
        const int which = run % 2;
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
                int rc = 0;
                const double start = Bench::Now();
                const int rows = RunStatement(dlg.m_db, sql[which].c_str(), rc);
                statement[which].push_back(Bench::Now() - start);
                CheckRows("the statement", search, which, rows);
                break;
            }
            default: {
                const double start = Bench::Now();
                const int found = Scan(copy, search.scope, byName[which], search.texts[which].c_str(), nullptr);
                scan[which].push_back(Bench::Now() - start);
                CheckRows("the scan", search, which, found);
                break;
            }
            }
        }
    }
    cell.keystrokeMs = (Bench::Median(keystroke[0]) + Bench::Median(keystroke[1])) / 2;
    cell.statementMs = (Bench::Median(statement[0]) + Bench::Median(statement[1])) / 2;
    cell.scanMs = (Bench::Median(scan[0]) + Bench::Median(scan[1])) / 2;
}

void PrintCell(int jokes, int scope, int kind, const Cell& cell)
{
    if (!cell.measured)
        return;
    char texts[3 * kTextRoom];
    std::snprintf(texts, sizeof texts, "'%s' %d, '%s' %d", cell.texts[0], cell.matches[0], cell.texts[1],
                  cell.matches[1]);
    std::printf("%8d %-6s %-7s %10.3f %10.3f %9.3f %6.3f %7.2f   %s\n", jokes, kScopeNames[scope], kKindNames[kind],
                cell.keystrokeMs, cell.statementMs, cell.scanMs, cell.keystrokeMs / cell.statementMs,
                cell.statementMs / cell.scanMs, texts);
}

void PrintHeader()
{
    std::printf("%8s %-6s %-7s %10s %10s %9s %6s %7s   %s\n", "jokes", "scope", "search", "keystroke", "statement",
                "scan", "a/b", "b/c", "texts and their matches (uncapped)");
    std::printf("%8s %-6s %-7s %10s %10s %9s\n", "", "", "", "(a) ms", "(b) ms", "(c) ms");
}

// Child 1: generates and packs the collection into the working folder.
void Prepare(int jokes)
{
    const double start = Bench::Now();
    const long long fileBytes = Bench::PackDataFile(kProgram, Synthetic::CollectionSql(jokes));
    std::printf("%7d jokes: data file %.1f MB, packed in %.0f ms\n", jokes, Bench::Mb(fileBytes), Bench::Now() - start);
}

// Child 2: the window on the packed file, then every search.
Result Measure(int jokes, int runs, int only)
{
    Result result;
    result.jokes = jokes;
    result.runs = runs;
    result.loadBefore = LoadAverage();

    static int argc = 1;
    static char name[] = "bench_search";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuolibracLite"));
    result.startRssMb = Bench::PeakRssMb();

    auto dlg = std::make_unique<CMainDlg>();
    const double start = Bench::Now();
    dlg->OnInitDialog();
    dlg->show();
    QCoreApplication::processEvents();
    result.setupMs = Bench::Now() - start;
    Bench::FailOnBoxes(kProgram, "while the window started");
    if (!dlg->m_db || dlg->m_nJokeCount != jokes)
        Fail("the window counts " + std::to_string(dlg->m_nJokeCount) + " jokes; expected " + std::to_string(jokes));
    if (dlg->m_nMode != MODE_KEYWORD || !dlg->m_editSearch->isVisible())
        Fail("the window did not start in the keyword mode");
    result.setupRssMb = Bench::PeakRssMb();

    const Copy copy = LoadCopy(dlg->m_db);
    if (static_cast<int>(copy.titles.size()) != jokes || copy.titlesByName.size() != copy.titles.size())
        Fail("the copy in memory does not hold every joke");
    result.copyMb = Bench::Mb(copy.bytes);
    std::printf("%7d jokes: window started in %.0f ms (load average %.2f); copy for the scan %.1f MB\n", jokes,
                result.setupMs, result.loadBefore, result.copyMb);

    std::vector<Search> searches;
    for (int scope = 0; scope < kScopeCount; ++scope) {
        if (only < 0 || only == kNothing)
            searches.push_back(FixedSearch(copy, scope, kNothing, kNothingTexts));
        if (only < 0 || only == kCapped)
            searches.push_back(FixedSearch(copy, scope, kCapped, kCappedTexts[scope]));
        if (only < 0 || only == kSome)
            searches.push_back(PickSome(copy, scope));
    }
    for (const Search& search : searches)
        MeasureSearch(*dlg, copy, search, runs, result.cells[search.scope][search.kind]);
    Bench::FailOnBoxes(kProgram, "during the searches");

    result.peakRssMb = Bench::PeakRssMb();
    result.loadAfter = LoadAverage();
    std::printf("\n");
    PrintHeader();
    for (int scope = 0; scope < kScopeCount; ++scope)
        for (int kind = 0; kind < kKindCount; ++kind)
            PrintCell(jokes, scope, kind, result.cells[scope][kind]);
    std::printf("%7d jokes: load average %.2f before, %.2f after\n", jokes, result.loadBefore, result.loadAfter);
    dlg.reset();
    return result;
}

// One size, start to end: packs in one child, measures in another.
bool RunSize(int jokes, int runs, int only, Result& result)
{
    if (!Bench::InChild(kProgram, [&] { Prepare(jokes); }))
        return false;
    const bool gotResult
        = Bench::ValueFromChild(kProgram, "the results", [&] { return Measure(jokes, runs, only); }, result);
    QFile::remove(QString::fromLatin1(CJokeStore::kDataFileName));
    return gotResult;
}

} // namespace

int main(int argc, char** argv)
{
    int only = -1; // every kind of search
    auto takeOnly = [&](const char* name, const char* value) {
        if (std::strcmp(name, "--only") != 0)
            return false;
        for (int kind = 0; kind < kKindCount; ++kind)
            if (std::strcmp(value, kKindNames[kind]) == 0)
                only = kind;
        return only >= 0;
    };
    // At least 2 runs: each of a search's two texts needs one.
    const Bench::Arguments arguments
        = Bench::ReadArguments(argc, argv, kUsage, 2, {1000, 10000, kTargetSize}, takeOnly);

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

    std::printf("QuolibracLite search benchmark: SQLite %s, build type %s, Qt platform %s\n", sqlite3_libversion(),
                QL_BENCH_BUILD_TYPE, qgetenv("QT_QPA_PLATFORM").constData());
#ifndef NDEBUG
    std::printf("WARNING: assertions are on; this is not an optimised build, figures mean little.\n");
#endif
    std::printf("(a) keystroke = m_editSearch->setText(text) until it returns: list emptied, statement run with\n"
                "    the program's callback, titles inserted in order, status line set\n"
                "(b) statement = sqlite3_exec of the same SQL on the same database, callback counting rows\n"
                "(c) scan      = ASCII case-folding substring search over titles/texts held in memory\n"
                "All three stop at the 51st match. Each search alternates between its two texts; a figure\n"
                "is the mean of the two texts' medians.\n"
                "Each size is packed in one forked child and measured in another; RSS figures are that\n"
                "child's ru_maxrss: with the window and its database set up, and at the end (plus the\n"
                "copy the scan reads).\n\n");

    std::vector<Result> results;
    const bool ok = Bench::RunSizes(kProgram, arguments.sizes, results, [&](int jokes, Result& result) {
        const int runs = arguments.runs > 0 ? arguments.runs : (jokes >= kTargetSize ? 8 : 16);
        return RunSize(jokes, runs, only, result);
    });
    workDir.Leave();
    if (!ok)
        return 1;

    std::printf("Summary (mean of the two texts' medians; a/b = keystroke / statement, b/c = statement / scan):\n");
    PrintHeader();
    for (const Result& r : results)
        for (int scope = 0; scope < kScopeCount; ++scope)
            for (int kind = 0; kind < kKindCount; ++kind)
                PrintCell(r.jokes, scope, kind, r.cells[scope][kind]);
    std::printf("\n%8s %5s %10s %11s %11s %11s %10s\n", "jokes", "runs", "start ms", "start RSS", "set-up RSS",
                "peak RSS", "copy");
    for (const Result& r : results)
        std::printf("%8d %5d %10.0f %8.1f MB %8.1f MB %8.1f MB %7.1f MB   load average %.2f -> %.2f\n", r.jokes,
                    r.runs, r.setupMs, r.startRssMb, r.setupRssMb, r.peakRssMb, r.copyMb, r.loadBefore, r.loadAfter);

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
                const double ratio = cell.keystrokeMs / cell.statementMs;
                if (ratio <= kTargetRatio) {
                    ++met;
                } else {
                    char line[160];
                    std::snprintf(line, sizeof line, "\n  %s/%s: %.3f (%.3f ms against %.3f ms)", kScopeNames[scope],
                                  kKindNames[kind], ratio, cell.keystrokeMs, cell.statementMs);
                    missed += line;
                }
            }
        }
        std::printf("\nTarget at %d jokes: keystroke <= %.2f x statement: %s (%d of %d searches)%s\n", kTargetSize,
                    kTargetRatio, missed.empty() ? "met" : "NOT met", met, measured,
                    missed.c_str());
    }
    return 0;
}
