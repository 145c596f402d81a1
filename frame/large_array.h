// Arrays of a size proportional to the selection, read in random order.
#ifndef FRAME_LARGE_ARRAY_H_
#define FRAME_LARGE_ARRAY_H_

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"

// Makes room in `array` for at least `count` items, before any of that room
// is used, and asks for large pages for it (a hint: only speed changes).
// Throws what the vector throws when there is no room.
template <class T>
void ReserveLargeArray(std::vector<T>& array, size_t count) {
  bool untouched = array.capacity() < count;
  array.reserve(count);
  if (untouched) platform::PreferLargePages(array.data(), array.capacity() * sizeof(T));
}

// A new array of `count` copies of `value`, its room asked for in large pages
// as ReserveLargeArray does. Throws what the vector throws when there is no
// room.
template <class T>
std::vector<T> LargeArray(size_t count, const T& value = T()) {
  std::vector<T> array;
  ReserveLargeArray(array, count);
  array.assign(count, value);
  return array;
}

// Makes room in `array` for one item per `bytesPerItem` bytes of a selection
// file of `selectionBytes`, sparing the copies of a growing vector. When that
// room cannot be had (a huge file of long lines), leaves the array as it is:
// it then grows as the items come. Needs no exceptions: the room is asked of
// malloc first, which answers null where the vector would throw, or abort in
// a build without exceptions (WebAssembly). REQUIRES: bytesPerItem > 0.
template <class T>
void ReserveForSelection(std::vector<T>& array, std::uint64_t selectionBytes, std::uint64_t bytesPerItem) {
  const std::uint64_t count = selectionBytes / bytesPerItem;
  if (count <= array.capacity() || count > array.max_size()) return;
  void* room = std::malloc(static_cast<size_t>(count) * sizeof(T));
  if (room == nullptr) return;  // no room up front: the items are read as they come
  std::free(room);
  ReserveLargeArray(array, static_cast<size_t>(count));
}

#endif  // FRAME_LARGE_ARRAY_H_
