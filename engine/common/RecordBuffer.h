#pragma once

#include "classlib/core/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

// The bytes of a stretch of records. Appending checks no room: the caller reserves room for a
// whole record first (Reserve), so the formats write with plain copies, as a hand-written loop
// would, instead of a capacity check per piece.
class RecordBuffer {
public:
  RecordBuffer() = default;
  // A buffer moved from is empty: its storage went with the move, and so does its size.
  RecordBuffer(RecordBuffer&& other) noexcept
      : storage_(std::move(other.storage_)), size_(std::exchange(other.size_, 0)) {}
  RecordBuffer& operator=(RecordBuffer&& other) noexcept {
    storage_ = std::move(other.storage_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  void Clear() { size_ = 0; }
  void Reserve(std::size_t room) {
    if (storage_.size() - size_ < room) {
      storage_.resize(std::max(2 * storage_.size(), size_ + room));
    }
  }

  // Inlined always: these run a few times for every field, and a call costs more than a copy.
  [[gnu::always_inline]] RecordBuffer& operator+=(std::string_view text) {
    CopyBytes(storage_.data() + size_, text.data(), text.size());
    size_ += text.size();
    return *this;
  }
  [[gnu::always_inline]] RecordBuffer& operator+=(char c) {
    storage_[size_++] = c;
    return *this;
  }

  // Replaces the byte at position.
  void Put(std::size_t position, char c) { storage_[position] = c; }

  // Takes out the byte at position.
  void Erase(std::size_t position) {
    std::memmove(storage_.data() + position, storage_.data() + position + 1, size_ - position - 1);
    --size_;
  }

  void LowerCaseAsciiFrom(std::size_t from) {
    LowerCaseAsciiInPlace(storage_.data() + from, size_ - from);
  }

  std::size_t Size() const { return size_; }
  void Truncate(std::size_t size) { size_ = size; }
  std::string_view View() const { return std::string_view(storage_.data(), size_); }
  std::string_view Tail(std::size_t from) const { return View().substr(from); }

private:
  // Most pieces of a record are a few bytes long: those are copied with fixed-size copies,
  // which compile to plain loads and stores, where a call to memcpy (or WebAssembly's
  // memory.copy) would cost more than the copy itself. GCC, inlining this for a short array,
  // warns of the branches for longer sizes, which that array's size rules out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
  [[gnu::always_inline]] static void CopyBytes(char* to, const char* from, std::size_t size) {
    if (size > 32) {
      std::memcpy(to, from, size);
    } else if (size > 16) { // two copies of 16 that overlap in the middle
      std::memcpy(to, from, 16);
      std::memcpy(to + size - 16, from + size - 16, 16);
    } else if (size >= 8) { // two copies of 8 that overlap in the middle
      std::memcpy(to, from, 8);
      std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + size - 4, from + size - 4, 4);
    } else {
      for (std::size_t i = 0; i < size; ++i) {
        to[i] = from[i];
      }
    }
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

  std::vector<char> storage_;
  std::size_t size_ = 0;
};
