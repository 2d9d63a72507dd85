/*
 * Generates a synthetic joke collection as one SQL script: the three table definitions, the
 * keyword rows, then for each joke a blague row and one to three a_pour_mot_cle links. All
 * randomness comes from one seeded Random drawn in a fixed order, so a given count and seed give
 * the same script on every run. Titles are made unique by counting repeats. Creation times advance
 * by random steps whose mean spreads the collection over a fixed span, and texts come from
 * JokeText. Stats, when given, receives the counts of keywords, jokes, links and text bytes.
 */
#include "bench/Synthetic.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Synthetic {

namespace {

// A small generator of our own rather than <random>: the standard
// distributions may differ between library versions, and the collection must
// stay byte-identical everywhere (splitmix64).
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }
    // Each call adds the fixed increment to the state and mixes the sum. The state alone decides
    // the sequence, so two generators with the same seed give the same numbers.
    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; the modulo bias is far below anything a benchmark could see.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // Both bounds are included: Between(315, 435) draws Below(121) and adds 315. Below needs n
    // above 0.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    template <std::size_t N>
    std::string_view Pick(const std::string_view (&list)[N])
    {
        // Uniform over the N entries of the array, N taken from its type.
        return list[Below(static_cast<int>(N))];
    }

private:
    std::uint64_t m_state;
};

// Every word below exists in Windows-1252, the code page of the data file.
// Tables laid out by hand, several values a line.
// clang-format off
const std::string_view kKeywords[kKeywordCount] = {
    "Animaux", "Toto", "Médecins", "Travail", "Informatique",
    "Devinettes", "Histoires d'école", "Famille", "Sport", "Monsieur et Madame",
    "Restaurant", "Absurde", "Voyages", "Gendarmes", "Vacances",
    "Argent", "Mariage", "Voisins", "Campagne", "Musique",
};

// Subjects start with a plain ASCII letter so that capitalising a sentence is
// a matter of one byte.
const std::string_view kSubjects[] = {
    "le plombier", "la girafe", "Toto", "le docteur", "la maîtresse", "un chasseur",
    "le patron", "ma belle-mère", "un informaticien", "le curé", "la boulangère",
    "un escargot", "le facteur", "un pingouin", "le gendarme", "une vache",
    "le dentiste", "la voisine", "un touriste", "le garçon de café", "une tortue",
    "le maire", "un perroquet", "la concierge", "le stagiaire", "un fantôme",
    "le percepteur", "une grand-mère", "le boucher", "un kangourou",
};

// Thirty subjects times thirty title ends give the 900 plain titles CollectionSql draws from
// before numbering repeats.
const std::string_view kTitleEnds[] = {
    "chez le psy", "au restaurant", "à la plage", "et la girafe", "au bureau",
    "en vacances", "contre l'ordinateur", "fait ses courses", "à l'école",
    "et le percepteur", "chez le dentiste", "au marché", "dans l'ascenseur",
    "à la banque", "et la belle-mère", "au commissariat", "en panne", "à la montagne",
    "au cinéma", "et le facteur", "au zoo", "chez le coiffeur", "à la gare",
    "au musée", "prend le train", "à l'hôpital", "et le curé", "au stade",
    "à la mairie", "au camping",
};

const std::string_view kActions[] = {
    "entre dans un bar", "consulte un psychiatre", "rentre à la maison",
    "demande une augmentation", "traverse la rue", "commande un café",
    "arrive en retard", "cherche ses lunettes", "achète un billet de loterie",
    "frappe à la porte", "monte dans l'autobus", "ouvre une boulangerie",
    "s'inscrit au club de tennis", "téléphone au service après-vente",
    "part en vacances", "découvre un trésor dans le jardin",
};

const std::string_view kMoments[] = {
    "un lundi matin", "à minuit", "le jour de Noël", "en plein mois d'août",
    "juste avant l'heure du déjeuner", "un soir de pluie", "le premier avril",
    "pendant la grève des trains", "au retour des vacances", "un dimanche",
};

const std::string_view kCallers[] = {
    "Docteur", "Monsieur", "Madame", "Chéri", "Papa", "Maman", "Patron",
    "Dis donc", "Excusez-moi", "Mon brave", "Maîtresse", "Oh là là", "Chef",
};

const std::string_view kQuestions[] = {
    "qu'est-ce qui vous amène", "pourquoi tu fais cette tête", "vous avez vu l'heure",
    "c'est encore loin, la mer", "tu as rangé ta chambre", "combien ça coûte",
    "vous n'auriez pas vu mon chat", "on peut payer en chocolat", "c'est grave",
    "qui a mangé le gâteau", "vous êtes sûr de votre coup", "ça se soigne",
    "il reste de la place au fond", "c'est pour une réclamation",
    "vous avez essayé de le rallumer", "on se connaît, non",
};

const std::string_view kAnswers[] = {
    "Je n'en sais rien, je suis nouveau ici",
    "Ça dépend de la météo",
    "Depuis que ma belle-mère est arrivée, tout va de travers",
    "C'est la faute à l'ordinateur",
    "Il faut demander à la boulangère",
    "J'ai essayé, mais la girafe n'a pas voulu",
    "Pas avant le déjeuner, c'est écrit dans le règlement",
    "Trois fois par jour, et le dimanche aussi",
    "Avec des pommes de terre, c'est meilleur",
    "Je croyais que c'était une devinette",
    "C'est exactement ce que m'a dit le facteur",
    "Personne ne m'avait prévenu qu'il fallait un ticket",
    "Heureusement que j'avais pris mon parapluie",
    "Je préfère ne pas répondre en présence de mon avocat",
    "Pour ça, il faudrait d'abord retrouver la clé",
    "On m'a dit que c'était gratuit le mercredi",
};

const std::string_view kExclamations[] = {
    "Ça alors", "Mais c'est génial", "Il fallait y penser", "Quelle drôle d'idée",
    "Je le savais", "Vous êtes incroyable", "C'est bien ma chance",
    "On n'arrête pas le progrès", "Et voilà le travail", "Pas possible",
};

const std::string_view kNarratives[] = {
    "réfléchit un long moment.", "repart sans rien dire.", "revient trois heures plus tard.",
    "se gratte la tête.", "sort un carnet de sa poche.", "éclate de rire.",
    "regarde sa montre avec inquiétude.", "hausse les épaules.",
    "frappe de nouveau à la porte le lendemain.", "se tourne vers la fenêtre.",
};
// clang-format on

// Appends text inside an SQL string literal: a quote is doubled.
void AppendQuoted(std::string& out, std::string_view text)
{
    // SQL doubles a quote inside a literal, so l'école is written l''école.
    for (const char c : text) {
        if (c == '\'')
            out += '\'';
        out += c;
    }
}

void AppendCapitalised(std::string& out, std::string_view text)
{
    if (text.empty())
        return;
    // Only an ASCII a..z first byte is raised: "le plombier" becomes "Le plombier", while "Toto"
    // stays as it is.
    const char first = text.front();
    out += (first >= 'a' && first <= 'z') ? static_cast<char>(first - 'a' + 'A') : first;
    out.append(text.substr(1));
}

// A joke of at least `target` bytes: an opening line, then dialogue and
// narration until the length is reached (the last line overshoots by about 25
// bytes on average, which the caller's targets allow for).
std::string JokeText(Random& random, int target)
{
    std::string text;
    const std::string_view subject = random.Pick(kSubjects);
    AppendCapitalised(text, subject);
    text += ' ';
    text += random.Pick(kActions);
    text += ' ';
    text += random.Pick(kMoments);
    text += '.';
    // The length is checked before each added line, so the opening line alone may already meet a
    // small target. Each pass adds one line after a line break.
    while (static_cast<int>(text.size()) < target) {
        text += '\n';
        // Five equal cases: questions take two of them, so about 40% of lines are questions and
        // 20% each are answers, exclamations and narration.
        switch (random.Below(5)) {
        case 0:
        case 1:
            text += "— ";
            text += random.Pick(kCallers);
            text += ", ";
            text += random.Pick(kQuestions);
            text += " ?";
            break;
        case 2:
            text += "— ";
            text += random.Pick(kAnswers);
            text += '.';
            break;
        case 3:
            text += "— ";
            text += random.Pick(kExclamations);
            text += " !";
            break;
        default:
            // Narration names the opening subject half the time, else any subject.
            AppendCapitalised(text, random.Below(2) ? subject : random.Pick(kSubjects));
            text += ' ';
            text += random.Pick(kNarratives);
            break;
        }
    }
    return text;
}

// "YYYY-MM-DD HH:MM:SS" of a count of seconds since 1970-01-01 (UTC), by the
// usual days-to-civil conversion.
void AppendDateTime(std::string& out, long long seconds)
{
    // Seconds split into whole days and the second of the day: 90061 gives days 1 and rest 3661,
    // printed as 01:01:01.
    long long days = seconds / 86400;
    const long long rest = seconds % 86400;
    // The shifted day count is cut into 400-year eras of 146097 days. Within an era the year, the
    // day of a March-based year and the month follow, and a month <= 2 belongs to the next
    // calendar year.
    days += 719468;
    const long long era = days / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char buffer[64]; // room for any year the types allow, not just four digits
    std::snprintf(buffer, sizeof buffer, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", year, month,
                  day, rest / 3600, rest / 60 % 60, rest % 60);
    out += buffer;
}

} // namespace

QList<QByteArray> KeywordNames()
{
    QList<QByteArray> names;
    // Names come in table order, so names[k] is keyword id k + 1 in the script.
    for (const std::string_view name : kKeywords)
        names.append(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    return names;
}

QByteArray CollectionSql(int jokeCount, Stats* stats, unsigned long long seed)
{
    Random random(seed);
    Stats counted;
    std::string sql;
    // Reserving ahead only spares reallocations; a zero or negative count reserves nothing.
    if (jokeCount > 0)
        sql.reserve(static_cast<std::size_t>(jokeCount) * 560 + 4096);

    sql += "CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT NOT NULL UNIQUE, "
           "texte TEXT NOT NULL, prefere TEXT NOT NULL DEFAULT 'non', creation TEXT NOT NULL);\n"
           "CREATE TABLE mot_cle (idMotCle INTEGER PRIMARY KEY, nom TEXT NOT NULL UNIQUE);\n"
           "CREATE TABLE a_pour_mot_cle (idBlague INTEGER NOT NULL, idMotCle INTEGER NOT NULL, "
           "PRIMARY KEY (idBlague, idMotCle));\n\n"
           "-- Collection synthétique pour les mesures.\n";
    for (int k = 0; k < kKeywordCount; ++k) {
        // Keyword ids run 1..kKeywordCount in array order, matching the ids the links draw below.
        sql += "INSERT INTO mot_cle VALUES (" + std::to_string(k + 1) + ", '";
        AppendQuoted(sql, kKeywords[k]);
        sql += "');\n";
    }
    counted.keywords = kKeywordCount;
    sql += '\n';

    // Creation dates rise from 2005-01-01 to about the end of 2024, spread
    // evenly on average whatever the count, at irregular steps.
    const long long first = 1104537600;        // 2005-01-01 00:00:00 UTC
    const long long span = 1735603200 - first; // to 2024-12-31
    // With no jokes the division is skipped. meanStep is the span shared out per joke.
    const long long meanStep = jokeCount > 0 ? span / jokeCount : span;
    // The first creation time falls at a random second of the first day.
    long long when = first + random.Below(86400);

    // Titles come from a few hundred combinations; a combination met again
    // gets its rank after it, which keeps every title unique.
    std::unordered_map<std::string, int> titleUses;
    for (int id = 1; id <= jokeCount; ++id) {
        std::string title;
        AppendCapitalised(title, random.Pick(kSubjects));
        title += ' ';
        title += random.Pick(kTitleEnds);
        // The second "Toto au zoo" becomes "Toto au zoo (2)". No title end holds a parenthesis, so
        // a numbered title never equals a plain one.
        const int use = ++titleUses[title];
        if (use > 1)
            title += " (" + std::to_string(use) + ")";

        // Targets of 315..435 average 375 bytes; with the last line's overshoot a text comes to
        // about 400.
        const std::string text = JokeText(random, random.Between(315, 435));
        // textBytes counts the text before quoting doubles its quotes.
        counted.textBytes += static_cast<long long>(text.size());

        const std::string idText = std::to_string(id);
        // The joke's id is its idBlague and the first column of each of its link rows.
        sql += "INSERT INTO blague VALUES (" + idText + ", '";
        AppendQuoted(sql, title);
        sql += "', '";
        AppendQuoted(sql, text);
        sql += "', 'non', '";
        AppendDateTime(sql, when);
        sql += "');\n";
        // With m = meanStep, the step runs from 1 + m/5 to 1 + 9m/5 and averages about m + 1. For
        // m = 1000 the steps are 201..1801, so times always rise.
        when += 1 + meanStep / 5 + static_cast<long long>(random.Next() % static_cast<std::uint64_t>(meanStep / 5 * 8 + 1));

        // One to three distinct keywords.
        const int linkCount = random.Between(1, 3);
        int chosen[3] = {0, 0, 0};
        for (int l = 0; l < linkCount; ++l) {
            int keyword;
            bool taken;
            // The draw repeats until the keyword differs from those already chosen for this joke,
            // so the primary key (idBlague, idMotCle) never repeats.
            do {
                keyword = random.Between(1, kKeywordCount);
                taken = false;
                for (int p = 0; p < l; ++p)
                    taken = taken || chosen[p] == keyword;
            } while (taken);
            chosen[l] = keyword;
            sql += "INSERT INTO a_pour_mot_cle VALUES (" + idText + ", " + std::to_string(keyword) + ");\n";
        }
        counted.links += linkCount;
        sql += '\n';
    }
    // A zero or negative count produces the schema and keywords only, and reports 0 jokes.
    counted.jokes = jokeCount > 0 ? jokeCount : 0;
    if (stats)
        *stats = counted;
    return QByteArray(sql.data(), static_cast<qsizetype>(sql.size()));
}

} // namespace Synthetic
