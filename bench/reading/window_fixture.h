#pragma once
// The real window, started offscreen in a private home with fake-espeak as the engine and the real
// yomitori beside this program, for the window benchmarks.

#include <stdlib.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <iostream>
#include <memory>

#include "bench/reading/bench_support.h"
#include "mirta7/app/application.h"

namespace mirta7::bench {

struct BenchWindow {
    fs::path home;
    std::unique_ptr<mirta7::Application> app;

    explicit BenchWindow(const fs::path& dictionary) {
        char pattern[] = "/tmp/mirta7-bench-window-XXXXXX";
        home = ::mkdtemp(pattern);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
            const fs::path dir = home / name;
            fs::create_directories(dir);
            fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
            ::setenv(name, dir.c_str(), 1);
        }
        mirta7::AppOptions options;
        options.dictionary = dictionary;
        app = std::make_unique<mirta7::Application>(
            options, mirta7::AppEnvironment{exeDir(), {(exeDir() / "fake-espeak").string()}, [](int) {}});
        if (!app->start()) {
            app.reset();
            return;
        }
        // Function keys are shortcuts of the active window.
        QApplication::setActiveWindow(&app->window());
        if (!QTest::qWaitForWindowActive(&app->window())) std::cerr << "the window did not become active\n";
    }
    ~BenchWindow() {
        app.reset();
        fs::remove_all(home);
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;
};

}  // namespace mirta7::bench
