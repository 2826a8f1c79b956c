#pragma once
// Application start-up: identity of the process, interface language and appearance,
// then the main window. Runs on the main thread.

namespace qv {

// Everything that must hold before the first window opens: process identity, the
// chosen interface language's table and the stored appearance (kept up to date).
void prepareApplication();

// Runs the application; returns the process exit code.
int runQuorvaneApp(int argc, char** argv);

}  // namespace qv
