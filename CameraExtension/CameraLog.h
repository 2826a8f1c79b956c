#pragma once
// The daemon's one log category, "camera"; under systemd it reaches the journal.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(cameraLog)
