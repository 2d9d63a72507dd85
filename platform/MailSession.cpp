/*
 * Gives each mail seam its real function, made once on first call: a session taking the caller's
 * timeout, and an empty trust answer.
 */
#include "platform/MailSession.h"

namespace Platform {

namespace {
std::unique_ptr<Share::CSmtpSession> RealSession(int replyTimeoutMs)
{
    return std::make_unique<Share::CSmtpSession>(replyTimeoutMs);
}
std::string SystemStore()
{
    return std::string();
}
} // namespace

MailTrustSeam& MailTrust()
{
    static MailTrustSeam seam(SystemStore);
    return seam;
}

MailSessionSeam& MailSession()
{
    static MailSessionSeam seam(RealSession);
    return seam;
}

} // namespace Platform
