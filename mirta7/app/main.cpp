// mirta7: the talking Esperanto-Japanese dictionary window, or a search on the command line.

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "mirta7/app/application.h"
#include "mirta7/dictionary/search_command.h"

namespace {

// Printed alone to the error stream after a wrong command line, and followed by kOptions for
// --help.
constexpr std::string_view kUsage =
    "Usage: mirta7 [--dictionary PATH]\n"
    "       mirta7 --search TEXT [--prefix] [--pages N] [--dictionary PATH]\n"
    "       mirta7 --help | --version\n";

constexpr std::string_view kOptions =
    "\n"
    "The talking Esperanto-Japanese dictionary. Without --search it opens its window.\n"
    "\n"
    "  --dictionary PATH     read this dictionary file instead of looking in the usual places\n"
    "  --search TEXT         print the first page of the search for TEXT, open no window\n"
    "  --prefix              with --search: search TEXT as a prefix\n"
    "  --pages N             with --search: go on for up to N pages (0: every page)\n"
    "  --type TEXT           once the window is up, type TEXT into the search box and press Enter\n"
    "  --screenshot FILE     then save the window as a PNG image\n"
    "  --exit-by button|close  then end through the exit button or the close box\n"
    "  --help                print this help and exit\n"
    "  --version             print the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, -reverse, ...) are handed to Qt.\n";

/// The window's options and Qt's own, each with whether a value follows it. Anything else is refused
/// here, before Qt is asked for a display.
struct KnownOption {
    std::string_view name;
    bool takesValue;
};
// Names match exactly, so a form such as "--dictionary=PATH" is refused as unknown. An option that
// takes a value swallows the next argument unchecked: "--type --help" types "--help" into the box
// instead of printing the help.
constexpr KnownOption kWindowOptions[] = {
    {"--dictionary", true},   {"--type", true},        {"--screenshot", true},
    {"--exit-by", true},      {"-platform", true},     {"-platformpluginpath", true},
    {"-platformtheme", true}, {"-plugin", true},       {"-qwindowgeometry", true},
    {"-qwindowicon", true},   {"-qwindowtitle", true}, {"-session", true},
    {"-display", true},       {"-style", true},        {"-stylesheet", true},
    {"-reverse", false},      {"-widgetcount", false},
};

enum class RunKind { window, search, help, version, wrong };

struct CommandLine {
    RunKind kind = RunKind::window;
    std::string problem;  ///< for RunKind::wrong
};

// Arguments are read left to right, and the first one that decides ends the scan: "--bogus --help"
// is wrong, while "--help --bogus" prints the help. Values are only counted here, not checked. A
// search command line is recognised first and never reaches the loop.
CommandLine readCommandLine(int argc, char** argv) {
    // The search reads its own options and reports its own mistakes.
    if (mirta7::isSearchCommand(argc, argv)) return {RunKind::search, {}};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return {RunKind::help, {}};
        if (arg == "--version") return {RunKind::version, {}};
        const auto* known = std::find_if(std::begin(kWindowOptions), std::end(kWindowOptions),
                                         [&](const KnownOption& option) { return option.name == arg; });
        if (known == std::end(kWindowOptions))
            return {RunKind::wrong, "unknown argument: " + std::string(arg)};
        // The ++i steps over the value. With the option last, as in "mirta7 --type" (argc 2), i
        // becomes 2 and the result is "--type needs a value".
        if (known->takesValue && ++i >= argc) return {RunKind::wrong, std::string(arg) + " needs a value"};
    }
    // Every argument is known and complete, so the result is the default: RunKind::window with no
    // problem.
    return {};
}

// On Linux, the link /proc/self/exe names the running binary even when it was started through a
// symbolic link or the PATH. If that link cannot be read, argv[0] made absolute against the
// current directory is used instead.
std::filesystem::path executableDirectory(const char* argv0) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path exeDir = executableDirectory(argv[0]);
    // Everything but the window itself answers before QApplication exists, so it needs no display.
    const CommandLine commandLine = readCommandLine(argc, argv);
    switch (commandLine.kind) {
        case RunKind::search:
            return mirta7::runSearchCommand(argc, argv, exeDir, std::cout, std::cerr);
        case RunKind::help:
            std::cout << kUsage << kOptions;
            return 0;
        case RunKind::version:
            std::cout << "mirta7 " << MIRTA7_VERSION << '\n';
            return 0;
        case RunKind::wrong:
            std::cerr << "mirta7: " << commandLine.problem << '\n' << kUsage;
            // Usage mistakes end with status 2; help and version end with 0.
            return 2;
        case RunKind::window:
            break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirta7"));
    QApplication::setApplicationVersion(QStringLiteral(MIRTA7_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("mirta7"));
    // Closing the last window does not end the event loop by itself; the window's close handler
    // runs the exit steps instead.
    QApplication::setQuitOnLastWindowClosed(false);

    mirta7::Application application(mirta7::parseOptions(QApplication::arguments()),
                                    mirta7::realEnvironment(exeDir));
    // A start that declines to run ends with status 0 and no event loop.
    if (!application.start()) return 0;
    return QApplication::exec();
}
