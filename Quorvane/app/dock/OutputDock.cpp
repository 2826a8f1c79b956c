#include "app/dock/OutputDock.h"

namespace qv {

OutputDock::OutputDock(StudioEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {}

}  // namespace qv
