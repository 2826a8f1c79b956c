#pragma once
// The records behind the committed take fixtures: the fixture files are these
// values in the writer's form, so a test can check both directions.

#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"

#include <QString>

#include <vector>

namespace qv::test {

// One event of every kind and shape the recorder logs.
std::vector<TakeEvent> sampleEvents();
// A manifest with every key.
TakeManifest sampleManifest();
// The same without the three optional keys.
TakeManifest minimalManifest();

// The committed fixture file tests/takes/fixtures/<name>.
QByteArray fixtureBytes(const QString& name);

}  // namespace qv::test
