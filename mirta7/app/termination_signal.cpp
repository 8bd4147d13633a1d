#include "mirta7/app/termination_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <csignal>

namespace mirta7 {
namespace {

int signalPipe[2] = {-1, -1};
constexpr std::array kCaught{SIGTERM, SIGHUP, SIGINT};
// How long the event loop has to take a termination up before the signal takes its default course.
constexpr unsigned kGraceSeconds = 3;

void onSignal(int) {
    const char byte = 1;
    // Only async-signal-safe work here: the event loop picks the byte up.
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
    // A window held up (a hung system call, a blocked read) must still end when told to.
    ::alarm(kGraceSeconds);
}

void onGraceOver(int) {
    ::signal(SIGTERM, SIG_DFL);
    ::raise(SIGTERM);
}

}  // namespace

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        ::alarm(0);
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        emit terminated();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kCaught) ::sigaction(signal, &action, nullptr);
    action.sa_handler = onGraceOver;
    ::sigaction(SIGALRM, &action, nullptr);
}

TerminationSignal::~TerminationSignal() {
    if (notifier_ == nullptr) return;
    ::alarm(0);
    for (const int signal : kCaught) std::signal(signal, SIG_DFL);
    std::signal(SIGALRM, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

}  // namespace mirta7
