#pragma once
// Where a collapsible inspector section keeps whether it is open: the user defaults
// under "inspector.open." followed by its untranslated title, so sections with one
// title share one state across panels and windows, and a change of language keeps it.
// While nothing is stored each section falls back to its own starting state.
//
// Thread: main (the defaults themselves may be read anywhere).

#include <QString>

namespace qv {

class UserDefaults;

QString sectionOpenKey(const QString& title);
bool sectionIsOpen(const UserDefaults& defaults, const QString& title, bool startsOpen);
void storeSectionOpen(UserDefaults& defaults, const QString& title, bool open);

// "Layout, expanded": the untranslated title and state, in the translated frame.
QString sectionAccessibleName(const QString& title, bool open);

}  // namespace qv
