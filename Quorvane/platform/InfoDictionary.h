#pragma once
// Build-time values read at run time from "Info.json" beside the program, or in
// share/quorvane/ of an installed one (programDataPath; the build writes it and
// nothing in it is compiled into the executable).
//
// Thread: any; the file is read afresh at each call.

#include <QString>

#include <optional>

namespace qv {

// The string under `key`, trimmed of spaces and tabs; "" when the file or the
// key is missing, the value is not a string, or it is a build variable that was
// never filled in (it begins with "$(").
QString infoString(const QString& key);

// The value under `key` exactly as stored (not trimmed, no check for build
// variables): the text when it is a string, none for anything else or nothing.
std::optional<QString> infoText(const QString& key);
// The value under `key` when it is a JSON Boolean; none for a string "true" too.
std::optional<bool> infoBool(const QString& key);

// Where infoString reads from; tests point it at a file of their own ("" goes
// back to the program's own file).
void setInfoDictionaryPath(const QString& path);

}  // namespace qv
