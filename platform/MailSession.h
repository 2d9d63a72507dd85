// The SMTP session with the user's mail server: the program's only talk with
// the network, behind a seam so that tests can shorten its waits or watch
// the sessions it opens.
#pragma once

#include "platform/Seam.h"
#include "share/SmtpSession.h"

#include <memory>
#include <string>

namespace Platform {

// Creates a session whose connection and reply waits last at most
// `replyTimeoutMs` each; the real one speaks SMTP over Poco.
using MailSessionSeam = Seam<std::unique_ptr<Share::CSmtpSession>(int replyTimeoutMs)>;
MailSessionSeam& MailSession();

// The certificate authorities a protected session trusts: a PEM file or a
// folder of them. The real answer is empty, the system's store
// (/etc/ssl/certs); tests trust a test authority of their own.
using MailTrustSeam = Seam<std::string()>;
MailTrustSeam& MailTrust();

} // namespace Platform
