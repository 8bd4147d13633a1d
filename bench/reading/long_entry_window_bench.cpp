// Reading one long entry aloud in the real window, against the entry's length: from the read button to
// the end of the page. The window runs offscreen with fake-espeak answering at once, at the speed whose
// pauses are nil (400), so what is timed is the window and the engine processes starting; the Japanese
// glosses go through the real yomitori. The time per character must stay the same as the entry grows:
// every utterance is highlighted in the box, and a highlight must not cost the length of the entry.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <fstream>
#include <string>

#include "bench/reading/bench_support.h"
#include "bench/reading/engine_starts.h"
#include "bench/reading/window_fixture.h"

namespace {

using namespace mirta7::bench;
using Clock = std::chrono::steady_clock;

/// A dictionary whose entry "longa" has a gloss of `characters` UTF-16 units of `unit` repeated, between
/// two short entries.
fs::path longEntryDictionary(std::int64_t characters, const std::u16string& unit) {
    std::u16string gloss;
    while (static_cast<std::int64_t>(gloss.size()) < characters) gloss += unit;
    const fs::path path =
        fs::temp_directory_path() / ("mirta7-bench-long-" + std::to_string(characters) + ".txt");
    std::ofstream out(path, std::ios::binary);
    const std::u16string text = u"antaux\tまえ\r\nlonga\t" + gloss + u"\r\npost\tあと\r\n";
    for (const char16_t c : text) {
        // Every unit used here lies in the Basic Multilingual Plane.
        if (c < 0x80) {
            out << static_cast<char>(c);
        } else if (c < 0x800) {
            out << static_cast<char>(0xC0 | (c >> 6)) << static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out << static_cast<char>(0xE0 | (c >> 12)) << static_cast<char>(0x80 | ((c >> 6) & 0x3F))
                << static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return path;
}

double cpuMilliseconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void readLongEntry(benchmark::State& state, const std::u16string& unit) {
    const std::int64_t characters = state.range(0);
    const fs::path dictionary = longEntryDictionary(characters, unit);
    {
        BenchWindow w(dictionary);
        if (!w.app) return state.SkipWithError("the window did not start");
        ::setenv("FAKE_ESPEAK_MS", "0", 1);
        EngineStarts engine(w.home / "engine.log");
        w.app->speechState().speechRate = u"400";
        auto& window = w.app->window();
        window.findChild<QCheckBox*>("jidouchk")->setChecked(false);
        window.findChild<QLineEdit*>("Text2")->setText(QStringLiteral("longa"));
        const auto searched = Clock::now();
        QTest::mouseClick(window.findChild<QPushButton*>("OK"), Qt::LeftButton);
        QTest::qWait(0);  // the page painted
        state.counters["page_ms"] = milliseconds(Clock::now() - searched);
        auto* readButton = window.findChild<QPushButton*>("yomiage");
        double cpu = 0;
        for (auto _ : state) {
            window.resultView().setCaret(0);
            engine.reset();
            const double cpuBefore = cpuMilliseconds();
            const auto pressed = Clock::now();
            // The reading runs inside the click and ends with the page.
            QTest::mouseClick(readButton, Qt::LeftButton);
            const double ms = milliseconds(Clock::now() - pressed);
            cpu += cpuMilliseconds() - cpuBefore;
            state.SetIterationTime(ms / 1000);
            state.counters["us_per_char"] = ms * 1000 / static_cast<double>(characters);
        }
        state.counters["cpu_us_per_char"] =
            cpu * 1000 / static_cast<double>(characters) / static_cast<double>(state.iterations());
        state.counters["engine_runs"] = engine.runs();
    }
    fs::remove(dictionary);
}

BENCHMARK_CAPTURE(readLongEntry, latin_clauses, std::u16string(u"bona kaj nova, "))
    ->Arg(1 << 18)
    ->Arg(1 << 20)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(readLongEntry, mixed_clauses, std::u16string(u"bona, 良い、 nova, 新しい、 "))
    ->Arg(1 << 14)
    ->Arg(1 << 16)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
