/*
 * grow reallocates to exactly n bytes and copies the old capacity over. setText asks for the
 * length plus one so the terminating zero fits, and release frees everything, leaving capacity 0.
 */
#include "yomitori/grow_buffer.h"

#include <cstring>

namespace yomitori {

char* GrowBuffer::grow(std::size_t n) {
    if (n > capacity_) {
        auto bigger = std::make_unique<char[]>(n);  // zero-filled
        if (data_) std::memcpy(bigger.get(), data_.get(), capacity_);
        data_ = std::move(bigger);
        capacity_ = n;
    }
    return data_.get();
}

void GrowBuffer::release() {
    data_.reset();
    capacity_ = 0;
    size_ = 0;
}

void GrowBuffer::setText(std::string_view text) {
    char* data = grow(text.size() + 1);
    if (!text.empty()) std::memcpy(data, text.data(), text.size());
    data[text.size()] = '\0';
    size_ = text.size();
}

}  // namespace yomitori
