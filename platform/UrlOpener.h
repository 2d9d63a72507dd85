// Opening a link (web address or mailto) with the desktop's default handler.
//
// Answers a result code in the style the link controls report: greater than 32
// when the target was handed to a handler, otherwise the code of the failure
// (kOpenNoAssociation when the desktop has no handler for it). Tests put a
// fake in the seam so that no browser or mail program ever starts.
#pragma once

#include "platform/Seam.h"

#include <QString>

constexpr int kOpenSucceeded = 42;
constexpr int kOpenNoAssociation = 31;

namespace Platform {
using UrlOpenerSeam = Seam<int(const QString& target)>;
UrlOpenerSeam& UrlOpener();
} // namespace Platform

int OpenUrl(const QString& target);
