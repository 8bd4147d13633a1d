#pragma once
// The converter's grow-only byte buffer: reused for every line and every piece, grown to the exact size
// asked for, never shrunk.

#include <cstddef>
#include <memory>
#include <string_view>

namespace yomitori {

class GrowBuffer {
  public:
    /// The data, first made exactly n bytes long when n exceeds the capacity (content kept, new bytes zero).
    char* grow(std::size_t n);

    /// Frees the data; the buffer is empty again with capacity 0.
    void release();

    /// Replaces the text: grows to its length plus one and copies it with a terminating zero.
    void setText(std::string_view text);

    /// The current text (it may hold zero bytes of its own; its length is kept apart).
    std::string_view text() const { return {data_.get(), size_}; }
    std::size_t capacity() const { return capacity_; }

  private:
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

}  // namespace yomitori
