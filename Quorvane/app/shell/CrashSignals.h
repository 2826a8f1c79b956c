#pragma once
// The crash record for a fatal signal: a segmentation fault, an abort, a bus
// error, a floating-point exception or an illegal instruction leaves the same
// "exception-T.txt" an uncaught exception leaves, written from the signal
// handler with async-signal-safe calls only; the signal then ends the process
// as it would have (or goes on to a handler installed before ours).
//
// Thread: the handler runs on the thread the signal is delivered to.

namespace qv {

// From now on a fatal signal first writes its record into `folder`, which must
// exist (the diagnostics folder). Call once, on the main thread, early.
void installCrashSignalHandlers(const char* folder);

// Tells the handlers a record for this end is written already (the uncaught
// exception's, before it aborts). Async-signal-safe.
void noteCrashRecordWritten();

}  // namespace qv
