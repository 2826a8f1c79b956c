#include "app/shell/CrashSignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace qv {

namespace {

// Only what POSIX lists as async-signal-safe runs in the handler (and
// backtrace, whose one allocation happens at install): no heap, no locks, no
// stdio, no locale.

constexpr int maxStackFrames = 128;
constexpr int maxCounter = 100;
constexpr std::size_t pathCapacity = 4096;

struct Fatal {
  int number;
  const char* name;
  const char* reason;
};
constexpr Fatal fatalSignals[] = {{SIGSEGV, "SIGSEGV", "Segmentation fault"},
                                  {SIGABRT, "SIGABRT", "Aborted"},
                                  {SIGBUS, "SIGBUS", "Bus error"},
                                  {SIGFPE, "SIGFPE", "Floating-point exception"},
                                  {SIGILL, "SIGILL", "Illegal instruction"}};

char folderPath[pathCapacity];
struct sigaction previousActions[std::size(fatalSignals)];
volatile sig_atomic_t recordWritten = 0;
// A handler for a stack overflow needs a stack of its own.
alignas(16) char alternateStack[64 * 1024];

// Text put together in place.
struct Text {
  char bytes[pathCapacity + 256] = {};
  std::size_t length = 0;
  void add(const char* s) {
    while (*s && length + 1 < sizeof bytes) bytes[length++] = *s++;
    bytes[length] = 0;
  }
  void add(unsigned long long n, int width = 1) {
    char digits[24];
    int count = 0;
    do {
      digits[count++] = char('0' + n % 10);
      n /= 10;
    } while (n);
    for (int i = count; i < width; ++i) add("0");
    while (count) {
      const char digit[2] = {digits[--count], 0};
      add(digit);
    }
  }
};

// "2026-01-02 03:04:05 +0000" for Unix time `seconds`, as the exception log
// writes it; the calendar by arithmetic, since gmtime may lock.
void addDate(Text& text, long long seconds) {
  const long long rest = seconds % 86400;
  const long long days = seconds / 86400 + 719468;
  const long long era = days / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shifted = (5 * dayOfYear + 2) / 153;
  const long long day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const long long month = shifted < 10 ? shifted + 3 : shifted - 9;
  const long long year = yearOfEra + era * 400 + (month <= 2);
  text.add(static_cast<unsigned long long>(year), 4);
  text.add("-");
  text.add(static_cast<unsigned long long>(month), 2);
  text.add("-");
  text.add(static_cast<unsigned long long>(day), 2);
  text.add(" ");
  text.add(static_cast<unsigned long long>(rest / 3600), 2);
  text.add(":");
  text.add(static_cast<unsigned long long>(rest / 60 % 60), 2);
  text.add(":");
  text.add(static_cast<unsigned long long>(rest % 60), 2);
  text.add(" +0000\n");
}

bool writeAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    length -= std::size_t(written);
  }
  return true;
}

// The log's three parts, in a hidden file of its own; true when all went in.
bool writeLog(const char* path, const Fatal& fatal, long long now) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  Text head;
  addDate(head, now);
  head.add(fatal.name);
  head.add(": ");
  head.add(fatal.reason);
  head.add("\n");
  bool written = writeAll(fd, head.bytes, head.length);
  void* frames[maxStackFrames];
  const int count = backtrace(frames, maxStackFrames);
  backtrace_symbols_fd(frames, count, fd);
  // No line feed after the last frame.
  const off_t end = lseek(fd, 0, SEEK_END);
  if (count > 0 && end > 0) written = ftruncate(fd, end - 1) == 0 && written;
  fsync(fd);
  close(fd);
  return written;
}

void writeRecord(const Fatal& fatal) {
  const long long now = time(nullptr);
  Text temporary;
  temporary.add(folderPath);
  temporary.add("/.diagnostic-signal-");
  temporary.add(static_cast<unsigned long long>(getpid()));
  if (writeLog(temporary.bytes, fatal, now)) {
    // A link never replaces an existing record; the next counter is tried.
    for (int counter = 0; counter < maxCounter; ++counter) {
      Text name;
      name.add(folderPath);
      name.add("/exception-");
      name.add(static_cast<unsigned long long>(now));
      if (counter > 0) {
        name.add("-");
        name.add(static_cast<unsigned long long>(counter));
      }
      name.add(".txt");
      if (link(temporary.bytes, name.bytes) == 0 || errno != EEXIST) break;
    }
  }
  unlink(temporary.bytes);
}

void onFatalSignal(int number, siginfo_t* info, void*) {
  const int savedErrno = errno;
  for (std::size_t i = 0; i < std::size(fatalSignals); ++i) {
    if (fatalSignals[i].number != number) continue;
    if (!recordWritten) {
      recordWritten = 1;
      writeRecord(fatalSignals[i]);
    }
    sigaction(number, &previousActions[i], nullptr);
  }
  errno = savedErrno;
  // A fault comes again as the instruction runs again, now to the action that
  // was there before; a signal that was sent is sent again.
  if (info->si_code <= 0) raise(number);
}

}  // namespace

void installCrashSignalHandlers(const char* folder) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::strncpy(folderPath, folder, pathCapacity - 1);
  // The first backtrace loads the unwinder, which allocates: here, not in a handler.
  void* frame[1];
  backtrace(frame, 1);
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action{};
  action.sa_sigaction = onFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(fatalSignals); ++i)
    sigaction(fatalSignals[i].number, &action, &previousActions[i]);
}

void noteCrashRecordWritten() { recordWritten = 1; }

}  // namespace qv
