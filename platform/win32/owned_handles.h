// Owners of what Windows hands out to be freed by hand: a kernel object's
// handle (closed with CloseHandle) and memory a call allocated for its
// caller (freed with LocalFree). Each is freed once, on every path; the
// owners cannot be copied.
#ifndef PLATFORM_WIN32_OWNED_HANDLES_H_
#define PLATFORM_WIN32_OWNED_HANDLES_H_

#include <windows.h>

namespace platform {

// A handle closed when its owner goes. Null and INVALID_HANDLE_VALUE (the
// failures of different calls) own nothing.
class CScopedHandle {
 public:
  explicit CScopedHandle(HANDLE handle) : m_handle(handle) {}
  ~CScopedHandle() {
    if (Valid()) CloseHandle(m_handle);
  }
  CScopedHandle(const CScopedHandle&) = delete;
  CScopedHandle& operator=(const CScopedHandle&) = delete;

  HANDLE Get() const { return m_handle; }
  bool Valid() const { return m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE; }

 private:
  HANDLE m_handle;
};

// Memory of type `T` that a call allocated with LocalAlloc for its caller
// (CommandLineToArgvW's arguments), freed when its owner goes.
template <typename T>
class CScopedLocalMemory {
 public:
  explicit CScopedLocalMemory(T* memory) : m_memory(memory) {}
  ~CScopedLocalMemory() {
    if (m_memory != nullptr) LocalFree(m_memory);
  }
  CScopedLocalMemory(const CScopedLocalMemory&) = delete;
  CScopedLocalMemory& operator=(const CScopedLocalMemory&) = delete;

  T* Get() const { return m_memory; }

 private:
  T* m_memory;
};

}  // namespace platform

#endif  // PLATFORM_WIN32_OWNED_HANDLES_H_
