#pragma once
// The application's version and its About panel. The version and build come
// from "Info.json" beside the program (the build writes them).
//
// Thread: main (the two reads: any).

#include <QString>

class QWidget;

namespace qv {

// The short version ("0.1.0"), or "?" when missing.
QString appVersion();
// The build number, or "?" when missing.
QString buildNumber();
// "0.1.0 (42)".
QString versionWithBuild();

// The standard About box: name, version with build, and the build description
// as credits; then the window is raised.
void showAboutPanel(QWidget* parent);

}  // namespace qv
