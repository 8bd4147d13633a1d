#pragma once
// The memo: the result pages the user chose to keep during one run.

#include <filesystem>
#include <string>
#include <string_view>

namespace mirta7 {

/// What a save did.
enum class MemoSave {
    Nothing,  ///< the result box was empty
    Saved,
    Failed,  ///< the file could not be created or written; error() says why
};

/// `memoPath` and `memoWritten`. The first successful save of a run replaces the file, every later one
/// appends; each save writes the text as UTF-8 followed by CR LF. Every save writes a new file beside
/// the memo and renames it into place, so a failed save leaves the memo as it was, and a symbolic link
/// at the memo's place is replaced, never followed.
class MemoFile {
  public:
    explicit MemoFile(std::filesystem::path memoPath) : memoPath_(std::move(memoPath)) {}

    const std::filesystem::path& path() const { return memoPath_; }
    bool written() const { return memoWritten_; }
    /// The system's text for the last failure.
    const std::string& error() const { return error_; }

    /// Saves one block. A failed first save leaves memoWritten false, so the next save still replaces
    /// the file of an earlier run instead of adding to it.
    MemoSave save(std::u16string_view text);

  private:
    std::filesystem::path memoPath_;
    bool memoWritten_ = false;
    std::string error_;
};

}  // namespace mirta7
