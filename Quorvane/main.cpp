/*
 * Hands the command line to runQuorvaneApp and returns its result as the exit code.
 */
#include "app/QuorvaneApp.h"

int main(int argc, char** argv) { return qv::runQuorvaneApp(argc, argv); }
