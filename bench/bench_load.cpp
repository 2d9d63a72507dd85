// Load benchmark: what the data-file loader costs compared with the SQLite
// library executing the very same SQL on its own.
//
//   bench_load [--runs N] [SIZE...]     (sizes default to 1000 10000 100000)
//
// For each size a synthetic collection is packed with the build key into
// QuolibracLite.qlb in a temporary working folder. Then, in the same process,
// it times alternately
//   loader: CJokeStore::LoadJokeFile() into a freshly opened in-memory
//           database (reading the file, deciphering, executing under the
//           load's authorizer and step budget), and
//   plain:  the same records, already deciphered and held in memory, each
//           executed with sqlite3_exec into a fresh ":memory:" database.
// After every run both databases must hold exactly the generated rows, and the
// loader must not have shown any message box; anything else stops the
// benchmark with an error, since its figures would then time a broken load.
//
// Every size is packed in one forked child and measured in another, so that
// each peak RSS figure belongs to that size alone.
#include "BuildConfig.h"
#include "bench/BenchSupport.h"
#include "bench/Synthetic.h"
#include "browse/SearchIndex.h"
#include "store/JokeStore.h"
#include "store/Packer.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#ifndef QL_BENCH_BUILD_TYPE
#define QL_BENCH_BUILD_TYPE "unknown"
#endif

namespace {

constexpr const char* kProgram = "bench_load";
constexpr const char* kUsage = "usage: bench_load [--runs N] [SIZE...]   (default sizes: 1000 10000 100000)\n";

constexpr double kTargetRatio = 1.15;
constexpr int kTargetSize = 100000;
// The index build's most time, as a share of the load's own time.
constexpr double kIndexShare = 0.25;

// A store without window: the load runs no list request, so rows go nowhere.
class BenchStore : public CJokeStore {
public:
    int ResultCount() const override { return 0; }
    void AddResult(const char*) override { }
    void AddKeyword(const char*) override { }
    void ReportMessage(const StoreMessage& message) override { Bench::RecordMessage(message.caption, message.text); }
};

[[noreturn]] void Fail(const std::string& what)
{
    Bench::Fail(kProgram, what);
}

long long Scalar(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        Fail(std::string("cannot prepare \"") + sql + "\": " + sqlite3_errmsg(db));
    long long value = -1;
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

struct Rows {
    long long jokes = -1;
    long long keywords = -1;
    long long links = -1;
};

Rows Count(sqlite3* db)
{
    Rows rows;
    rows.jokes = Scalar(db, "SELECT COUNT(*) FROM blague");
    rows.keywords = Scalar(db, "SELECT COUNT(*) FROM mot_cle");
    rows.links = Scalar(db, "SELECT COUNT(*) FROM a_pour_mot_cle");
    return rows;
}

void CheckRows(const char* who, const Rows& rows, const Synthetic::Stats& expected)
{
    if (rows.jokes != expected.jokes || rows.keywords != expected.keywords
        || rows.links != expected.links)
        Fail(std::string(who) + " database holds " + std::to_string(rows.jokes) + " jokes, "
             + std::to_string(rows.keywords) + " keywords, " + std::to_string(rows.links)
             + " links; expected " + std::to_string(expected.jokes) + ", "
             + std::to_string(expected.keywords) + ", " + std::to_string(expected.links));
}

// What a measuring child hands back to the parent through a pipe.
struct Result {
    int jokes = 0;
    int runs = 0;
    double loaderMs = 0;
    double plainMs = 0;
    double indexMs = 0;
    double indexMb = 0;
    double startRssMb = 0;
    double peakRssMb = 0;
    double databaseMb = 0;
    double recordsMb = 0;
    double fileMb = 0;
    int records = 0;
};

// Loader run: times LoadJokeFile() alone, on a database opened just before,
// then the search index the program builds after it (`indexMs`). Answers the
// SQLite heap in use once loaded, which is the database's size, and the
// index's own memory.
double RunLoader(const Synthetic::Stats& expected, long long& databaseBytes, double& indexMs, long long& indexBytes)
{
    auto store = std::make_unique<BenchStore>();
    store->OpenDatabase();
    Bench::FailOnBoxes(kProgram, "while opening the database");
    if (!store->m_db)
        Fail("the store has no database");
    const double start = Bench::Now();
    store->LoadJokeFile();
    const double elapsed = Bench::Now() - start;
    Bench::FailOnBoxes(kProgram, "while loading the data file");
    CheckRows("loader", Count(store->m_db), expected);
    databaseBytes = sqlite3_memory_used();
    const double indexStart = Bench::Now();
    const auto index = Browse::SearchIndex::Build(store->m_db);
    indexMs = Bench::Now() - indexStart;
    if (!index || static_cast<long long>(index->JokeCount()) != expected.jokes)
        Fail("the search index does not hold every joke");
    indexBytes = static_cast<long long>(index->MemoryBytes());
    store->CloseDatabase();
    return elapsed;
}

// The baseline: the SQLite library alone, executing the deciphered records.
// Kept out of line so that a profile shows it as one function.
__attribute__((noinline)) void ExecutePlain(sqlite3* db, const std::vector<QByteArray>& records)
{
    for (const QByteArray& record : records) {
        char* error = nullptr;
        if (sqlite3_exec(db, record.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : sqlite3_errmsg(db);
            sqlite3_free(error);
            Fail("plain execution: " + text);
        }
    }
}

double RunPlain(const std::vector<QByteArray>& records, const Synthetic::Stats& expected)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK)
        Fail("cannot open a plain in-memory database");
    const double start = Bench::Now();
    ExecutePlain(db, records);
    const double elapsed = Bench::Now() - start;
    CheckRows("plain", Count(db), expected);
    sqlite3_close(db);
    return elapsed;
}

// Child 1: generates and packs the collection into the working folder;
// answers its counts.
Synthetic::Stats Prepare(int jokes)
{
    const double start = Bench::Now();
    Synthetic::Stats stats;
    const QByteArray sql = Synthetic::CollectionSql(jokes, &stats);
    Bench::PackDataFile(kProgram, sql);
    std::printf("%7d jokes: SQL %.1f MB (texts %.0f bytes a joke on average, %d links), "
                "packed in %.0f ms\n",
                jokes, Bench::Mb(sql.size()), static_cast<double>(stats.textBytes) / jokes, stats.links,
                Bench::Now() - start);
    return stats;
}

// Child 2: reads the file back, then times both ways alternately.
Result Measure(const Synthetic::Stats& expected, int runs)
{
    Result result;
    result.jokes = expected.jokes;
    result.runs = runs;
    result.startRssMb = Bench::PeakRssMb();

    std::vector<QByteArray> records;
    {
        QFile file(QString::fromLatin1(CJokeStore::kDataFileName));
        if (!file.open(QIODevice::ReadOnly))
            Fail("cannot read " + std::string(CJokeStore::kDataFileName));
        const QByteArray image = file.readAll();
        result.fileMb = Bench::Mb(image.size());
        if (!Packer::Unpack(image, QByteArray(QL_DATA_KEY), records))
            Fail("the data file does not consist of whole records");
    }
    long long recordBytes = 0;
    for (const QByteArray& record : records)
        recordBytes += record.size();
    result.records = static_cast<int>(records.size());
    result.recordsMb = Bench::Mb(recordBytes);
    std::printf("%7d jokes: data file %.1f MB in %d records\n", expected.jokes, result.fileMb,
                result.records);

    std::vector<double> loader;
    std::vector<double> plain;
    std::vector<double> index;
    long long databaseBytes = 0;
    long long indexBytes = 0;
    for (int run = 0; run < runs; ++run) {
        const bool loaderFirst = run % 2 == 0;
        double loaderMs = 0;
        double plainMs = 0;
        double indexMs = 0;
        for (int pass = 0; pass < 2; ++pass) {
            if ((pass == 0) == loaderFirst)
                loaderMs = RunLoader(expected, databaseBytes, indexMs, indexBytes);
            else
                plainMs = RunPlain(records, expected);
        }
        loader.push_back(loaderMs);
        plain.push_back(plainMs);
        index.push_back(indexMs);
        std::printf("%7d jokes: run %d (%s first): loader %9.2f ms, plain %9.2f ms, ratio %.3f, "
                    "index build %8.2f ms\n",
                    expected.jokes, run + 1, loaderFirst ? "loader" : "plain ", loaderMs, plainMs,
                    loaderMs / plainMs, indexMs);
        std::fflush(stdout);
    }
    result.loaderMs = Bench::Median(loader);
    result.plainMs = Bench::Median(plain);
    result.indexMs = Bench::Median(index);
    result.indexMb = Bench::Mb(indexBytes);
    result.databaseMb = Bench::Mb(databaseBytes);
    result.peakRssMb = Bench::PeakRssMb();
    return result;
}

// One size, start to end: packs in one child, measures in another.
bool RunSize(int jokes, int runs, Result& result)
{
    Synthetic::Stats stats;
    if (!Bench::ValueFromChild(
            kProgram, "the collection's counts", [&] { return Prepare(jokes); }, stats))
        return false;
    const bool gotResult = Bench::ValueFromChild(
        kProgram, "the results", [&] { return Measure(stats, runs); }, result);
    QFile::remove(QString::fromLatin1(CJokeStore::kDataFileName));
    return gotResult;
}

} // namespace

int main(int argc, char** argv)
{
    const Bench::Arguments arguments = Bench::ReadArguments(argc, argv, kUsage, 1, {1000, 10000, kTargetSize});

    // No box may ever appear: record them instead and fail on any.
    Bench::RecordBoxes();

    // The loader opens the data file by its bare name in the working folder.
    Bench::WorkingFolder workDir(kProgram);
    workDir.Enter();

    std::printf("QuolibracLite load benchmark: SQLite %s, build type %s\n", sqlite3_libversion(),
                QL_BENCH_BUILD_TYPE);
#ifndef NDEBUG
    std::printf("WARNING: assertions are on; this is not an optimised build, figures mean little.\n");
#endif
    std::printf("loader = LoadJokeFile(): read + decipher + sqlite3_exec with the row callback,\n"
                "         under the load's authorizer and step budget\n"
                "plain  = sqlite3_exec of the same records, deciphered beforehand, no callback\n"
                "index  = Browse::SearchIndex::Build on the loaded database, right after the loader\n"
                "Each size is packed in one forked child and measured in another. RSS figures are\n"
                "the measuring child's own ru_maxrss: at its start, and its peak, which holds the\n"
                "deciphered records the plain run needs (records) and one loaded database at a\n"
                "time (each is closed after its run; database MB = SQLite heap once loaded).\n\n");

    std::vector<Result> results;
    const bool ok = Bench::RunSizes(kProgram, arguments.sizes, results, [&](int jokes, Result& result) {
        const int runs = arguments.runs > 0 ? arguments.runs : (jokes >= kTargetSize ? 3 : 5);
        return RunSize(jokes, runs, result);
    });
    workDir.Leave();
    if (!ok)
        return 1;

    std::printf("Medians (ratio = median loader / median plain):\n");
    std::printf("%8s %5s %11s %11s %7s %10s %7s %7s %10s %10s %10s %10s %8s %8s\n", "jokes", "runs", "loader ms",
                "plain ms", "ratio", "index ms", "/load", "/both", "start RSS", "peak RSS", "database", "index",
                "records", "file MB");
    for (const Result& r : results)
        std::printf(
            "%8d %5d %11.2f %11.2f %7.3f %10.2f %6.1f%% %6.1f%% %7.1f MB %7.1f MB %7.1f MB %7.1f MB %5.1f MB %8.1f\n",
            r.jokes, r.runs, r.loaderMs, r.plainMs, r.loaderMs / r.plainMs, r.indexMs, 100.0 * r.indexMs / r.loaderMs,
            100.0 * r.indexMs / (r.loaderMs + r.indexMs), r.startRssMb, r.peakRssMb, r.databaseMb, r.indexMb,
            r.recordsMb, r.fileMb);
    std::printf("(/load = index build / load: the target's measure; /both = index build / (load + index build))\n");
    for (const Result& r : results) {
        if (r.jokes != kTargetSize)
            continue;
        const double ratio = r.loaderMs / r.plainMs;
        std::printf("\nTarget at %d jokes: loader <= %.2f x plain: %s (%.3f)\n", kTargetSize,
                    kTargetRatio, ratio <= kTargetRatio ? "met" : "NOT met", ratio);
    }
    bool indexMet = true;
    for (const Result& r : results)
        indexMet = indexMet && r.indexMs <= kIndexShare * r.loaderMs;
    std::printf("Target at every size: index build <= %.0f %% of the load time: %s\n", 100 * kIndexShare,
                indexMet ? "met" : "NOT met");
    return 0;
}
