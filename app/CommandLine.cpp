/*
 * Carries out the command-line options without a window. Parse turns argv into one Request, and
 * Run checks it, opens a CConsoleStore on the joke collection, runs the query the command needs
 * and prints the result. Store texts are single-byte code-page bytes: Text::FromCp1252 turns them
 * into QString, and Encode, served by OutputEncoding and the iconv-based Convert, turns that into
 * the terminal's encoding. Results go to standard output through WriteAll, problems to standard
 * error through PrintError, and Run answers one of the kExit codes.
 */
#include "app/CommandLine.h"

#include "base/Locations.h"
#include "base/Text.h"
#include "browse/DailyJoke.h"
#include "browse/Modes.h"
#include "browse/Queries.h"
#include "browse/TextSearch.h"
#include "browse/TitleOrder.h"
#include "settings/Settings.h"

#include <QDate>
#include <QFile>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <random>
#include <unistd.h>

namespace CommandLine {

namespace {

// Writes all of `bytes` to a descriptor. Answers 0 when done, the error
// number otherwise.
int WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, and a signal may interrupt it (EINTR, retried).
        // The loop moves on by what was taken and writes the rest.
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

// Prints the program's output. A reader that went away (`| head -1`) ends
// the output quietly with success; any other failure (a full disk) is an
// error.
int PrintOutput(const QString& text)
{
    const int error = WriteAll(STDOUT_FILENO, Encode(text));
    if (error == 0 || error == EPIPE)
        return kExitOk;
    PrintError(QStringLiteral("impossible d'écrire la sortie (%1)").arg(QString::fromLocal8Bit(std::strerror(error))));
    return kExitFailure;
}

QString JokeLines(const QByteArray& title, const QByteArray& text)
{
    QString joke = Text::FromCp1252(text);
    // Trailing line ends are dropped so that every joke ends with exactly one blank line: text
    // "a\nb\n\n" under title "T" prints "T\na\nb\n\n".
    while (joke.endsWith(QLatin1Char('\n')))
        joke.chop(1);
    return Text::FromCp1252(title) + QLatin1Char('\n') + joke + QStringLiteral("\n\n");
}

// Takes the titles by value because SortCp1252 reorders them in place before they are converted
// and joined one per line.
QString TitleLines(std::vector<QByteArray> titles)
{
    TitleOrder::SortCp1252(titles);
    QString lines;
    for (const QByteArray& title : titles)
        lines += Text::FromCp1252(title) + QLatin1Char('\n');
    return lines;
}

// Converts between encodings with iconv; a character the target cannot hold
// becomes '?'. Answers false when iconv does not know the encodings.
bool Convert(const QByteArray& from, const QByteArray& to, const QByteArray& in, QByteArray& out)
{
    // iconv_open gives (iconv_t)-1 for a pair it cannot handle; Encode and Decode then fall back
    // to the UTF-8 bytes.
    iconv_t cd = iconv_open(to.constData(), from.constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    out.clear();
    QByteArray input = in;
    char* src = input.data();
    size_t srcLeft = static_cast<size_t>(input.size());
    char buffer[1024];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        // Each call converts into the 1024-byte buffer. Whatever it wrote is kept before the
        // return code is looked at, so nothing converted is lost on an error.
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<qsizetype>(dst - buffer));
        if (rc != static_cast<size_t>(-1))
            continue;
        // E2BIG only means the buffer filled. It was just emptied into out, so the loop goes on
        // from where iconv stopped.
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: one '?' for the character, skipped whole when the
        // source is UTF-8 (its lead byte tells its length).
        out.append('?');
        size_t skip = 1;
        if (from == "UTF-8") {
            const unsigned char lead = static_cast<unsigned char>(*src);
            // A lead byte 0xE2 starts a three-byte sequence, so all three bytes become one '?'. A
            // stray continuation byte such as 0x85 skips just one. The skip never passes the end
            // of the input.
            skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3
                : lead >= 0xC0                     ? 2
                                                   : 1;
            if (skip > srcLeft)
                skip = srcLeft;
        }
        src += skip;
        srcLeft -= skip;
    }
    iconv_close(cd);
    return true;
}

} // namespace

QByteArray OutputEncoding()
{
    const char* codeset = nl_langinfo(CODESET);
    const QByteArray name = codeset ? QByteArray(codeset) : QByteArray();
    // The C and POSIX locales name plain ASCII: UTF-8 by default.
    if (name.isEmpty() || name == "ANSI_X3.4-1968" || name == "ASCII" || name == "US-ASCII") {
        // An ASCII codeset means UTF-8 only for the C or POSIX locale, or when no codeset is
        // named. Another locale whose codeset really is ASCII keeps that name.
        const char* ctype = std::setlocale(LC_CTYPE, nullptr);
        if (!ctype || std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0 || name.isEmpty())
            return QByteArrayLiteral("UTF-8");
    }
    // "utf8" or "UTF-8" in any case becomes the exact "UTF-8" that Encode and Decode compare
    // against to skip iconv.
    if (name.compare("UTF-8", Qt::CaseInsensitive) == 0 || name.compare("utf8", Qt::CaseInsensitive) == 0)
        return QByteArrayLiteral("UTF-8");
    return name;
}

QByteArray Encode(const QString& text, const QByteArray& encoding)
{
    const QByteArray utf8 = text.toUtf8();
    // An encoding iconv does not know also yields these UTF-8 bytes rather than nothing.
    if (encoding == "UTF-8")
        return utf8;
    QByteArray out;
    if (!Convert(QByteArrayLiteral("UTF-8"), encoding, utf8, out))
        return utf8;
    return out;
}

QString Decode(const QByteArray& bytes, const QByteArray& encoding)
{
    if (encoding == "UTF-8")
        return QString::fromUtf8(bytes);
    QByteArray utf8;
    if (!Convert(encoding, QByteArrayLiteral("UTF-8"), bytes, utf8))
        return QString::fromUtf8(bytes);
    return QString::fromUtf8(utf8);
}

void PrintError(const QString& text)
{
    // The write's result is ignored: there is nowhere left to report a failure to write an error.
    WriteAll(STDERR_FILENO, Encode(QStringLiteral("QuolibracLite : ") + text + QLatin1Char('\n')));
}

void CConsoleStore::ReportMessage(const StoreMessage& message)
{
    // Remembered so that Run adds no generic line after the store has already explained a failure.
    if (message.icon == MessageIcon::Error)
        reportedError = true;
    PrintError(Text::FromCp1252(message.text).trimmed());
}

bool CConsoleStore::Open()
{
    // m_db stays null when the database could not be opened, and no data file is loaded then.
    OpenDatabase();
    if (!m_db)
        return false;
    // encodeName turns the found path into the file system's bytes for the char-based loader.
    LoadJokeFile(QFile::encodeName(Locations::FindFile(QString::fromLatin1(kDataFileName))).constData());
    // The answer is whether a collection ended up loaded, not whether the load call succeeded.
    return HasCollection();
}

bool CConsoleStore::ReadJoke(const QByteArray& title, QByteArray& text)
{
    char quoted[256];
    // The title goes through DoubleQuotes on a fixed buffer before BuildJokeLookup writes the
    // query into m_szSql for Exec.
    Text::SafeCopy(quoted, title.constData());
    Browse::DoubleQuotes(quoted);
    Browse::BuildJokeLookup(m_szSql, sizeof m_szSql, quoted);
    // Cleared first so that a query that finds nothing cannot hand back the previous joke's text.
    m_szJoke[0] = '\0';
    if (Exec(REQ_JOKE) != 0)
        return false;
    // Sized like m_szJoke, and that size bounds what SingleLineBreaks writes.
    std::vector<char> lines(sizeof m_szJoke);
    Text::SingleLineBreaks(m_szJoke, lines.data(), lines.size());
    text = QByteArray(lines.data());
    return true;
}

Request Parse(int argc, const char* const* argv)
{
    Request request;
    bool seen = false;
    // Accepts the first command and turns any second one into Misuse on a fresh Request. "--blague
    // --favoris" thus ends as Misuse with "une seule option à la fois" and stops the parse.
    auto another = [&](Command command) {
        if (seen) {
            request = Request{};
            request.command = Command::Misuse;
            request.problem = QStringLiteral("une seule option à la fois");
            return false;
        }
        seen = true;
        request.command = command;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        Command command;
        if (arg == "--help" || arg == "-h")
            command = Command::Help;
        else if (arg == "--blague")
            command = Command::Random;
        else if (arg == "--blague-du-jour")
            command = Command::Daily;
        else if (arg == "--favoris")
            command = Command::Favourites;
        else if (arg == "--notification")
            command = Command::Notification;
        else if (arg == "--cherche" || arg.startsWith("--cherche=")) {
            // Counted as the one command before its text is read, so a second --cherche is
            // rejected even without a text.
            if (!another(Command::Search))
                return request;
            if (arg.startsWith("--cherche=")) {
                // "--cherche=chat" gives "chat". "--cherche=" gives an empty text, which Run later
                // rejects as too short.
                request.argument = arg.mid(int(std::strlen("--cherche=")));
            } else if (i + 1 < argc) {
                request.argument = QByteArray(argv[++i]);
            } else {
                request = Request{};
                request.command = Command::Misuse;
                request.problem = QStringLiteral("l'option « --cherche » demande un texte");
                return request;
            }
            continue;
        } else {
            request = Request{};
            request.command = Command::Misuse;
            // A word starting with '-' is an unknown option, any other an unexpected argument.
            // Decode shows it as the terminal gave it.
            request.problem = arg.startsWith('-')
                ? QStringLiteral("option inconnue « %1 »").arg(Decode(arg))
                : QStringLiteral("argument inattendu « %1 »").arg(Decode(arg));
            return request;
        }
        if (!another(command))
            return request;
    }
    // With no argument at all, the default Window command is left.
    return request;
}

QString Usage()
{
    return QStringLiteral(
        "Usage : QuolibracLite [OPTION]\n"
        "Lire des blagues. Sans option, ouvre la fenêtre.\n"
        "\n"
        "  --blague            affiche une blague au hasard\n"
        "  --blague-du-jour    affiche la blague du jour\n"
        "  --cherche TEXTE     affiche les titres des blagues dont le titre ou le texte\n"
        "                      contient TEXTE (4 caractères au moins)\n"
        "  --favoris           affiche les titres de vos blagues préférées\n"
        "  --notification      montre la blague du jour dans une notification du bureau\n"
        "  -h, --help          affiche cette aide\n"
        "\n"
        "Codes de sortie : 0 réussite, 1 erreur ou aucune blague trouvée,\n"
        "2 mauvaise utilisation.\n");
}

int Run(const Request& request)
{
    // Output goes through our own writes: a reader that goes away is an
    // error number, never a signal that ends the program.
    std::signal(SIGPIPE, SIG_IGN);

    switch (request.command) {
    case Command::Help:
        return PrintOutput(Usage());
    case Command::Misuse:
        PrintError(request.problem);
        WriteAll(STDERR_FILENO, Encode(Usage()));
        return kExitUsage;
    case Command::Window:
    case Command::Notification:
        // main runs these itself with a QApplication.
        return kExitUsage; // not the command line's to run
    default:
        break;
    }

    // The search text, checked before the collection loads.
    char search[128] = {};
    if (request.command == Command::Search) {
        // The text is copied into a 128-byte buffer, and its byte length is checked there. A text
        // that is too short is misuse (exit 2), not a failed search.
        Text::SafeCopy(search, Decode(request.argument));
        if (std::strlen(search) < Browse::kMinSearchLength) {
            PrintError(QStringLiteral("le texte cherché doit avoir %1 caractères au moins")
                           .arg(Browse::kMinSearchLength));
            return kExitUsage;
        }
    }

    CConsoleStore store;
    if (!store.Open()) {
        if (!store.reportedError)
            PrintError(QStringLiteral("aucune blague à lire"));
        return kExitFailure;
    }

    switch (request.command) {
    case Command::Random:
    case Command::Daily: {
        bool found = false;
        if (request.command == Command::Daily) {
            // Both branches hand their title back through m_szPickedTitle, read below.
            found = Browse::PickDailyJoke(store, QDate::currentDate());
        } else {
            // Reset so that a failing count query leaves zero and nothing is picked. Likewise, the
            // title is cleared before the pick query, so an empty title after Exec means not
            // found.
            store.m_nJokeCount = 0;
            Text::SafeCopy(store.m_szSql, "SELECT count(*) from blague");
            store.Exec(REQ_COUNT);
            if (store.m_nJokeCount > 0) {
                std::mt19937 engine{std::random_device{}()};
                // A uniform rank over the collection: with 500 jokes, 0 to 499, which
                // BuildTitleAtRank turns into a query for the title at that position.
                std::uniform_int_distribution<int> rank(0, store.m_nJokeCount - 1);
                store.m_szPickedTitle[0] = '\0';
                Browse::BuildTitleAtRank(store.m_szSql, sizeof store.m_szSql, rank(engine));
                found = store.Exec(REQ_PICK_TITLE) == 0 && store.m_szPickedTitle[0] != '\0';
            }
        }
        QByteArray text;
        const QByteArray title(store.m_szPickedTitle);
        if (!found || !store.ReadJoke(title, text)) {
            PrintError(QStringLiteral("aucune blague à lire"));
            return kExitFailure;
        }
        return PrintOutput(JokeLines(title, text));
    }
    case Command::Search: {
        // No widget is given, and both titles and texts are searched. The result holds the titles,
        // a status text and whether the list was capped.
        const Browse::TextSearchResult found = Browse::RunTextSearch(store, nullptr, search, SCOPE_BOTH);
        if (found.titles.empty()) {
            PrintError(found.status);
            return kExitFailure;
        }
        const int status = PrintOutput(TitleLines(found.titles.ToVector()));
        // Capped: say so, as the window's status line does.
        if (found.more)
            PrintError(found.status);
        // The exit code is the output's own, even when the list was capped.
        return status;
    }
    case Command::Favourites: {
        // Read only: the settings file as the window would choose it, never
        // made, locked or written.
        CSettings settings;
        settings.Load(SettingsFile::ReadPath(SettingsFile::LookupPath()));
        // Favourites come only from the settings file. Clearing first makes an empty m_szPrefered
        // give an empty list.
        store.ClearFavourites();
        if (settings.m_szPrefered[0] != '\0')
            store.RestoreFavourites(settings.m_szPrefered);
        Text::SafeCopy(store.m_szSql, Browse::kFavouritesListing);
        // Each listed title arrives through AddResult into results.
        store.Exec(REQ_FAVOURITES, CJokeStore::CapRule::ListCap);
        return PrintOutput(TitleLines(store.results));
    }
    default:
        break;
    }
    return kExitUsage;
}

} // namespace CommandLine
