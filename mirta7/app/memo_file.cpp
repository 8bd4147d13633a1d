#include "mirta7/app/memo_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/utf.h"

namespace mirta7 {

MemoSave MemoFile::save(std::u16string_view text) {
    if (text.empty()) return MemoSave::Nothing;
    const auto fail = [this](int code) {
        error_ = std::strerror(code);
        return MemoSave::Failed;
    };
    std::error_code ignored;
    std::filesystem::create_directories(memoPath_.parent_path(), ignored);

    // stdio rather than a stream: its close reports a full disk, and errno names the cause.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(
        std::fopen(memoPath_.c_str(), memoWritten_ ? "ab" : "wb"), std::fclose);
    if (!file) return fail(errno);
    const std::string block = common::toUtf8(text) + "\r\n";
    if (std::fwrite(block.data(), 1, block.size(), file.get()) != block.size() ||
        std::fflush(file.get()) != 0)
        return fail(errno);
    memoWritten_ = true;
    return MemoSave::Saved;
}

}  // namespace mirta7
