#include "settings/Settings.h"

#include "settings/ProfileFile.h"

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
}

bool CSettings::Save(const QString& path)
{
    // Every key in one replacement of the file: a crash or a full disk leaves
    // either the old file or the new one, never a file with half the keys new.
    char font[kFontValueSize] = {};
    if (m_pViewFont)
        m_pViewFont->Format(font, sizeof font);
    std::vector<Profile::Entry> entries;
    for (const Key& key : Keys(*this))
        entries.push_back({key.section, key.key, key.buffer ? key.buffer : font});
    return Profile::WriteStrings(entries.data(), entries.size(), path);
}

void CSettings::ResetPreferences()
{
    m_szPseudo[0] = '\0';
    m_szSmtpServer[0] = '\0';
    m_szEmailSender[0] = '\0';
    m_szEmailLastRecipient[0] = '\0';
    SetViewFont(nullptr);
}

void CSettings::SetViewFont(std::unique_ptr<CFontRecord> font)
{
    m_pViewFont = std::move(font);
}

namespace SettingsFile {

QString ChoosePath()
{
    // Writable means a file can really be made here (permissions, read-only
    // mounts and all).
    QTemporaryFile probe(QDir::current().filePath(QStringLiteral(".QuolibracLite-XXXXXX")));
    if (probe.open())
        return QString::fromLatin1(kFileName);
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    const QString folder = base + QStringLiteral("/QuolibracLite");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QLatin1String(kFileName);
}

QString ReadPath(const QString& writePath)
{
    const QString local = QString::fromLatin1(kFileName);
    if (writePath == local || QFileInfo::exists(writePath))
        return writePath;
    if (QFileInfo(local).isFile())
        return local;
    return writePath;
}

} // namespace SettingsFile
