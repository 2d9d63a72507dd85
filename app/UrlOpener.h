// Opening a link (web address or mailto) with the desktop's default handler.
//
// Answers a result code in the style the link controls report: greater than 32
// when the target was handed to a handler, otherwise the code of the failure
// (kOpenNoAssociation when the desktop has no handler for it). Tests replace
// the opener so that no browser or mail program ever starts.
#pragma once

#include <QString>
#include <functional>

constexpr int kOpenSucceeded = 42;
constexpr int kOpenNoAssociation = 31;

using UrlOpener = std::function<int(const QString& target)>;

int OpenUrl(const QString& target);

// Replaces the opener; an empty function restores the desktop's. Returns the
// previous one.
UrlOpener SetUrlOpener(UrlOpener opener);
