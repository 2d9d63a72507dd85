// The desktop's keyring (the freedesktop secret service, through QtKeychain):
// the one place a mail password is kept. Nothing else in the program writes
// it anywhere.
#pragma once

#include "platform/Seam.h"

#include <QString>

namespace Platform {

enum class KeyringOp { Read,
                       Write,
                       Delete };
enum class KeyringResult {
    Ok,
    NotFound,  // no password kept for this account (Read, Delete)
    NoService, // the desktop offers no keyring: the password is asked at each send
    Failed     // the keyring refused (locked, access denied...)
};

// Reads, writes or deletes the password of `account` ("user@server") under
// the program's name. Read fills `secret`; Write takes it.
using KeyringSeam = Seam<KeyringResult(KeyringOp op, const QString& account, QString& secret)>;
KeyringSeam& Keyring();

// The service name the passwords are kept under.
constexpr const char* kKeyringService = "QuolibracLite";

} // namespace Platform
