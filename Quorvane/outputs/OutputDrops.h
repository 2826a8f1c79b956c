#pragma once
// How many frames one of the program's outputs dropped so far, under the name
// the performance read-out and the health report show. Plain value; any thread.

#include <QString>

#include <cstdint>

namespace qv {

struct OutputDrops {
  QString name;
  int64_t dropped = 0;
  friend bool operator==(const OutputDrops&, const OutputDrops&) = default;
};

}  // namespace qv
