// The SMTP session with the user's mail server: the program's only talk with
// the network, behind a seam so that tests can shorten its waits or watch
// the sessions it opens.
#pragma once

#include "platform/Seam.h"
#include "share/SmtpSession.h"

#include <memory>

namespace Platform {

// Creates a session whose connection and reply waits last at most
// `replyTimeoutMs` each; the real one speaks SMTP over Poco.
using MailSessionSeam = Seam<std::unique_ptr<Share::CSmtpSession>(int replyTimeoutMs)>;
MailSessionSeam& MailSession();

} // namespace Platform
