#pragma once
// Which wider vector instructions the processor offers, for pixel kernels that
// pick their path at run time: the build itself targets its architecture's
// baseline, so a distributed binary runs anywhere.

namespace qv {

// Whether the processor has AVX2 (false off x86-64). Any thread.
inline bool processorHasAvx2() {
#if defined(__x86_64__)
  static const bool yes = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return yes;
#else
  return false;
#endif
}

}  // namespace qv
