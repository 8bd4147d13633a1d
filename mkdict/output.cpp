/*
 * Writes the built dictionary and its credits file. The credits are a fixed text. writeAtomically
 * puts the data in a temporary file in the target's own folder, flushes it to disk, and then
 * renames it over the target. Because of this, anyone reading the path sees either the old
 * complete file or the new complete one. The temporary file lives in the same folder so that the
 * rename stays within one file system.
 */
#include "mkdict/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace mkdict {

// main writes this fixed text beside the dictionary, under creditsFileName.
std::string creditsText() {
    return R"(mirta7dic.txt - an Esperanto-Japanese dictionary built on this computer by mirta7-mkdict
from the free dictionaries below. Japanese glosses reached through English only and
not confirmed by a second route are marked 《英語経由・未確認》.

Sources and licences
--------------------
ESPDIC (Esperanto-English), Paul Denisowski; FreeDict edition (Debian package
  dict-freedict-epo-eng). Creative Commons Attribution 3.0 Unported (CC BY 3.0).

EDICT / JMdict (Japanese-English), Jim Breen and the Electronic Dictionary Research
  and Development Group (Debian package edict); JMdict with French glosses in its FreeDict
  edition (dict-freedict-jpn-fra). Creative Commons Attribution-ShareAlike 3.0 (CC BY-SA 3.0).
  This dictionary uses the EDICT and JMdict dictionary files. These files are the property
  of the Electronic Dictionary Research and Development Group, and are used in conformance
  with the Group's licence (https://www.edrdg.org/edrdg/licence.html).

WikDict English-Japanese and French-Japanese, Karl Bartel, from Wiktionary via DBnary
  (Debian packages dict-freedict-eng-jpn, dict-freedict-fra-jpn). CC BY-SA 3.0.

Apertium Esperanto-English and Esperanto-French (Debian packages apertium-eo-en,
  apertium-eo-fr), read with lttoolbox. GNU General Public License, version 2 or later.

The hand-written core entries and the sample dictionary come with mirta7.

Nothing derived from these sources is distributed with mirta7: this file and the
dictionary beside it were made on this computer from the installed packages.
)";
}

bool writeAtomically(const std::string& path, std::string_view text, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    // A bare file name such as "out.txt" has no parent, so the temporary file goes in the current
    // folder.
    const auto folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    // The error is ignored on purpose. A folder that cannot be made shows up as a mkstemp failure
    // below, and that failure carries errno's message.
    fs::create_directories(folder, ec);
    // mkstemp replaces the six X's in place, so temp must be a writable buffer. For example,
    // "mirta7dic.txt" becomes something like "mirta7dic.txt.k3Q9aZ".
    std::string temp = (folder / (target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot write in " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    // write may take only part of the text, so the loop resumes at the byte offset already
    // written. A call interrupted by a signal is simply retried.
    while (written < text.size()) {
        const auto n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + temp + ": " + std::strerror(errno);
            close(fd);
            std::remove(temp.c_str());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // A dictionary is read by others: the usual permissions, not mkstemp's private ones.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    // The data is synced before the rename so that the name never points at a file whose contents
    // are not yet on disk. A failing close also counts as a failed write.
    if (fsync(fd) != 0 || close(fd) != 0) {
        error = "cannot write " + temp + ": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    // Within one file system, rename replaces an existing target in a single step. On failure, the
    // temporary file is removed, so nothing is left behind.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace mkdict
