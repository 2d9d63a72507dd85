// Fixtures of the store's tests: a store in memory, data-file images, small
// joke collections packed into a data file, and looks at the database.
#pragma once

#include "store/JokeStore.h"
#include "tests/base/TestBase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The messages a store reported, as the tests read them.
struct RecordedMessage {
    QString caption;
    QString text;
    MessageIcon icon;
};

// A joke store without window: rows of the list requests go to vectors, and
// the messages it reports are recorded.
class MemoryStore : public CJokeStore {
public:
    std::vector<QByteArray> results;
    std::vector<QByteArray> keywords;
    std::vector<RecordedMessage> messages;
    int ResultCount() const override { return static_cast<int>(results.size()); }
    void AddResult(const char* title) override { results.emplace_back(title); }
    void AddKeyword(const char* name) override { keywords.emplace_back(name); }
    void ReportMessage(const StoreMessage& message) override;
    int Count(const QString& caption) const;
    QStringList Captions() const;

    // Runs SQL directly (fixture set-up); fails the test on error.
    bool Run(const char* sql);
    // Answers the first column of the first row of a query.
    QByteArray Scalar(const char* sql);
};

// A data-file image made of these records, each enciphered with the build key.
QByteArray DataFileImage(const std::vector<QByteArray>& records);
// The length header of one record.
QByteArray LengthHeader(quint32 length);

// A small joke collection for a test, packed into QuolibracLite.qlb.
struct FixtureJoke {
    int id;
    QString title;
    QString text;
    QString prefere = QStringLiteral("non");
    QStringList keywords;
    QString creation = QStringLiteral("2007-01-01 10:00:00");
};

class Collection {
public:
    std::vector<FixtureJoke> jokes;
    Collection& Add(int id, const QString& title, const QString& text, const QStringList& keywords = {},
                    const QString& prefere = QStringLiteral("non"));
    // `count` jokes "<prefix> NNN" whose text holds `word`, from id `firstId`.
    Collection& AddMany(int firstId, int count, const QString& prefix, const QString& word,
                        const QStringList& keywords = {});
    // The readable SQL (UTF-8) of the collection.
    QByteArray Sql() const;
    // Packs it into QuolibracLite.qlb in the folder.
    void Install(const TempWorkDir& dir) const;
};

struct sqlite3;

// Every statement the database runs, as the engine sees it.
class SqlSpy {
public:
    explicit SqlSpy(sqlite3* db);
    ~SqlSpy();
    SqlSpy(const SqlSpy&) = delete;
    SqlSpy& operator=(const SqlSpy&) = delete;
    QByteArrayList statements;

private:
    sqlite3* m_db;
};

// A fingerprint of the whole database, to tell that nothing changed it.
QByteArray DatabaseFingerprint(sqlite3* db);
