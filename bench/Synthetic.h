// Synthetic joke collections for the benchmarks.
//
// The shipped collection is far too small to measure anything, so the
// benchmarks build their own: readable SQL in the collection's schema (the same
// CREATE TABLE lines as data/jokes.sql), ready for the packer. The text is
// French-looking, about 400 bytes a joke, with unique titles, creation dates
// rising from 2005 to the end of 2024 (give or take a few days), twenty
// keywords and one to three keyword links a joke. The same count and seed
// always give the same bytes, so figures taken on different days compare the
// same work.
#pragma once

#include <QByteArray>
#include <QList>

namespace Synthetic {

constexpr int kKeywordCount = 20;
constexpr unsigned long long kDefaultSeed = 20050124;

// What a generated collection holds, for checks after loading it.
struct Stats {
    int jokes = 0;
    int keywords = 0;
    int links = 0;           // rows of a_pour_mot_cle
    long long textBytes = 0; // UTF-8 bytes of all texte values, unescaped
};

// The UTF-8 SQL of a collection of `jokeCount` jokes (ids 1..jokeCount): the
// three tables, the keywords, then each joke followed by its keyword links.
QByteArray CollectionSql(int jokeCount, Stats* stats = nullptr,
                         unsigned long long seed = kDefaultSeed);

// The keyword names in id order (id = index + 1), UTF-8, as stored.
QList<QByteArray> KeywordNames();

} // namespace Synthetic
