// OpenCV runs its parallel loops on a worker pool that ThreadSanitizer can't
// see into, so every row band it hands out looks like a race with the caller.
// Under ThreadSanitizer the loops stay on the calling thread.
#ifdef QV_SANITIZE_THREAD
#include <opencv2/core/utility.hpp>

namespace {
const bool openCvOnTheCallingThread = [] {
  cv::setNumThreads(0);
  return true;
}();
}  // namespace
#endif
