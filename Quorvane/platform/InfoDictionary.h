#pragma once
// Build-time values read at run time from "Info.json" beside the program (the
// build writes it; nothing in it is compiled into the executable).
//
// Thread: any; the file is read afresh at each call.

#include <QString>

namespace qv {

// The string under `key`, trimmed of spaces and tabs; "" when the file or the
// key is missing, the value is not a string, or it is a build variable that was
// never filled in (it begins with "$(").
QString infoString(const QString& key);

// Where infoString reads from; tests point it at a file of their own ("" goes
// back to the file beside the program).
void setInfoDictionaryPath(const QString& path);

}  // namespace qv
