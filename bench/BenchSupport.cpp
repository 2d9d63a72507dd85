/*
 * Shared machinery for the benchmarks: fatal reporting without exit handlers, command-line parsing
 * and a process-wide record of message boxes. It also supplies timing and memory figures, a
 * temporary working folder, the packed data file and fork-based isolation. InChild forks and
 * waits. BytesFromChild adds a pipe whose write end the child uses and whose read end the parent
 * drains once the child has ended. Boxes recorded in a child stay in that child's copy of the
 * list, so FailOnBoxes must run in the process that showed them.
 */
#include "bench/BenchSupport.h"

#include "BuildConfig.h"
#include "platform/MessageBox.h"
#include "store/JokeStore.h"
#include "store/Packer.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace Bench {

namespace {

// The boxes RecordBoxes() has recorded, oldest first.
std::vector<std::string>& Boxes()
{
    // A function-local static built on first use, shared by RecordBoxes, RecordMessage and
    // FailOnBoxes.
    static std::vector<std::string> boxes;
    return boxes;
}

// What perror would write for `call`, behind the program's name.
void SayError(const char* program, const char* call)
{
    // errno is saved before fprintf, which may change it.
    const int error = errno;
    std::fprintf(stderr, "%s: %s: %s\n", program, call, std::strerror(error));
}

// Prints `usage` on stderr and ends the program with status 2.
[[noreturn]] void Usage(const char* usage)
{
    std::fputs(usage, stderr);
    std::exit(2);
}

// `text` as a whole number from 1 to 10000000; anything else is a usage error.
int PositiveNumber(const char* text, const char* usage)
{
    char* end = nullptr;
    // strtol sets errno only on error, so it is cleared first. The end checks reject an empty text
    // and trailing characters such as "12x".
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 1 || value > 10000000)
        Usage(usage);
    return static_cast<int>(value);
}

} // namespace

[[noreturn]] void Fail(const char* program, const std::string& what)
{
    // _exit flushes no stdio buffer, hence the explicit flushes. stdout goes first so its partial
    // lines come before the failure.
    std::fflush(stdout);
    std::fprintf(stderr, "\n%s: FAILED: %s\n", program, what.c_str());
    std::fflush(stderr);
    _exit(1);
}

Arguments ReadArguments(int argc, char** argv, const char* usage, int fewestRuns,
                        std::vector<int> defaultSizes,
                        const std::function<bool(const char* name, const char* value)>& option)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            if (++i >= argc)
                Usage(usage);
            arguments.runs = PositiveNumber(argv[i], usage);
            if (arguments.runs < fewestRuns)
                Usage(usage);
        } else if (argv[i][0] == '-') {
            // Any other argument starting with '-' is an option whose value is the next argument.
            // A negative number such as "-5" lands here too, not among the sizes.
            const char* const name = argv[i];
            if (!option || ++i >= argc || !option(name, argv[i]))
                Usage(usage);
        } else {
            arguments.sizes.push_back(PositiveNumber(argv[i], usage));
        }
    }
    if (arguments.sizes.empty())
        arguments.sizes = std::move(defaultSizes);
    return arguments;
}

void RecordBoxes()
{
    Platform::MessageBox().Replace([](const BoxRequest& request) {
        Boxes().push_back(request.caption.toStdString() + ": " + request.text.toStdString());
        return BoxAnswer::Ok;
    });
}

void RecordMessage(const char* caption, const char* text)
{
    Boxes().push_back(std::string(caption) + ": " + text);
}

void FailOnBoxes(const char* program, const char* when)
{
    if (Boxes().empty())
        return;
    // A broken load may show one box a record (a wrong key, a damaged file):
    // the first few tell what went wrong.
    const std::size_t shown = std::min<std::size_t>(Boxes().size(), 5);
    std::string all;
    for (std::size_t i = 0; i < shown; ++i)
        all += "\n  [" + Boxes()[i] + "]";
    if (Boxes().size() > shown)
        all += "\n  ... and " + std::to_string(Boxes().size() - shown) + " more";
    Fail(program, std::to_string(Boxes().size()) + " message box(es) shown " + when + ":" + all);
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
    // ru_maxrss in kB over 1024: 204800 kB gives 200 MB.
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
    // values is a copy, so sorting leaves the caller's list alone. {3, 1, 2, 4} sorts to 1 2 3 4
    // and gives (2 + 3) / 2 = 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

WorkingFolder::WorkingFolder(const char* program)
    : m_program(program)
{
    if (!m_dir.isValid())
        Fail(m_program, "cannot create a temporary working folder");
}

void WorkingFolder::Enter()
{
    // Remembered so that Leave can return to it.
    m_previous = QDir::currentPath();
    if (!QDir::setCurrent(m_dir.path()))
        Fail(m_program, "cannot enter the temporary working folder");
}

void WorkingFolder::Leave()
{
    QDir::setCurrent(m_previous);
}

long long PackDataFile(const char* program, const QByteArray& sql)
{
    QByteArray image;
    Packer::Error error;
    if (!Packer::Pack(sql, QByteArray(QL_DATA_KEY), image, error))
        Fail(program,
             QStringLiteral("packing failed at line %1: %2").arg(error.line).arg(error.message).toStdString());
    // The file is written by its bare name, so it lands in the current working folder: Enter must
    // come first to put it in the temporary one.
    QFile file(QString::fromLatin1(CJokeStore::kDataFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(image) != image.size())
        Fail(program, "cannot write " + std::string(CJokeStore::kDataFileName));
    file.close();
    return image.size();
}

bool InChild(const char* program, const std::function<void()>& work)
{
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        SayError(program, "fork");
        return false;
    }
    if (pid == 0) {
        work();
        std::fflush(stdout);
        // The child leaves by _exit, so it runs none of the parent's exit handlers. stdout has
        // just been flushed by hand.
        _exit(0);
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            SayError(program, "waitpid");
            return false;
        }
    }
    // A child killed by a signal, or ending through Fail with status 1, gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ReadAll(int fd, void* buffer, std::size_t size)
{
    auto* at = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = read(fd, at, size);
        if (got < 0 && errno == EINTR)
            continue;
        // got 0 is end of file: the writer closed before all size bytes came.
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

bool BytesFromChild(const char* program, const char* what, const std::function<bool(int fd)>& handBack,
                    void* buffer, std::size_t size)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        SayError(program, "pipe");
        return false;
    }
    const bool done = InChild(program, [&] {
        close(pipeEnds[0]);
        if (!handBack(pipeEnds[1]))
            Fail(program, std::string("cannot hand ") + what + " back");
    });
    // The parent closes its copy of the write end so that a child that wrote too little makes read
    // see end of file instead of blocking.
    close(pipeEnds[1]);
    // Nothing is read when the child failed.
    const bool got = done && ReadAll(pipeEnds[0], buffer, size);
    close(pipeEnds[0]);
    return got;
}

} // namespace Bench
