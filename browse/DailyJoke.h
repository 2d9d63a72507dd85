// The joke of the day: one joke per calendar day, the same for everyone who
// has the same collection, computed from the date and the collection alone
// (nothing is stored).
//
// The collection's jokes, in id order, are shuffled once by a fixed
// permutation drawn from the collection's key; day d shows the joke at place
// d modulo the count. A joke therefore comes back exactly every `count` days:
// never within 365 days when the collection holds more than 365 jokes, and in
// a steady cycle through all of them when it holds fewer.
#pragma once

#include <QDate>
#include <QtGlobal>

#include <vector>

class CJokeStore;

namespace Browse {

// What tells one collection from another: its joke count and the date of its
// latest joke (as the database status line shows them).
quint64 CollectionKey(int count, const char* lastUpdate);

// The shuffled order of ranks 0..count-1 for a collection key.
std::vector<int> DailyOrder(int count, quint64 key);

// The rank (0 for the first joke in id order) of the joke of `date`, or -1
// when the collection is empty or the date invalid.
int DailyJokeRank(const QDate& date, int count, quint64 key);

// Finds the title of the joke of `date` in the store's collection: reads the
// count and the latest date, then the title, into store.m_szPickedTitle.
// Answers false (the title empty) when there is no joke to show.
bool PickDailyJoke(CJokeStore& store, const QDate& date);

// Whether the window opens on the joke of `today`: the user asked for it at
// start (`askedAtStart` is "1") and it was not shown yet that day
// (`lastShown` is the date it was last shown, yyyy-mm-dd, as the settings
// keep it).
bool DailyJokeDueAtStart(const char* askedAtStart, const char* lastShown, const QDate& today);

} // namespace Browse
