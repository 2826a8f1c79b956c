// LD_PRELOAD shim for ThreadSanitizer runs: turns glibc clone() calls with vfork
// semantics (CLONE_VM | CLONE_VFORK, as QProcess uses to spawn) into fork().
// A vfork child shares the parent's memory and writes into ThreadSanitizer's own
// state before it execs; the parent then loses the happens-before edges of its
// mutexes and reports races that never happened. ThreadSanitizer handles fork()
// properly. Built without instrumentation and only for -DQV_SANITIZE=thread.
#include <dlfcn.h>
#include <linux/sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

namespace {

using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);

CloneFunction realClone() {
  static auto real = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
  return real;
}

}  // namespace

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) {
  va_list rest;
  va_start(rest, arg);
  auto* parentTid = va_arg(rest, pid_t*);
  auto* tls = va_arg(rest, void*);
  auto* childTid = va_arg(rest, pid_t*);
  va_end(rest);

  const int vforkLike = CLONE_VM | CLONE_VFORK;
  const bool plainChild = (flags & CSIGNAL) == SIGCHLD &&
                          (flags & ~(CSIGNAL | vforkLike | CLONE_PIDFD | CLONE_PARENT_SETTID)) == 0;
  if ((flags & vforkLike) == vforkLike && plainChild) {
    const pid_t pid = fork();
    if (pid == 0) _exit(fn(arg));
    if (pid < 0) return -1;
    if (flags & CLONE_PIDFD) {
      // The caller waits on a process descriptor, as clone would have given it.
      const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
      if (fd < 0) {
        const int error = errno;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        errno = error;
        return -1;
      }
      *reinterpret_cast<int*>(parentTid) = fd;
    } else if (flags & CLONE_PARENT_SETTID) {
      *parentTid = pid;
    }
    return pid;
  }
  CloneFunction real = realClone();
  if (!real) {
    errno = ENOSYS;
    return -1;
  }
  return real(fn, stack, flags, arg, parentTid, tls, childTid);
}
