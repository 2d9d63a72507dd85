// What the benchmarks have in common: failing loudly, reading the command
// line, recording message boxes, timing and memory figures, the temporary
// working folder, packing the data file, and running each size in forked
// children that hand their results back through a pipe.
//
// `program` is the benchmark's name ("bench_load"), put before every message
// it writes on stderr.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Bench {

// Writes "<program>: FAILED: <what>" on stderr, after whatever stdout holds,
// and ends the process at once with status 1 (no exit handlers: a forked
// child must not run the parent's).
[[noreturn]] void Fail(const char* program, const std::string& what);

// The command line every benchmark takes: [--runs N] [SIZE...], N and each
// SIZE a whole number from 1 to 10000000.
struct Arguments {
    std::vector<int> sizes; // as given, else the defaults
    int runs = 0;           // 0 when not given
};

// Reads the command line; `defaultSizes` stand when it names no size.
// `option`, when given, is offered every other "-name value" pair and answers
// whether it takes it. An option neither --runs nor taken, a missing value, a
// number out of range or N below `fewestRuns` prints `usage` on stderr and
// ends the program with status 2.
Arguments ReadArguments(int argc, char** argv, const char* usage, int fewestRuns,
                        std::vector<int> defaultSizes,
                        const std::function<bool(const char* name, const char* value)>& option = {});

// Installs a message-box answerer that shows nothing: it records each box as
// "caption: text" and answers Ok.
void RecordBoxes();
// Records a message that a store without window reports, as a box would be.
void RecordMessage(const char* caption, const char* text);

// Fails when any box has been recorded, naming `when` and the first few boxes:
// a box means the code under measure went wrong.
void FailOnBoxes(const char* program, const char* when);

// A steady clock in milliseconds, for differences only.
double Now();

// The process's peak resident set size so far, in MB.
double PeakRssMb();

// Bytes to MB.
double Mb(long long bytes);

// The median of `values`, which must not be empty.
double Median(std::vector<double> values);

// A temporary folder for the benchmark to work in (the program opens its data
// file by its bare name in the working folder); removed with the object.
class WorkingFolder {
public:
    // Creates the folder; fails when it cannot.
    explicit WorkingFolder(const char* program);
    QString Path() const { return m_dir.path(); }
    // Makes it the working folder; fails when it cannot.
    void Enter();
    // Goes back to the working folder Enter() left.
    void Leave();

private:
    const char* m_program;
    QTemporaryDir m_dir;
    QString m_previous;
};

// Packs `sql` (UTF-8) with the build's key and writes it as the data file in
// the working folder, where the program looks for it; answers the file's size
// in bytes.
long long PackDataFile(const char* program, const QByteArray& sql);

// Runs `work` in a forked child; false when the child did not end normally
// with status 0 (it has said why on stderr).
bool InChild(const char* program, const std::function<void()>& work);

// Reads or writes exactly `size` bytes, retrying after signals; false when
// the descriptor ends or fails first.
bool ReadAll(int fd, void* buffer, std::size_t size);
bool WriteAll(int fd, const void* buffer, std::size_t size);

// Runs `handBack` in a forked child with the write end of a pipe, then reads
// `size` bytes from the pipe into `buffer`; false when the pipe cannot be made,
// the child fails or the bytes do not arrive whole. The child fails when
// `handBack` answers false, naming `what` it could not hand back.
bool BytesFromChild(const char* program, const char* what, const std::function<bool(int fd)>& handBack,
                    void* buffer, std::size_t size);

// Runs `work` in a forked child and hands the value it answers back to this
// process in `value`, through a pipe (see BytesFromChild).
template <typename T, typename Work>
bool ValueFromChild(const char* program, const char* what, Work work, T& value)
{
    static_assert(std::is_trivially_copyable_v<T>, "the value crosses the pipe as bytes");
    return BytesFromChild(
        program, what,
        [&](int fd) {
            const T mine = work();
            return WriteAll(fd, &mine, sizeof mine);
        },
        &value, sizeof value);
}

// Runs `runSize(jokes, result)` for each size in turn, appending each result
// to `results`, then a blank line to stdout. At the first size that fails
// (`runSize` answers false) it says so on stderr and answers false.
template <typename Result, typename RunSize>
bool RunSizes(const char* program, const std::vector<int>& sizes, std::vector<Result>& results, RunSize runSize)
{
    for (const int jokes : sizes) {
        Result result;
        if (!runSize(jokes, result)) {
            std::fprintf(stderr, "%s: size %d failed\n", program, jokes);
            return false;
        }
        results.push_back(result);
        std::printf("\n");
    }
    return true;
}

} // namespace Bench
