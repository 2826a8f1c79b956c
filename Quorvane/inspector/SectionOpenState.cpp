/*
 * Reads and writes a section's open state through one key function, so both sides agree on the
 * key.
 */
#include "inspector/SectionOpenState.h"

#include "platform/Localization.h"
#include "platform/UserDefaults.h"

namespace qv {

QString sectionOpenKey(const QString& title) { return QStringLiteral("inspector.open.") + title; }

bool sectionIsOpen(const UserDefaults& defaults, const QString& title, bool startsOpen) {
  // A stored false wins over `startsOpen`; only a missing value falls back. Changing the title's
  // text starts a new key.
  return defaults.boolValue(sectionOpenKey(title)).value_or(startsOpen);
}

void storeSectionOpen(UserDefaults& defaults, const QString& title, bool open) {
  defaults.setBool(sectionOpenKey(title), open);
}

QString sectionAccessibleName(const QString& title, bool open) {
  return localizedFormat(QStringLiteral("%1$@, %2$@"),
                         {title, open ? localized(QStringLiteral("expanded")) : localized(QStringLiteral("collapsed"))});
}

}  // namespace qv
