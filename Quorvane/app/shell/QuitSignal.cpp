/*
 * Carries a signal from its handler to the event loop through a pipe: the handler writes one byte,
 * the notifier wakes and drains the pipe, and quitRequested() is emitted there.
 */
#include "app/shell/QuitSignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qv {

namespace {

// Written by the handler (only async-signal-safe calls there), read on the main thread.
int pipeEnds[2] = {-1, -1};

void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(pipeEnds[1], &byte, 1);
}

}  // namespace

QuitSignal::QuitSignal(QObject* parent) : QObject(parent), notifier_(nullptr) {
  // Non-blocking on both ends: the drain loop ends once the pipe is empty, and a full pipe can't
  // stall the handler.
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) emit quitRequested();
  });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

QuitSignal::~QuitSignal() {
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace qv
