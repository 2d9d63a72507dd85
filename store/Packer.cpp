/*
 * Turns UTF-8 SQL source into the enciphered record image and reads such an image back. Pack runs
 * four steps in order, ToCodePage, SplitStatements, GroupRecords and Encode, each feeding the next
 * and stopping at the first one that fills Error. Statement ends come from sqlite3_complete, so a
 * semicolon inside a string or a comment does not cut, and a blank or comment-only piece stays
 * with the statement after it. Unpack undoes only Encode and returns the code-page records as they
 * were grouped.
 */
#include "store/Packer.h"

#include "base/Rc4.h"
#include "base/Text.h"

#include <sqlite3.h>

namespace Packer {

namespace {
int LineAt(const QByteArray& text, qsizetype offset)
{
    return 1 + static_cast<int>(text.left(offset).count('\n'));
}

// True when the text holds nothing but blanks, comments and empty statements.
bool OnlyBlanksAndComments(const QByteArray& text)
{
    // sqlite3_complete answers true for text that ends a statement; a lone ";"
    // appended to blanks and comments makes an empty, complete statement.
    QByteArray probe = text;
    probe.append(";");
    if (!sqlite3_complete(probe.constData()))
        return false;
    // Anything but blanks and comments would make the probe a real statement;
    // check that removing comments leaves only blanks.
    qsizetype i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == ';') {
            ++i;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const qsizetype end = text.indexOf("*/", i + 2);
            // An unterminated block comment uses up the rest of the text.
            i = end < 0 ? text.size() : end + 2;
        } else {
            return false;
        }
    }
    return true;
}
} // namespace

// On failure Error holds a 1-based line and a message, and out may already hold part of the
// conversion.
bool ToCodePage(const QByteArray& utf8, QByteArray& out, Error& error)
{
    const QString text = QString::fromUtf8(utf8);
    // QString::fromUtf8 turns malformed bytes into U+FFFD, so a replacement character the source
    // never spelled out marks bad input; a source that also holds a literal U+FFFD skips this
    // check.
    if (text.contains(QChar::ReplacementCharacter) && !utf8.contains("\xEF\xBF\xBD")) { // raw bytes: U+FFFD in UTF-8
        const qsizetype index = text.indexOf(QChar::ReplacementCharacter);
        // The line is 1 plus the newlines before the first replacement, so a bad byte on the third
        // line reports 3.
        error.line = 1 + static_cast<int>(text.left(index).count(QLatin1Char('\n')));
        error.message = QStringLiteral("invalid UTF-8");
        return false;
    }
    qsizetype bad = -1;
    if (!Text::ToCp1252Strict(text, out, &bad)) {
        error.line = 1 + static_cast<int>(text.left(bad).count(QLatin1Char('\n')));
        // A character outside the BMP takes two QChars, so the pair is joined to give its full
        // code point.
        const char32_t code = text.at(bad).isHighSurrogate() && bad + 1 < text.size()
            ? QChar::surrogateToUcs4(text.at(bad), text.at(bad + 1))
            : text.at(bad).unicode();
        // Upper-case hex padded to at least four digits: 0x3B1 gives "U+03B1", and 0x1F600 stays
        // "U+1F600".
        error.message = QStringLiteral("character U+%1 has no Windows-1252 form")
                            .arg(QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        return false;
    }
    return true;
}

bool SplitStatements(const QByteArray& sql, std::vector<QByteArray>& statements, Error& error)
{
    statements.clear();
    qsizetype start = 0;
    qsizetype from = 0;
    while (from < sql.size()) {
        const qsizetype semicolon = sql.indexOf(';', from);
        if (semicolon < 0)
            break;
        // The candidate always runs from the end of the last kept statement, so text skipped
        // earlier by a failed or empty candidate stays part of it.
        const QByteArray candidate = sql.mid(start, semicolon + 1 - start);
        from = semicolon + 1;
        // A ';' inside a string or a comment does not end the statement.
        if (!sqlite3_complete(candidate.constData()))
            continue;
        // Example: in "SELECT 1; ;SELECT 2;" the lone " ;" is not kept and start does not move, so
        // the next statement comes out as " ;SELECT 2;".
        if (OnlyBlanksAndComments(candidate.left(candidate.size() - 1))) {
            // An empty statement: keep it with the next one.
            continue;
        }
        statements.push_back(candidate);
        start = from;
    }
    // The rest holds whatever follows the last kept statement. It is dropped when it holds only
    // blanks and comments.
    const QByteArray rest = sql.mid(start);
    if (!OnlyBlanksAndComments(rest)) {
        qsizetype first = 0;
        while (first < rest.size() && QChar::isSpace(static_cast<uchar>(rest[first])))
            ++first;
        // The error points at the first non-blank byte of the rest, not at where the rest begins.
        error.line = LineAt(sql, start + first);
        error.message = QStringLiteral("unfinished statement at the end of the source");
        return false;
    }
    return true;
}

// Greedy packing in order: 4, 5 and 3 byte statements with maxRecord 10 give records of 9 and 3
// bytes. A record is never empty, and no statements give no records.
bool GroupRecords(const std::vector<QByteArray>& statements, std::vector<QByteArray>& records,
                  Error& error, int maxRecord)
{
    records.clear();
    QByteArray current;
    int line = 1;
    for (const QByteArray& statement : statements) {
        if (statement.size() > maxRecord) {
            // Name the line where the statement's text begins.
            qsizetype lead = 0;
            while (lead < statement.size() && (statement[lead] == ' ' || statement[lead] == '\n' || statement[lead] == '\r' || statement[lead] == '\t'))
                ++lead;
            error.line = line + static_cast<int>(statement.left(lead).count('\n'));
            error.message = QStringLiteral("statement of %1 bytes does not fit a record of %2 bytes")
                                .arg(statement.size())
                                .arg(maxRecord);
            return false;
        }
        // current is empty only before the first statement, and each statement already fits
        // maxRecord, so this never pushes an empty record.
        if (current.size() + statement.size() > maxRecord) {
            records.push_back(current);
            current.clear();
        }
        current.append(statement);
        // line follows the source because the statements join back into it, so the next statement
        // starts on this line.
        line += static_cast<int>(statement.count('\n'));
    }
    if (!current.isEmpty())
        records.push_back(current);
    return true;
}

QByteArray Encode(const std::vector<QByteArray>& records, const QByteArray& key)
{
    QByteArray image;
    for (const QByteArray& record : records) {
        const quint32 n = static_cast<quint32>(record.size());
        // Little-endian length: a 300-byte record gets the header 2C 01 00 00.
        const char length[4] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                                static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
        image.append(length, 4);
        QByteArray body = record;
        // Each record is enciphered on its own copy with a fresh call, so every record starts at
        // the start of the keystream, and Unpack can do the same.
        Rc4Crypt(body.data(), static_cast<int>(body.size()), key.constData());
        image.append(body);
    }
    return image;
}

bool Pack(const QByteArray& utf8Source, const QByteArray& key, QByteArray& image, Error& error,
          int maxRecord)
{
    QByteArray sql;
    std::vector<QByteArray> statements;
    std::vector<QByteArray> records;
    // The || chain stops at the first failed step, which leaves its Error in place; image is left
    // untouched on failure.
    if (!ToCodePage(utf8Source, sql, error) || !SplitStatements(sql, statements, error)
        || !GroupRecords(statements, records, error, maxRecord))
        return false;
    image = Encode(records, key);
    return true;
}

// An empty image gives true and no records. On false, the records read before the bad header or
// body stay in records.
bool Unpack(const QByteArray& image, const QByteArray& key, std::vector<QByteArray>& records)
{
    records.clear();
    qsizetype at = 0;
    while (at < image.size()) {
        if (image.size() - at < 4)
            return false;
        const auto* p = reinterpret_cast<const unsigned char*>(image.constData() + at);
        const quint32 n = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
        at += 4;
        // A length larger than the bytes left means a cut or malformed image, caught before mid
        // could return a short body.
        if (n > static_cast<quint32>(image.size() - at))
            return false;
        QByteArray body = image.mid(at, n);
        Rc4Crypt(body.data(), static_cast<int>(body.size()), key.constData());
        records.push_back(body);
        at += n;
    }
    return true;
}

} // namespace Packer
