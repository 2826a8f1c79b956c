#pragma once
// Number texts for slider labels ("0.35s", "1.5×"): printf with one floating-point
// conversion, always with the C locale's decimal point, whatever locale the process
// or the user chose, so a label never turns "0.35s" into "0,35s" halfway.
//
// Thread: any.

#include <QString>

namespace qv {

// `format` holds one floating-point conversion ("%.2fs"); it is not translated.
QString formatNumber(const char* format, double value);

}  // namespace qv
