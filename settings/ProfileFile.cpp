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

// The file's lines without their '\n' (a '\r' before it stays in the line,
// so lines written back are the same bytes).
QList<QByteArray> ReadLines(const QString& path, bool* exists = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (exists)
            *exists = false;
        return {};
    }
    if (exists)
        *exists = true;
    const QByteArray content = file.readAll();
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the text after the final newline
    return lines;
}

} // namespace

std::size_t ReadString(const char* section, const char* key, const char* fallback, char* out,
                       std::size_t size, const QString& path)
{
    const QList<QByteArray> lines = ReadLines(path);
    bool inSection = false;
    for (const QByteArray& line : lines) {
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
    bool exists = false;
    QList<QByteArray> lines = ReadLines(path, &exists);
    // A file that is there but cannot be read must not be replaced by one
    // holding this key alone.
    if (!exists && QFile::exists(path))
        return false;
    // New lines follow the file's own line ends.
    const bool crlf = !lines.isEmpty() && lines.first().endsWith('\r');
    const QByteArray eol = crlf ? QByteArray("\r") : QByteArray();

    // One line per value: a line break in it would start a new key.
    QByteArray text(value ? value : "");
    text.replace('\r', ' ').replace('\n', ' ');
    const QByteArray keyLine = Trimmed(QByteArray(key)) + '=' + text + eol;

    qsizetype sectionAt = -1;
    qsizetype lastInSection = -1; // last non-blank line of the section
    qsizetype keyAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (IsSection(lines[i])) {
            if (sectionAt >= 0)
                break; // the section ended
            if (SameName(SectionName(lines[i]), section)) {
                sectionAt = i;
                lastInSection = i;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        if (!Trimmed(lines[i]).isEmpty())
            lastInSection = i;
        QByteArray name;
        QByteArray old;
        if (KeyLine(lines[i], name, old) && SameName(name, key)) {
            keyAt = i;
            break;
        }
    }

    if (keyAt >= 0) {
        lines[keyAt] = keyLine;
    } else if (sectionAt >= 0) {
        lines.insert(lastInSection + 1, keyLine);
    } else {
        lines.append('[' + Trimmed(QByteArray(section)) + ']' + eol);
        lines.append(keyLine);
    }

    QByteArray content;
    for (const QByteArray& line : lines)
        content += line + '\n';

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace Profile
