#include "settings/Settings.h"

#include "settings/ProfileFile.h"
#include "base/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <vector>

CSettings::~CSettings() = default;

namespace {
// The keys of the file in their order: section, key and the record's buffer.
// The view font has no buffer: it is a record of five values in one key.
struct Key {
    const char* section;
    const char* key;
    char* buffer;
    std::size_t size;
    // The mail connection keys (and the day's joke's) came later: an empty one is written only when
    // the file has it already, so a file from before them, where they stand
    // for the plain default, stays byte for byte what it was.
    bool onlyWhenUsed = false;
};

std::vector<Key> Keys(CSettings& s)
{
    return {
        {"General", "LastSearch", s.m_szLastSearch, sizeof s.m_szLastSearch},
        {"General", "ViewFont", nullptr, 0},
        {"General", "Prefered", s.m_szPrefered, sizeof s.m_szPrefered},
        {"Theme", "DefaultTheme", s.m_szDefaultTheme, sizeof s.m_szDefaultTheme},
        {"Email", "Pseudo", s.m_szPseudo, sizeof s.m_szPseudo},
        {"Email", "EmailSender", s.m_szEmailSender, sizeof s.m_szEmailSender},
        {"Email", "EmailLastRecipient", s.m_szEmailLastRecipient, sizeof s.m_szEmailLastRecipient},
        {"Email", "SmtpServer", s.m_szSmtpServer, sizeof s.m_szSmtpServer},
        {"Email", "SmtpPort", s.m_szSmtpPort, sizeof s.m_szSmtpPort, true},
        {"Email", "SmtpSecurity", s.m_szSmtpSecurity, sizeof s.m_szSmtpSecurity, true},
        {"Email", "SmtpUser", s.m_szSmtpUser, sizeof s.m_szSmtpUser, true},
        {"General", "DailyJokeAtStart", s.m_szDailyJokeAtStart, sizeof s.m_szDailyJokeAtStart, true},
        {"General", "DailyJokeShown", s.m_szDailyJokeShown, sizeof s.m_szDailyJokeShown, true},
        {"Window", "Geometry", s.m_szWindowGeometry, sizeof s.m_szWindowGeometry, true},
        {"Window", "Maximized", s.m_szWindowMaximized, sizeof s.m_szWindowMaximized, true},
    };
}

constexpr std::size_t kFontValueSize = 64;
} // namespace

void CSettings::Load(const QString& path)
{
    // A key missing from the file reads as empty.
    for (const Key& key : Keys(*this)) {
        if (key.buffer) {
            Profile::ReadString(key.section, key.key, "", key.buffer, key.size, path);
            continue;
        }
        char font[kFontValueSize];
        Profile::ReadString(key.section, key.key, "", font, sizeof font, path);
        // A value without a face is no font (see CFontRecord::Parse).
        const CFontRecord record = CFontRecord::Parse(font);
        SetViewFont(record.m_szFaceName[0] != '\0' ? std::make_unique<CFontRecord>(record) : nullptr);
    }
    // A mail port or security the program cannot use is read as the default
    // it stands for, and is not written back as it was.
    if (m_szSmtpPort[0] != '\0' && MailConnection::Port(*this) == 0)
        m_szSmtpPort[0] = '\0';
    const QByteArray security = QByteArray(m_szSmtpSecurity).trimmed().toUpper();
    if (!security.isEmpty() && security != "NONE" && MailConnection::Security(*this) == MailSecurity::None)
        m_szSmtpSecurity[0] = '\0';
}

bool CSettings::Save(const QString& path)
{
    // Every key in one replacement of the file: a crash or a full disk leaves
    // either the old file or the new one, never a file with half the keys new.
    char font[kFontValueSize] = {};
    if (m_pViewFont)
        m_pViewFont->Format(font, sizeof font);
    std::vector<Profile::Entry> entries;
    for (const Key& key : Keys(*this)) {
        if (key.onlyWhenUsed && key.buffer[0] == '\0') {
            // No value can be a lone control character: this one tells a
            // missing key.
            char present[2];
            Profile::ReadString(key.section, key.key, "\x01", present, sizeof present, path);
            if (present[0] == '\x01')
                continue;
        }
        entries.push_back({key.section, key.key, key.buffer ? key.buffer : font});
    }
    return Profile::WriteStrings(entries.data(), entries.size(), path);
}

void CSettings::ResetPreferences()
{
    m_szPseudo[0] = '\0';
    m_szSmtpServer[0] = '\0';
    m_szEmailSender[0] = '\0';
    m_szEmailLastRecipient[0] = '\0';
    m_szSmtpPort[0] = '\0';
    m_szSmtpSecurity[0] = '\0';
    m_szSmtpUser[0] = '\0';
    SetViewFont(nullptr);
}

void CSettings::SetViewFont(std::unique_ptr<CFontRecord> font)
{
    m_pViewFont = std::move(font);
}

namespace MailConnection {

unsigned short TypicalPort(MailSecurity security)
{
    switch (security) {
    case MailSecurity::StartTls: return 587;
    case MailSecurity::Tls: return 465;
    case MailSecurity::None: break;
    }
    return kDefaultPort;
}

unsigned short Port(const CSettings& settings)
{
    // Digits only, blanks around them allowed (the reader trims them): a
    // sign, a fraction or a trailing word is not a port.
    const QByteArray text = QByteArray(settings.m_szSmtpPort).trimmed();
    if (text.isEmpty() || text.size() > 5)
        return 0;
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + unsigned(c - '0');
    }
    return value >= 1 && value <= 65535 ? static_cast<unsigned short>(value) : 0;
}

MailSecurity Security(const CSettings& settings)
{
    const QByteArray word = QByteArray(settings.m_szSmtpSecurity).trimmed().toUpper();
    if (word == "STARTTLS")
        return MailSecurity::StartTls;
    if (word == "TLS")
        return MailSecurity::Tls;
    return MailSecurity::None;
}

const char* SecurityWord(MailSecurity security)
{
    switch (security) {
    case MailSecurity::StartTls: return "STARTTLS";
    case MailSecurity::Tls: return "TLS";
    case MailSecurity::None: break;
    }
    return "none";
}

QString Account(const char* user, const char* server)
{
    return Text::FromCp1252(user ? user : "") + QLatin1Char('@') + Text::FromCp1252(server ? server : "");
}

} // namespace MailConnection

namespace SettingsFile {

namespace {
// The data file's name, as the store opens it: its presence tells a folder
// the program runs from.
constexpr const char* kDataFileName = "QuolibracLite.qlb";

bool WorkingFolderHoldsProgram()
{
    return QFileInfo(QString::fromLatin1(kDataFileName)).isFile();
}

QString ConfigPath()
{
    return ConfigFolder() + QLatin1Char('/') + QLatin1String(kFileName);
}
} // namespace

QString ConfigFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/QuolibracLite");
}

QString ChoosePath()
{
    if (WorkingFolderHoldsProgram()) {
        // Writable means a file can really be made here (permissions,
        // read-only mounts and all).
        QTemporaryFile probe(QDir::current().filePath(QStringLiteral(".QuolibracLite-XXXXXX")));
        if (probe.open())
            return QString::fromLatin1(kFileName);
    }
    QDir().mkpath(ConfigFolder());
    return ConfigPath();
}

QString LookupPath()
{
    if (WorkingFolderHoldsProgram() && QFileInfo(QDir::currentPath()).isWritable())
        return QString::fromLatin1(kFileName);
    return ConfigPath();
}

QString ReadPath(const QString& writePath)
{
    const QString local = QString::fromLatin1(kFileName);
    if (writePath == local || QFileInfo::exists(writePath))
        return writePath;
    if (QFileInfo(local).isFile())
        return local;
    const QString home = QDir::home().filePath(local);
    if (QFileInfo(home).isFile())
        return home;
    return writePath;
}

} // namespace SettingsFile
