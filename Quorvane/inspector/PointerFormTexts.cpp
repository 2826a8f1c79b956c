/*
 * Picks one of two hints by the laser key: off points to the button above the preview and ignores
 * `keyLabel`, any other key names the chord to hold.
 */
#include "inspector/PointerFormTexts.h"

#include "platform/Localization.h"

namespace qv {

QString laserHintText(LaserKey key, const QString& keyLabel) {
  if (key == LaserKey::off)
    return localized(QStringLiteral("Use the Laser button above the preview to point at things; lines fade by themselves."));
  return localizedFormat(QString::fromUtf8("Hold %1$@ and drag to point at something \u2014 the line fades by itself. "
                                           "It works in other apps too."),
                         {keyLabel});
}

}  // namespace qv
