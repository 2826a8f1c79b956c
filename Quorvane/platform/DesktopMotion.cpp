/*
 * Tracks whether motion should be reduced, which is the opposite of the portal's "animations
 * enabled" value. The constructor subscribes before its one bounded read, so no change falls
 * between them, and later signals pass through the same conversion.
 */
#include "platform/DesktopMotion.h"

#include "platform/DesktopPortal.h"

#include <QDBusVariant>

namespace qv {

namespace {

const QString interfaceNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");

constexpr std::chrono::milliseconds firstReadTimeout{500};

}  // namespace

DesktopMotion& DesktopMotion::instance() {
  // Never destroyed: the bus connection may still deliver a signal during exit.
  static DesktopMotion* motion = new DesktopMotion;
  return *motion;
}

DesktopMotion::DesktopMotion() {
  if (!followPortalSettings(this, SLOT(onSettingChanged(QString, QString, QDBusVariant)))) return;
  // Enabled false gives reduceMotion_ true; no answer leaves it false.
  if (const auto enabled = readFromPortal(firstReadTimeout)) reduceMotion_ = !*enabled;
}

std::optional<bool> DesktopMotion::fromPortalValue(const QVariant& value) {
  const QVariant v = unwrappedPortalValue(value);
  // Only a real Boolean counts; toBool() would also turn numbers and text into an answer.
  if (v.typeId() != QMetaType::Bool) return std::nullopt;
  return v.toBool();
}

std::optional<bool> DesktopMotion::readFromPortal(std::chrono::milliseconds timeout) {
  const auto value = readPortalSetting(interfaceNamespace, animationsKey, timeout);
  return value ? fromPortalValue(*value) : std::nullopt;
}

void DesktopMotion::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
  if (nameSpace != interfaceNamespace || key != animationsKey) return;
  // A value of another type leaves the current state alone instead of resetting it.
  if (const auto enabled = fromPortalValue(QVariant::fromValue(value))) setReduceMotion(!*enabled);
}

void DesktopMotion::setReduceMotion(bool reduce) {
  // Repeated values stop here, so changed() means the state differs.
  if (reduce == reduceMotion_) return;
  reduceMotion_ = reduce;
  emit changed();
}

}  // namespace qv
