#include "mirta7/app/memo_file.h"

#include <system_error>

#include "common/utf.h"
#include "mirta7/app/safe_file.h"

namespace mirta7 {
namespace {

// The memo collects the pages of one run; a file beyond this is none of ours to copy.
constexpr std::size_t kMaxMemoBytes = 256 * 1024 * 1024;

}  // namespace

MemoSave MemoFile::save(std::u16string_view text) {
    if (text.empty()) return MemoSave::Nothing;
    const auto fail = [this](std::string error) {
        error_ = std::move(error);
        return MemoSave::Failed;
    };
    // The folder's own error: a folder that cannot be made is the cause, not the missing file after it.
    if (auto problem = makeParentFolder(memoPath_); !problem.empty()) return fail(problem);

    std::string content;
    if (memoWritten_) {
        // What was saved before in this run, if it is still our plain file; a link put in its place is
        // replaced, never followed.
        FileContent before = readWholeFile(memoPath_, kMaxMemoBytes, false);
        std::error_code ignored;
        if (!before.error.empty() &&
            std::filesystem::is_regular_file(std::filesystem::symlink_status(memoPath_, ignored)))
            return fail(before.error);
        content = std::move(before.bytes);
    }
    content += common::toUtf8(text) + "\r\n";
    // A new file renamed into place: a full disk or any other failure leaves the memo as it was.
    if (auto problem = replaceFile(memoPath_, content); !problem.empty()) return fail(problem);
    memoWritten_ = true;
    return MemoSave::Saved;
}

}  // namespace mirta7
