#pragma once
// The application's About panel. The version and build come from "Info.json"
// beside the program (the build writes them).
//
// Thread: main (the two reads: any).

#include "platform/BuildInfo.h"

#include <QString>

class QWidget;

namespace qv {

// The standard About box: name, "version (build)", and the build description
// (platform/BuildInfo.h) as credits in small secondary text; then the box is
// raised and activated.
void showAboutPanel(QWidget* parent);

}  // namespace qv
