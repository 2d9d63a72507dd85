#include "settings/Settings.h"

#include "settings/ProfileFile.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

CSettings::~CSettings() = default;

void CSettings::Load(const QString& path)
{
    Profile::ReadString("General", "LastSearch", "", m_szLastSearch, sizeof m_szLastSearch, path);
    char font[64];
    Profile::ReadString("General", "ViewFont", "", font, sizeof font, path);
    // A value without a face is no font (see CFontRecord::Parse).
    const CFontRecord record = CFontRecord::Parse(font);
    SetViewFont(record.m_szFaceName[0] != '\0' ? std::make_unique<CFontRecord>(record) : nullptr);
    Profile::ReadString("General", "Prefered", "", m_szPrefered, sizeof m_szPrefered, path);
    Profile::ReadString("Theme", "DefaultTheme", "", m_szDefaultTheme, sizeof m_szDefaultTheme, path);
    Profile::ReadString("Email", "Pseudo", "", m_szPseudo, sizeof m_szPseudo, path);
    Profile::ReadString("Email", "EmailSender", "", m_szEmailSender, sizeof m_szEmailSender, path);
    Profile::ReadString("Email", "EmailLastRecipient", "", m_szEmailLastRecipient, sizeof m_szEmailLastRecipient,
                        path);
    Profile::ReadString("Email", "SmtpServer", "", m_szSmtpServer, sizeof m_szSmtpServer, path);
}

void CSettings::Save(const QString& path)
{
    Profile::WriteString("General", "LastSearch", m_szLastSearch, path);
    char font[64] = {};
    if (m_pViewFont)
        m_pViewFont->Format(font, sizeof font);
    Profile::WriteString("General", "ViewFont", font, path);
    Profile::WriteString("General", "Prefered", m_szPrefered, path);
    Profile::WriteString("Theme", "DefaultTheme", m_szDefaultTheme, path);
    Profile::WriteString("Email", "Pseudo", m_szPseudo, path);
    Profile::WriteString("Email", "EmailSender", m_szEmailSender, path);
    Profile::WriteString("Email", "EmailLastRecipient", m_szEmailLastRecipient, path);
    Profile::WriteString("Email", "SmtpServer", m_szSmtpServer, path);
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

} // namespace SettingsFile
