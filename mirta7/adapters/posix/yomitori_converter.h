#pragma once
// The kana converter as the yomitori program: text goes to it and comes back through two files.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mirta7/ports/kana_converter.h"
#include "mirta7/ports/process_runner.h"

namespace mirta7 {

/// Where a failed conversion's reason goes; by default one line on standard error.
using ConverterLog = std::function<void(const std::string& reason)>;

/// Runs `yomitori -k IN` through the process runner (not a shell) for every conversion: writes the
/// prepared text as one CP932 line ending in CR LF to "yomitori.tmp" in the exchange folder, has the
/// program's standard output written to "yomitori-out.tmp" there, and reads that file back as CP932
/// lines. Both files are created anew for every run (what stood there before is removed, never followed
/// or opened), so a run that fails never hands back stale text. An exchange folder that is not a
/// private folder of this user is not used: a fresh private one in the temporary directory takes its
/// place for the rest of the run (logged once). Any failure (folder, input file, start, output file) gives no
/// lines; its reason is logged once, and not again while the same reason repeats. The window stays responsive
/// while the program runs, so another conversion can start inside that wait; it uses files of its own
/// ("yomitori-2.tmp", "yomitori-2-out.tmp", ...), so neither run reads the other's text.
class YomitoriConverter : public KanaConverter {
  public:
    /// program: full path of yomitori; folder: the exchange folder, created (mode 0700) when missing.
    YomitoriConverter(ProcessRunner& runner, std::string program, std::string folder, ConverterLog log = {});

    std::vector<std::u16string> convert(std::u16string_view prepared) override;

  private:
    std::vector<std::u16string> fail(const std::string& reason);
    /// Empty when the exchange folder can be used (switching to a fresh one if need be), else why not.
    std::string usableFolder();
    /// The exchange file with that ending ("yomitori.tmp", "yomitori-out.tmp") for the conversion running
    /// at the current depth.
    std::string pathOf(std::string_view ending) const;

    ProcessRunner& runner_;
    std::string program_;
    std::string folder_;
    ConverterLog log_;
    std::string lastReason_;
    bool inFreshFolder_ = false;
    int depth_ = 0;  ///< conversions running: the outermost one and those started inside its wait
};

/// The converter's output file split into lines: CP932, lines ending in CR LF or LF; a last line without
/// a line end counts, an empty file has no lines.
std::vector<std::u16string> splitOutputLines(std::string_view bytes);

}  // namespace mirta7
