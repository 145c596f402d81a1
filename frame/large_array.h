// Arrays of a size proportional to the selection, read in random order.
#ifndef FRAME_LARGE_ARRAY_H_
#define FRAME_LARGE_ARRAY_H_

#include <cstddef>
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

#endif  // FRAME_LARGE_ARRAY_H_
