#pragma once
// Puts the chosen interface language (model/AppLanguage.h) into effect: loads its
// translation table at launch, and restarts the program so a new choice applies.
//
// Thread: main (the translator and the relaunch belong to the application object).

#include "model/AppLanguage.h"

#include <QString>

#include <chrono>

namespace qv {

// Loads the language's catalogue (`system`: the desktop's locale's) in place of
// any loaded before: "quorvane_<code>.qm" ("pt_BR", "zh_Hans") from
// translationsFolder(), else from ":/translations/". False when there is none
// (English has none: its texts are the keys). Also loads Qt's own texts for the
// language and sets the window's layout direction (Arabic right to left).
bool installTranslator(AppLanguage language);

// translations/ beside the program, where the build puts the catalogues, else
// share/quorvane/translations/ of the installed program; or the folder set below.
QString translationsFolder();
// Reads the catalogues from `folder` instead (empty: beside the program again); for
// tests, whose programs don't sit beside the catalogues.
void setTranslationsFolder(const QString& folder);
// The catalogue's file name without its extension: "quorvane_pt_BR".
QString catalogueName(AppLanguage language);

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
