#pragma once
// The command-line search: `mirta7 --search TEXT [--prefix] [--pages N] [--dictionary PATH]`.

#include <filesystem>
#include <ostream>

namespace mirta7 {

/// True when the arguments ask for a command-line search (they hold --search); no window is opened then.
bool isSearchCommand(int argc, char** argv);

/// Loads the dictionary (--dictionary PATH first, then the usual places), searches TEXT as if typed into
/// the search box and Enter pressed (--prefix: the prefix check box on), and writes the first page as UTF-8
/// with CR LF line ends to `out`. --pages N goes on like the continue button while a page ends with the
/// continuation line, up to N pages in all (0: until the search is complete; 1 by default). Load messages
/// go to `err`. Returns the exit code: 0; 1 when the dictionary cannot be read; 2 for a wrong command line.
int runSearchCommand(int argc, char** argv, const std::filesystem::path& exeDir, std::ostream& out,
                     std::ostream& err);

}  // namespace mirta7
