# cmake -DPAGE=FILE -DTO=FILE -P CopyPlaygroundPage.cmake
# Copies the page that tries the tools (made by the WebAssembly build) to
# where the Windows package takes it, or stops the package, saying plainly
# what to build first.
if(NOT EXISTS "${PAGE}")
  message(FATAL_ERROR "The zip holds the page that tries the tools, playground.html, which the WebAssembly "
                      "build makes, and it is not there: ${PAGE}\n"
                      "Build it first: cmake --preset wasm && cmake --build --preset wasm -j2 "
                      "(bash scripts/test.sh builds it before the Windows build), or point "
                      "TOOLS_WASM_BUILD_DIR at such a build.")
endif()
file(COPY_FILE "${PAGE}" "${TO}" ONLY_IF_DIFFERENT)
