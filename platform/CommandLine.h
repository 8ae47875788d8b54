#pragma once
// What the program was started with, the same way on every system.
#include <string>
#include <vector>

namespace platform {

// The arguments after the program's name, in UTF-8. Windows hands main() its
// arguments in the local code page, which cannot hold every file name; there
// they are read again from the wide command line.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// A windowed Windows program has no console of its own: its --help, --version
// and --verify write to the console it was started from, when there is one.
// Elsewhere nothing to do.
void UseStartingConsole();

}  // namespace platform
