// Catches the end of the session as the window does, then says "ready" and blocks reading its standard
// input, where nothing comes: the event loop never runs. With "--loop" it runs the event loop instead
// and ends with code 3 once the termination arrives there.

#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "mirta7/app/termination_signal.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    mirta7::TerminationSignal termination;
    QObject::connect(&termination, &mirta7::TerminationSignal::terminated, [] { std::_Exit(3); });
    std::puts("ready");
    std::fflush(stdout);
    if (argc > 1 && std::strcmp(argv[1], "--loop") == 0) return QCoreApplication::exec();
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) != 0) {
    }
    return 0;
}
