#pragma once
// An output that takes frames and does nothing with them: the fan-out's
// reference for tests and benchmarks, with the same queueing as a real one.

#include "outputs/QueuedOutput.h"

namespace qv {

class NullOutput : public QueuedOutput {
 public:
  explicit NullOutput(Limits limits = {}) : QueuedOutput(QStringLiteral("null.output"), limits) {}
  ~NullOutput() override { stop(); }

 protected:
  void deliverFrame(const PixelBuffer&, int64_t) override {}
};

}  // namespace qv
