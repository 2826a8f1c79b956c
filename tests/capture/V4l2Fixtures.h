#pragma once
// Recorded V4L2 format enumerations of real cameras (tests/capture/fixtures),
// read into the same records the live enumeration fills.

#include "capture/V4l2FormatTable.h"

#include <QString>

namespace qv::test {

// `name` without folder or extension, e.g. "webcam-c920". A malformed fixture fails the test.
V4l2FormatTable loadFormatTable(const QString& name);

}  // namespace qv::test
