#pragma once
// Drovik's web site, where API keys are made: the build's address (Info.json
// "QVDrovikWebSite") when it is a secure web address, else the public one.
// The settings page and the post sheet both link to it.

#include <QUrl>

namespace qv {

QUrl drovikWebsite();

}  // namespace qv
