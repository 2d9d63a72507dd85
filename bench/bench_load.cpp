// Load benchmark: what the data-file loader costs compared with the SQLite
// library executing the very same SQL on its own.
//
//   bench_load [--runs N] [SIZE...]     (sizes default to 1000 10000 100000)
//
// For each size a synthetic collection is packed with the build key into
// QuolibracLite.qlb in a temporary working folder. Then, in the same process,
// it times alternately
//   loader: CJokeStore::LoadJokeFile() into a freshly opened in-memory
//           database (reading the file, deciphering, executing), and
//   plain:  the same records, already deciphered and held in memory, each
//           executed with sqlite3_exec into a fresh ":memory:" database.
// After every run both databases must hold exactly the generated rows, and the
// loader must not have shown any message box; anything else stops the
// benchmark with an error, since its figures would then time a broken load.
//
// Every size is packed in one forked child and measured in another, so that
// each peak RSS figure belongs to that size alone.
#include "BuildConfig.h"
#include "app/MessageBox.h"
#include "bench/Synthetic.h"
#include "store/JokeStore.h"
#include "tools/Packer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#ifndef QL_BENCH_BUILD_TYPE
#define QL_BENCH_BUILD_TYPE "unknown"
#endif

namespace {

constexpr double kTargetRatio = 1.15;
constexpr int kTargetSize = 100000;

// A store without window: the load runs no list request, so rows go nowhere.
class BenchStore : public CJokeStore {
public:
    int ResultCount() const override { return 0; }
    void AddResult(const char*) override {}
    void AddKeyword(const char*) override {}
};

// Boxes the loader tried to show; any of them means the load went wrong.
std::vector<std::string>& Boxes()
{
    static std::vector<std::string> boxes;
    return boxes;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fflush(stdout);
    std::fprintf(stderr, "\nbench_load: FAILED: %s\n", what.c_str());
    std::fflush(stderr);
    _exit(1);
}

void FailOnBoxes(const char* when)
{
    if (Boxes().empty())
        return;
    // A wrong key or a damaged file shows one box a record: the first few
    // tell what went wrong.
    const std::size_t shown = std::min<std::size_t>(Boxes().size(), 5);
    std::string all;
    for (std::size_t i = 0; i < shown; ++i)
        all += "\n  [" + Boxes()[i] + "]";
    if (Boxes().size() > shown)
        all += "\n  ... and " + std::to_string(Boxes().size() - shown) + " more";
    Fail(std::to_string(Boxes().size()) + " message box(es) shown " + when + ":" + all);
}

double Now()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kB on Linux
}

double Mb(long long bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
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
    double startRssMb = 0;
    double peakRssMb = 0;
    double databaseMb = 0;
    double recordsMb = 0;
    double fileMb = 0;
    int records = 0;
};

// Loader run: times LoadJokeFile() alone, on a database opened just before.
// Answers the SQLite heap in use once loaded, which is the database's size.
double RunLoader(const Synthetic::Stats& expected, long long& databaseBytes)
{
    auto store = std::make_unique<BenchStore>();
    store->OpenDatabase();
    FailOnBoxes("while opening the database");
    if (!store->m_db)
        Fail("the store has no database");
    const double start = Now();
    store->LoadJokeFile();
    const double elapsed = Now() - start;
    FailOnBoxes("while loading the data file");
    CheckRows("loader", Count(store->m_db), expected);
    databaseBytes = sqlite3_memory_used();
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
    const double start = Now();
    ExecutePlain(db, records);
    const double elapsed = Now() - start;
    CheckRows("plain", Count(db), expected);
    sqlite3_close(db);
    return elapsed;
}

// Child 1: generates and packs the collection into the working folder.
void Prepare(int jokes, Synthetic::Stats& stats)
{
    const double start = Now();
    const QByteArray sql = Synthetic::CollectionSql(jokes, &stats);
    QByteArray image;
    Packer::Error error;
    if (!Packer::Pack(sql, QByteArray(QL_DATA_KEY), image, error))
        Fail(QStringLiteral("packing failed at line %1: %2").arg(error.line).arg(error.message).toStdString());
    QFile file(QString::fromLatin1(CJokeStore::kDataFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(image) != image.size())
        Fail("cannot write " + std::string(CJokeStore::kDataFileName));
    file.close();
    std::printf("%7d jokes: SQL %.1f MB (texts %.0f bytes a joke on average, %d links), "
                "packed in %.0f ms\n",
                jokes, Mb(sql.size()), static_cast<double>(stats.textBytes) / jokes, stats.links,
                Now() - start);
}

// Child 2: reads the file back, then times both ways alternately.
Result Measure(const Synthetic::Stats& expected, int runs)
{
    Result result;
    result.jokes = expected.jokes;
    result.runs = runs;
    result.startRssMb = PeakRssMb();

    std::vector<QByteArray> records;
    {
        QFile file(QString::fromLatin1(CJokeStore::kDataFileName));
        if (!file.open(QIODevice::ReadOnly))
            Fail("cannot read " + std::string(CJokeStore::kDataFileName));
        const QByteArray image = file.readAll();
        result.fileMb = Mb(image.size());
        if (!Packer::Unpack(image, QByteArray(QL_DATA_KEY), records))
            Fail("the data file does not consist of whole records");
    }
    long long recordBytes = 0;
    for (const QByteArray& record : records)
        recordBytes += record.size();
    result.records = static_cast<int>(records.size());
    result.recordsMb = Mb(recordBytes);
    std::printf("%7d jokes: data file %.1f MB in %d records\n", expected.jokes, result.fileMb,
                result.records);

    std::vector<double> loader;
    std::vector<double> plain;
    long long databaseBytes = 0;
    for (int run = 0; run < runs; ++run) {
        const bool loaderFirst = run % 2 == 0;
        double loaderMs = 0;
        double plainMs = 0;
        for (int pass = 0; pass < 2; ++pass) {
            if ((pass == 0) == loaderFirst)
                loaderMs = RunLoader(expected, databaseBytes);
            else
                plainMs = RunPlain(records, expected);
        }
        loader.push_back(loaderMs);
        plain.push_back(plainMs);
        std::printf("%7d jokes: run %d (%s first): loader %9.2f ms, plain %9.2f ms, ratio %.3f\n",
                    expected.jokes, run + 1, loaderFirst ? "loader" : "plain ", loaderMs, plainMs,
                    loaderMs / plainMs);
        std::fflush(stdout);
    }
    result.loaderMs = Median(loader);
    result.plainMs = Median(plain);
    result.databaseMb = Mb(databaseBytes);
    result.peakRssMb = PeakRssMb();
    return result;
}

// Runs `work` in a forked child; false when the child did not end normally
// with status 0 (it has said why on stderr).
template <typename Work>
bool InChild(Work work)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench_load: fork");
        return false;
    }
    if (pid == 0) {
        work();
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("bench_load: waitpid");
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ReadAll(int fd, void* buffer, std::size_t size)
{
    auto* at = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = read(fd, at, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const void* buffer, std::size_t size)
{
    const auto* at = static_cast<const char*>(buffer);
    while (size > 0) {
        const ssize_t put = write(fd, at, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        at += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// One size, start to end: packs in one child, measures in another.
bool RunSize(int jokes, int runs, Result& result)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("bench_load: pipe");
        return false;
    }
    const bool prepared = InChild([&] {
        close(pipeEnds[0]);
        Synthetic::Stats stats;
        Prepare(jokes, stats);
        if (!WriteAll(pipeEnds[1], &stats, sizeof stats))
            Fail("cannot hand the collection's counts back");
    });
    close(pipeEnds[1]);
    Synthetic::Stats stats;
    const bool gotStats = prepared && ReadAll(pipeEnds[0], &stats, sizeof stats);
    close(pipeEnds[0]);
    if (!gotStats)
        return false;

    if (pipe(pipeEnds) != 0) {
        std::perror("bench_load: pipe");
        return false;
    }
    const bool measured = InChild([&] {
        close(pipeEnds[0]);
        const Result mine = Measure(stats, runs);
        if (!WriteAll(pipeEnds[1], &mine, sizeof mine))
            Fail("cannot hand the results back");
    });
    close(pipeEnds[1]);
    const bool gotResult = measured && ReadAll(pipeEnds[0], &result, sizeof result);
    close(pipeEnds[0]);
    QFile::remove(QString::fromLatin1(CJokeStore::kDataFileName));
    return gotResult;
}

[[noreturn]] void Usage()
{
    std::fprintf(stderr, "usage: bench_load [--runs N] [SIZE...]   (default sizes: 1000 10000 100000)\n");
    std::exit(2);
}

int PositiveNumber(const char* text)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 1 || value > 10000000)
        Usage();
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    int forcedRuns = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            if (++i >= argc)
                Usage();
            forcedRuns = PositiveNumber(argv[i]);
        } else if (argv[i][0] == '-') {
            Usage();
        } else {
            sizes.push_back(PositiveNumber(argv[i]));
        }
    }
    if (sizes.empty())
        sizes = {1000, 10000, kTargetSize};

    // No box may ever appear: record them instead and fail on any.
    SetBoxAnswerer([](const BoxRequest& request) {
        Boxes().push_back(request.caption.toStdString() + ": " + request.text.toStdString());
        return BoxAnswer::Ok;
    });

    // The loader opens the data file by its bare name in the working folder.
    QTemporaryDir workDir;
    if (!workDir.isValid())
        Fail("cannot create a temporary working folder");
    const QString previousDir = QDir::currentPath();
    if (!QDir::setCurrent(workDir.path()))
        Fail("cannot enter the temporary working folder");

    std::printf("QuolibracLite load benchmark: SQLite %s, build type %s\n", sqlite3_libversion(),
                QL_BENCH_BUILD_TYPE);
#ifndef NDEBUG
    std::printf("WARNING: assertions are on; this is not an optimised build, figures mean little.\n");
#endif
    std::printf("loader = LoadJokeFile(): read + decipher + sqlite3_exec with the row callback\n"
                "plain  = sqlite3_exec of the same records, deciphered beforehand, no callback\n"
                "Each size is packed in one forked child and measured in another. RSS figures are\n"
                "the measuring child's own ru_maxrss: at its start, and its peak, which holds the\n"
                "deciphered records the plain run needs (records) and one loaded database at a\n"
                "time (each is closed after its run; database MB = SQLite heap once loaded).\n\n");

    std::vector<Result> results;
    bool ok = true;
    for (const int jokes : sizes) {
        const int runs = forcedRuns > 0 ? forcedRuns : (jokes >= kTargetSize ? 3 : 5);
        Result result;
        if (!RunSize(jokes, runs, result)) {
            std::fprintf(stderr, "bench_load: size %d failed\n", jokes);
            ok = false;
            break;
        }
        results.push_back(result);
        std::printf("\n");
    }
    QDir::setCurrent(previousDir);
    if (!ok)
        return 1;

    std::printf("Medians (ratio = median loader / median plain):\n");
    std::printf("%8s %5s %11s %11s %7s %10s %10s %10s %8s %8s\n", "jokes", "runs", "loader ms",
                "plain ms", "ratio", "start RSS", "peak RSS", "database", "records", "file MB");
    for (const Result& r : results)
        std::printf("%8d %5d %11.2f %11.2f %7.3f %7.1f MB %7.1f MB %7.1f MB %5.1f MB %8.1f\n",
                    r.jokes, r.runs, r.loaderMs, r.plainMs, r.loaderMs / r.plainMs, r.startRssMb,
                    r.peakRssMb, r.databaseMb, r.recordsMb, r.fileMb);
    for (const Result& r : results) {
        if (r.jokes != kTargetSize)
            continue;
        const double ratio = r.loaderMs / r.plainMs;
        std::printf("\nTarget at %d jokes: loader <= %.2f x plain: %s (%.3f)\n", kTargetSize,
                    kTargetRatio, ratio <= kTargetRatio ? "met" : "NOT met", ratio);
    }
    return 0;
}
