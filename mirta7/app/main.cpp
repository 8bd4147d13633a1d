// mirta7: the talking Esperanto-Japanese dictionary window, or a search on the command line.

#include <QApplication>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "mirta7/app/application.h"
#include "mirta7/dictionary/search_command.h"

namespace {

std::filesystem::path executableDirectory(const char* argv0) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path exeDir = executableDirectory(argv[0]);
    // The command-line search never opens a window, so it must not need a display either.
    if (mirta7::isSearchCommand(argc, argv))
        return mirta7::runSearchCommand(argc, argv, exeDir, std::cout, std::cerr);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirta7"));
    QApplication::setDesktopFileName(QStringLiteral("mirta7"));
    QApplication::setQuitOnLastWindowClosed(false);

    mirta7::Application application(mirta7::parseOptions(QApplication::arguments()),
                                    mirta7::realEnvironment(exeDir));
    if (!application.start()) return 0;
    return QApplication::exec();
}
