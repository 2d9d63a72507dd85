// A joke store in memory for the search tests: jokes inserted with their
// bytes bound as parameters, so that any Windows-1252 text goes in as it is.
#pragma once

#include "tests/store/StoreFixtures.h"

#include <QByteArray>
#include <sqlite3.h>

class SearchStore : public MemoryStore {
public:
    SearchStore()
    {
        OpenDatabase();
        Run("CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT NOT NULL UNIQUE, texte TEXT NOT NULL, "
            "prefere TEXT NOT NULL DEFAULT 'non', creation TEXT NOT NULL DEFAULT '2007-01-01')");
    }
    // Adds one joke; false when the engine refuses it.
    bool Insert(long long id, const QByteArray& title, const QByteArray& text)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, "INSERT INTO blague (idBlague, titre, texte) VALUES (?1, ?2, ?3)", -1,
                               &statement, nullptr)
            != SQLITE_OK)
            return false;
        sqlite3_bind_int64(statement, 1, id);
        sqlite3_bind_text(statement, 2, title.constData(), int(title.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 3, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(statement);
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE;
    }
};
