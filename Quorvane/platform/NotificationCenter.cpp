/*
 * Hands out one never-deleted centre and turns each post into an emission of its signal.
 */
#include "platform/NotificationCenter.h"

namespace qv {

NotificationCenter& NotificationCenter::defaultCenter() {
  static NotificationCenter* center = new NotificationCenter;  // outlives every observer
  return *center;
}

void NotificationCenter::post(const QString& name) { emit posted(name); }

}  // namespace qv
