// A small collection for the joke of the day, and the day's title found in it
// without any window: shared by the choice's suite and the window's.
#pragma once

#include "tests/base/TestBase.h"
#include "tests/store/StoreFixtures.h"
#include "base/Text.h"
#include "browse/DailyJoke.h"

#include <QDate>
#include <QString>

inline Collection Six()
{
    Collection c;
    c.Add(1, QStringLiteral("Le chien savant"), QStringLiteral("Un chien qui sait tout."))
        .Add(2, QStringLiteral("Le chat botté"), QStringLiteral("Un chat qui porte tout."))
        .Add(3, QStringLiteral("La poule"), QStringLiteral("Une poule tout en haut."))
        .Add(4, QStringLiteral("Au bureau"), QStringLiteral("Le chef voit tout."))
        .Add(5, QStringLiteral("L'école"), QStringLiteral("Toto sait tout, dit-il."))
        .Add(6, QStringLiteral("Zéro pointé"), QStringLiteral("Tout faux, Toto."));
    return c;
}

inline QString DailyTitle(const Collection& collection, const QDate& date)
{
    TempWorkDir dir;
    collection.Install(dir);
    MemoryStore store;
    store.OpenDatabase();
    store.LoadJokeFile();
    if (!Browse::PickDailyJoke(store, date))
        return QString();
    return Text::FromCp1252(store.m_szPickedTitle);
}
