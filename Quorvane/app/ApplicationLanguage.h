#pragma once
// Puts the chosen interface language (model/AppLanguage.h) into effect: loads its
// translation table at launch, and restarts the program so a new choice applies.
//
// Thread: main (the translator and the relaunch belong to the application object).

#include "model/AppLanguage.h"

#include <QString>

#include <chrono>

namespace qv {

// Loads ":/translations/quorvane_<code>.qm" for the language (`system`: the desktop's
// locale) in place of any table loaded before. False when there is no such table; the
// keys, in English, are then shown.
bool installTranslator(AppLanguage language);

// Starts a new instance of this program and, once it has started, asks this one to
// quit. False, and nothing quits, when the new instance could not be started. The
// new instance waits for this process to end before it looks for a running one.
bool relaunchApplication();
// The same with another executable (for tests).
bool relaunchApplication(const QString& program);

// The environment variable naming the process a relaunched instance waits for.
inline constexpr const char* relaunchAfterVariable = "QV_RELAUNCH_AFTER";
// At start: when this process was started by relaunchApplication, waits (at most
// `limit`) for the instance that started it to end, so this one takes its place.
void waitForRelaunchingInstance(std::chrono::milliseconds limit);

}  // namespace qv
