// The profile-file reader and writer on arbitrary file bytes: every key of
// the file is read, then one value is written, and the file read back holds
// the written value and every other line unchanged.
//
// Input: one byte choosing the key to write (one of the file's keys, or a
// new one), the value up to the first zero byte, then the file's bytes. An
// input without a zero byte is all file, written with a fixed value.
#include "FuzzSupport.h"

#include "settings/ProfileFile.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdint>
#include <vector>

namespace {
QString kPath;

struct Line {
    QByteArray text;
    QByteArray eol;
};

// The harness's own reading of the file, by the rules the reader follows:
// lines end at CR LF, LF or CR.
QList<Line> Split(const QByteArray& content)
{
    QList<Line> lines;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content[i] != '\n' && content[i] != '\r')
            continue;
        const qsizetype n = content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n' ? 2 : 1;
        lines.append({content.mid(begin, i - begin), content.mid(i, n)});
        i += n - 1;
        begin = i + 1;
    }
    if (begin < content.size())
        lines.append({content.mid(begin), QByteArray()});
    return lines;
}

bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArray Trim(QByteArray text)
{
    while (!text.isEmpty() && Blank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && Blank(text.back()))
        text.chop(1);
    return text;
}

struct Name {
    QByteArray section;
    QByteArray key;
};

// Every section/key pair of the file, as C strings would pass them.
std::vector<Name> Keys(const QList<Line>& lines)
{
    std::vector<Name> names;
    QByteArray section;
    bool inSection = false;
    for (const Line& line : lines) {
        const QByteArray t = Trim(line.text);
        if (t.size() >= 2 && t.front() == '[' && t.indexOf(']') > 0) {
            section = Trim(t.mid(1, t.indexOf(']') - 1));
            inSection = true;
            continue;
        }
        const qsizetype equals = line.text.indexOf('=');
        if (!inSection || equals <= 0)
            continue;
        const QByteArray key = Trim(line.text.left(equals));
        // As a C string the name ends at a zero byte.
        const QByteArray asPassed(key.constData());
        if (!asPassed.isEmpty())
            names.push_back({QByteArray(section.constData()), asPassed});
    }
    return names;
}

// What the reader gives for a written value.
QByteArray ReadBack(QByteArray value)
{
    value.replace('\r', ' ').replace('\n', ' ');
    value = Trim(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

bool SameLine(const Line& before, const Line& after, bool lastBefore)
{
    // A last line without an end may gain one.
    return before.text == after.text && (before.eol == after.eol || (lastBefore && before.eol.isEmpty()));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kPath = QString::fromStdString(Fuzz::ScratchPath("p.ini"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype zero = rest.indexOf('\0');
    const QByteArray value = zero >= 0 ? rest.left(zero).left(200) : QByteArray("fuzz value");
    const QByteArray before = zero >= 0 ? rest.mid(zero + 1) : rest;
    {
        QFile file(kPath);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(before) == before.size());
    }

    const QList<Line> lines = Split(before);
    std::vector<Name> names = Keys(lines);
    // Every key reads into a small buffer and a large one, cut and terminated.
    for (const Name& name : names) {
        for (const std::size_t bufferSize : {std::size_t(8), std::size_t(300)}) {
            std::vector<char> out(bufferSize + 1, '\x7f');
            const std::size_t n = Profile::ReadString(name.section.constData(), name.key.constData(), "none",
                                                      out.data(), bufferSize, kPath);
            FUZZ_CHECK(n < bufferSize && out[n] == '\0' && out[bufferSize] == '\x7f');
        }
    }

    // Key names that open with '[' could make a section line with the value:
    // the program's keys never do.
    Name target{"FuzzSection", "FuzzKey"};
    if (!names.empty() && choice % 4 != 0) {
        const Name& chosen = names[choice % names.size()];
        if (!chosen.key.startsWith('['))
            target = chosen;
    }
    FUZZ_CHECK(Profile::WriteString(target.section.constData(), target.key.constData(), value.constData(), kPath));

    std::vector<char> out(4096);
    Profile::ReadString(target.section.constData(), target.key.constData(), "", out.data(), out.size(), kPath);
    const QByteArray expected = ReadBack(QByteArray(value.constData()));
    if (QByteArray(out.data()) != expected) {
        std::fprintf(stderr, "read back [%s] instead of [%s]\n", out.data(), expected.constData());
        FUZZ_CHECK(!"the written value reads back");
    }

    // Every other line is kept: the files differ in one place only, where
    // the key line was replaced or added (with its section when missing).
    QFile file(kPath);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const QList<Line> after = Split(file.readAll());
    qsizetype head = 0;
    while (head < lines.size() && head < after.size()
           && SameLine(lines[head], after[head], head == lines.size() - 1))
        ++head;
    qsizetype tail = 0;
    while (tail < lines.size() - head && tail < after.size() - head
           && SameLine(lines[lines.size() - 1 - tail], after[after.size() - 1 - tail], tail == 0))
        ++tail;
    const qsizetype removed = lines.size() - head - tail;
    const qsizetype added = after.size() - head - tail;
    FUZZ_CHECK(removed <= 1 && added <= 2 && added >= removed);
    // A line that gains an end takes that of the line before it (the file's
    // first end when none is before); a replaced line keeps its own.
    QByteArray fileEol = "\n";
    for (const Line& line : lines) {
        if (!line.eol.isEmpty()) {
            fileEol = line.eol;
            break;
        }
    }
    const auto gained = [&after, &fileEol](qsizetype i) { return i > 0 ? after[i - 1].eol : fileEol; };
    for (qsizetype i = head; i < head + added; ++i) {
        if (i == head && removed == 1 && !lines[head].eol.isEmpty())
            FUZZ_CHECK(after[i].eol == lines[head].eol);
        else
            FUZZ_CHECK(after[i].eol == gained(i));
    }
    if (!lines.isEmpty() && lines.last().eol.isEmpty()) {
        const qsizetype last = lines.size() - 1;
        if (last < head)
            FUZZ_CHECK(after[last].eol == gained(last));
        else if (tail > 0)
            FUZZ_CHECK(after.last().eol.isEmpty() || after.last().eol == gained(after.size() - 1));
    }
    return 0;
}
