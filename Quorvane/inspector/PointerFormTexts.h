#pragma once
// The Pointer tab's rules: the hint under the laser controls, which names the
// held chord as given (untranslated). Pure function; any thread.

#include "model/SettingEnums.h"

#include <QString>

namespace qv {

// Translated; `keyLabel` is the chord's text as the menus write it.
QString laserHintText(LaserKey key, const QString& keyLabel);

}  // namespace qv
