// The user's settings: one record in memory, one INI file on disk.
#pragma once

#include "settings/FontRecord.h"

#include <QString>
#include <memory>

class CSettings {
public:
    CSettings() = default;
    virtual ~CSettings();
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    // Reads every key; a missing file or key reads as empty.
    void Load(const QString& path);
    // Writes every key, all in one replacement of the file. Returns false when
    // the file could not be written (the old file is then left whole); telling
    // the user is the caller's part.
    bool Save(const QString& path);
    // Empties the mail identity and connection (server, port, security, user
    // name) and drops the view font; the theme, the last search and the
    // favourites stay. The stored password is the caller's to delete: it
    // lives in the desktop's keyring, never in this record.
    void ResetPreferences();

    // Replaces the view font (none when null).
    void SetViewFont(std::unique_ptr<CFontRecord> font);

    char m_szPseudo[32] = {};
    // Whole addresses and server names (see MailConnection::kMaxAddress and
    // kMaxServerName): a cut address can be somebody else's.
    char m_szSmtpServer[254] = {};
    char m_szEmailSender[255] = {};
    char m_szEmailLastRecipient[255] = {};
    char m_szDefaultTheme[32] = {};
    char m_szLastSearch[32] = {};
    std::unique_ptr<CFontRecord> m_pViewFont;
    char m_szPrefered[5000] = {};
    // The mail connection. Empty values are the plain default: port 25, no
    // encryption, no login (HELO), as a file written before these keys sends.
    char m_szSmtpPort[8] = {};
    char m_szSmtpSecurity[16] = {};
    char m_szSmtpUser[64] = {};
    // The day's joke at the first start of a day: "1" on, anything else off
    // (the default); and the date (yyyy-MM-dd) it was last shown that way.
    char m_szDailyJokeAtStart[4] = {};
    char m_szDailyJokeShown[16] = {};
    // The main window's place and size when it last closed ("x,y,w,h", see
    // WindowPlacement) and whether it was maximised ("1"); empty until the
    // window has closed once.
    char m_szWindowGeometry[48] = {};
    char m_szWindowMaximized[4] = {};
};

// How the connection to the mail server is protected: not at all, STARTTLS
// after the greeting, or TLS from the first byte (implicit TLS). The one
// enum of the settings, the dialogs and the SMTP session.
enum class MailSecurity { None,
                          StartTls,
                          Tls };

namespace MailConnection {

// The longest address a mail path may hold (RFC 5321) and the longest DNS
// name: the sender, the recipient and the server keep that many characters;
// a longer text is refused, never cut.
constexpr int kMaxAddress = 254;
constexpr int kMaxServerName = 253;

// The default port, used when no valid port is set.
constexpr unsigned short kDefaultPort = 25;
// The port each security choice usually goes with: 25, 587, 465.
unsigned short TypicalPort(MailSecurity security);
// The port of the record: a number from 1 to 65535, or 0 when the value is
// empty or not such a number (the caller then uses its default).
unsigned short Port(const CSettings& settings);
// The security of the record: "STARTTLS" and "TLS" in any letter case; any
// other value is none.
MailSecurity Security(const CSettings& settings);
// The word the file keeps for a security choice: "none", "STARTTLS", "TLS".
const char* SecurityWord(MailSecurity security);
// The keyring account of the password: "user@server".
QString Account(const char* user, const char* server);

} // namespace MailConnection

namespace SettingsFile {

constexpr const char* kFileName = "QuolibracLite.ini";

// The user's configuration folder of the program: $XDG_CONFIG_HOME/QuolibracLite
// (or ~/.config/QuolibracLite when the variable is unset or relative).
QString ConfigFolder();

// Where the settings file lives, chosen once at start. The working folder
// holds it only when it also holds the data file (the program run from its
// own folder, or a copy carried along with its data) and can be written;
// otherwise it lives in ConfigFolder(), which is made when missing.
QString ChoosePath();

// The same choice made without writing anything anywhere (no probe file, no
// folder made): for a run that only reads the settings.
QString LookupPath();

// The file to read the settings from, for the file `writePath` that ChoosePath
// chose: that file when it exists. Otherwise the start values come from a
// settings file the program never writes: the one standing in the working
// folder (a read-only copy handed over with the program, or the home folder
// of an earlier version started from there), else ~/QuolibracLite.ini, which
// earlier versions left in the home folder. Either is read, never written,
// and stays where it is.
QString ReadPath(const QString& writePath);

} // namespace SettingsFile
