/*
 * Defines the log category behind cameraLog for all its users.
 */
#include "CameraLog.h"

Q_LOGGING_CATEGORY(cameraLog, "camera")
