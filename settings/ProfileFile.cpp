#include "settings/ProfileFile.h"

#include "base/Text.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSaveFile>

namespace Profile {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArray Trimmed(const QByteArray& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool SameName(const QByteArray& a, const char* b)
{
    return Text::FromCp1252(a).compare(Text::FromCp1252(Trimmed(QByteArray(b))), Qt::CaseInsensitive) == 0;
}

// A line "[name]": its name, else a null array.
QByteArray SectionName(const QByteArray& line)
{
    const QByteArray trimmed = Trimmed(line);
    if (trimmed.size() < 2 || trimmed.front() != '[')
        return QByteArray();
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return QByteArray();
    return Trimmed(trimmed.mid(1, close - 1));
}

bool IsSection(const QByteArray& line)
{
    const QByteArray trimmed = Trimmed(line);
    return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.indexOf(']') > 0;
}

// A line "key=value": true with its parts.
bool KeyLine(const QByteArray& line, QByteArray& key, QByteArray& value)
{
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0 || IsSection(line))
        return false;
    key = Trimmed(line.left(equals));
    if (key.isEmpty())
        return false;
    value = Trimmed(line.mid(equals + 1));
    return true;
}

// One line of the file: its text and the bytes that ended it ("\r\n",
// "\n", "\r", or nothing for a last line without an end).
struct Line {
    QByteArray text;
    QByteArray eol;
};

// The file's lines, split the way the platform's profile reader splits them:
// at CR LF, at LF and at a CR alone. Each line keeps its own end, so lines
// written back are the same bytes.
QList<Line> SplitLines(const QByteArray& content)
{
    QList<Line> lines;
    qsizetype begin = 0;
    const qsizetype size = content.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = content[i];
        if (c != '\n' && c != '\r')
            continue;
        const qsizetype eolSize = (c == '\r' && i + 1 < size && content[i + 1] == '\n') ? 2 : 1;
        lines.append({content.mid(begin, i - begin), content.mid(i, eolSize)});
        i += eolSize - 1;
        begin = i + 1;
    }
    if (begin < size)
        lines.append({content.mid(begin), QByteArray()});
    return lines;
}

QList<Line> ReadLines(const QString& path, bool* exists = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (exists)
            *exists = false;
        return {};
    }
    if (exists)
        *exists = true;
    return SplitLines(file.readAll());
}

// The file's own line end: that of its first line; LF for a new file or one
// without any line end.
QByteArray FileEol(const QList<Line>& lines)
{
    for (const Line& line : lines) {
        if (!line.eol.isEmpty())
            return line.eol;
    }
    return QByteArrayLiteral("\n");
}

// The end a line gains at `at`: that of the line before it, else the file's.
// Taking the neighbour's end keeps a file of mixed ends readable the same way:
// a CR alone never comes to stand before a line that starts with LF (the two
// would read as one CR LF and the line after would be lost), since such a
// pair would already have been one CR LF when the file was read.
QByteArray EolAt(const QList<Line>& lines, qsizetype at, const QByteArray& fileEol)
{
    if (at > 0 && at - 1 < lines.size() && !lines[at - 1].eol.isEmpty())
        return lines[at - 1].eol;
    return fileEol;
}

// Sets section/key=value in the lines by the writing rules above.
void SetKey(QList<Line>& lines, const QByteArray& eol, const char* section, const char* key, const char* value)
{
    // One line per value: a line break in it would start a new key.
    QByteArray text(value ? value : "");
    text.replace('\r', ' ').replace('\n', ' ');
    const QByteArray keyText = Trimmed(QByteArray(key)) + '=' + text;

    qsizetype sectionAt = -1;
    qsizetype lastInSection = -1; // last non-blank line of the section
    qsizetype keyAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i].text;
        if (IsSection(line)) {
            if (sectionAt >= 0)
                break; // the section ended
            if (SameName(SectionName(line), section)) {
                sectionAt = i;
                lastInSection = i;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        if (!Trimmed(line).isEmpty())
            lastInSection = i;
        QByteArray name;
        QByteArray old;
        if (KeyLine(line, name, old) && SameName(name, key)) {
            keyAt = i;
            break;
        }
    }

    // Whatever comes after a last line without an end starts on a line of its own.
    if (!lines.isEmpty() && lines.last().eol.isEmpty())
        lines.last().eol = EolAt(lines, lines.size() - 1, eol);
    if (keyAt >= 0) {
        lines[keyAt].text = keyText; // the line keeps its own end
    } else if (sectionAt >= 0) {
        lines.insert(lastInSection + 1, {keyText, EolAt(lines, lastInSection + 1, eol)});
    } else {
        lines.append({'[' + Trimmed(QByteArray(section)) + ']', EolAt(lines, lines.size(), eol)});
        lines.append({keyText, EolAt(lines, lines.size(), eol)});
    }
}

} // namespace

std::size_t ReadString(const char* section, const char* key, const char* fallback, char* out,
                       std::size_t size, const QString& path)
{
    const QList<Line> lines = ReadLines(path);
    bool inSection = false;
    for (const Line& entry : lines) {
        const QByteArray& line = entry.text;
        if (IsSection(line)) {
            inSection = SameName(SectionName(line), section);
            continue;
        }
        QByteArray name;
        QByteArray value;
        if (inSection && KeyLine(line, name, value) && SameName(name, key)) {
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            return Text::SafeCopy(out, size, value.constData());
        }
    }
    return Text::SafeCopy(out, size, fallback);
}

bool WriteString(const char* section, const char* key, const char* value, const QString& path)
{
    const Entry entry{section, key, value};
    return WriteStrings(&entry, 1, path);
}

bool WriteStrings(const Entry* entries, std::size_t count, const QString& path)
{
    bool exists = false;
    QList<Line> lines = ReadLines(path, &exists);
    // A file that is there but cannot be read must not be replaced by one
    // holding these keys alone.
    if (!exists && QFile::exists(path))
        return false;
    // New lines follow the file's own line ends.
    const QByteArray eol = FileEol(lines);
    for (std::size_t i = 0; i < count; ++i)
        SetKey(lines, eol, entries[i].section, entries[i].key, entries[i].value);

    QByteArray content;
    for (const Line& line : lines)
        content += line.text + line.eol;

    // Unbuffered: a buffered write is only tried by commit(), which (Qt 6.4)
    // then renames the temporary file over the old one even when that write
    // failed, so a full disk replaced the settings by an empty file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(content) != content.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace Profile
