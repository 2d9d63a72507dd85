/*
 * Helpers for the store tests. MemoryStore keeps each reported message in a list and runs SQL on
 * its connection. Collection gathers jokes and turns them into SQL for three tables, which Install
 * packs with the build's data key into the data file of a temporary directory. DataFileImage and
 * LengthHeader build raw data-file bytes. SqlSpy records each statement a connection runs while it
 * lives, and DatabaseFingerprint sums up a database's schema and rows as text.
 */
#include "tests/store/StoreFixtures.h"

#include "BuildConfig.h"
#include "base/Text.h"
#include "store/Packer.h"

#include <QtGlobal>
#include <sqlite3.h>

void MemoryStore::ReportMessage(const StoreMessage& message)
{
    // Caption and text arrive as Windows-1252 and are stored as QString, so tests compare them
    // with ordinary strings.
    messages.push_back({Text::FromCp1252(message.caption), Text::FromCp1252(message.text), message.icon});
}

int MemoryStore::Count(const QString& caption) const
{
    return CountCaption(messages, caption);
}

QStringList MemoryStore::Captions() const
{
    return CaptionsOf(messages);
}

bool MemoryStore::Run(const char* sql)
{
    char* error = nullptr;
    // On failure SQLite fills `error` with a message; the warning prints "?" when there is none.
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK)
        qWarning("fixture SQL failed: %s", error ? error : "?");
    // sqlite3_free accepts a null pointer, so this runs on success too.
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

// Returns the first column of the first row as text; returns an empty array when preparing fails,
// no row comes back or the value is NULL.
QByteArray MemoryStore::Scalar(const char* sql)
{
    QByteArray value;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text ? QByteArray(text) : QByteArray();
    }
    // sqlite3_finalize does nothing on a null statement, so this is reached on every path.
    sqlite3_finalize(statement);
    return value;
}

QByteArray DataFileImage(const std::vector<QByteArray>& records)
{
    return Packer::Encode(records, QByteArray(QL_DATA_KEY));
}

QByteArray LengthHeader(quint32 length)
{
    // Four bytes, least significant first: 0x01020304 gives 04 03 02 01.
    QByteArray header(4, '\0');
    for (int i = 0; i < 4; ++i)
        header[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return header;
}

Collection& Collection::Add(int id, const QString& title, const QString& text, const QStringList& keywords,
                            const QString& prefere)
{
    FixtureJoke joke{id, title, text, prefere, keywords};
    jokes.push_back(joke);
    // Returning *this lets calls be chained.
    return *this;
}

Collection& Collection::AddMany(int firstId, int count, const QString& prefix, const QString& word,
                                const QStringList& keywords)
{
    // Ids run from firstId to firstId+count-1, and the titles carry a three-digit index: i = 7
    // gives "prefix 007". A count of 0 or less adds nothing.
    for (int i = 0; i < count; ++i)
        Add(firstId + i, QStringLiteral("%1 %2").arg(prefix).arg(i, 3, 10, QLatin1Char('0')),
            QStringLiteral("Une histoire avec %1 numéro %2.").arg(word).arg(i), keywords);
    return *this;
}

QByteArray Collection::Sql() const
{
    // SQL doubles a quote inside a literal: l'ami becomes 'l''ami'.
    auto quoted = [](QString text) { return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\''); };
    QString sql = QStringLiteral(
        "CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT, texte TEXT, prefere TEXT, creation TEXT);\n"
        "CREATE TABLE mot_cle (idMotCle INTEGER PRIMARY KEY, nom TEXT);\n"
        "CREATE TABLE a_pour_mot_cle (idBlague INTEGER, idMotCle INTEGER);\n");
    // Each keyword is kept once, in the order first seen; its id is its index plus 1.
    QStringList keywords;
    for (const FixtureJoke& joke : jokes)
        for (const QString& keyword : joke.keywords)
            if (!keywords.contains(keyword))
                keywords << keyword;
    for (int i = 0; i < keywords.size(); ++i)
        sql += QStringLiteral("INSERT INTO mot_cle VALUES (%1, %2);\n").arg(i + 1).arg(quoted(keywords[i]));
    for (const FixtureJoke& joke : jokes) {
        // Passing all four texts to a single arg() call keeps a '%' inside one text from being
        // taken as a placeholder by a later call.
        sql += QStringLiteral("INSERT INTO blague VALUES (%1, %2, %3, %4, %5);\n")
                   .arg(joke.id)
                   .arg(quoted(joke.title), quoted(joke.text), quoted(joke.prefere), quoted(joke.creation));
        for (const QString& keyword : joke.keywords)
            sql += QStringLiteral("INSERT INTO a_pour_mot_cle VALUES (%1, %2);\n")
                       .arg(joke.id)
                       .arg(keywords.indexOf(keyword) + 1);
    }
    return sql.toUtf8();
}

void Collection::Install(const TempWorkDir& dir) const
{
    QByteArray image;
    Packer::Error error;
    // A fixture that fails to pack stops the whole test run with the failing line and the message.
    if (!Packer::Pack(Sql(), QByteArray(QL_DATA_KEY), image, error))
        qFatal("fixture collection does not pack: line %d: %s", error.line, qPrintable(error.message));
    dir.Write(QStringLiteral("QuolibracLite.qlb"), image);
}

namespace {
int TraceStatement(unsigned, void* context, void* statement, void*)
{
    auto* spy = static_cast<QByteArrayList*>(context);
    // The expanded SQL has the bound values written into it; a null result from a failed expansion
    // is recorded as an empty entry.
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    spy->append(QByteArray(sql ? sql : ""));
    sqlite3_free(sql);
    return 0;
}
} // namespace

SqlSpy::SqlSpy(sqlite3* db)
    : m_db(db)
{
    if (m_db)
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, TraceStatement, &statements);
}

SqlSpy::~SqlSpy()
{
    if (m_db)
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

// One line per query, with "(failed)" where a query cannot run, so two databases match only if
// their schema and rows all match.
QByteArray DatabaseFingerprint(sqlite3* db)
{
    QByteArray print;
    const char* queries[] = {
        "SELECT group_concat(type || name || sql, '|') FROM sqlite_master",
        "SELECT group_concat(idBlague || titre || texte || prefere || creation, '|') FROM blague",
        "SELECT group_concat(idMotCle || nom, '|') FROM mot_cle",
        "SELECT group_concat(idBlague || '-' || idMotCle, '|') FROM a_pour_mot_cle",
    };
    for (const char* query : queries) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            print += QByteArray(text ? text : "") + '\n';
        } else {
            print += QByteArray("(failed)\n");
        }
        sqlite3_finalize(statement);
    }
    return print;
}
