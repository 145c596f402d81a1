#!/usr/bin/env bash
# The Linux build that Windows tests compare drawings with: each drawing
# tool's program must be there, built first. Says plainly what to build when
# one is not.
#
#   native_build.sh NATIVE_BUILD_DIR TOOL...
set -u
source "$(dirname "$0")/../test_lib.sh"
build=$1
shift
for tool in "$@"; do
  [ -x "$build/$tool/$tool" ] || fail "no Linux $tool in $build"
done
if ((failed)); then
  echo "The sample menu's drawings under Wine are compared with the Linux tools' of $build:"
  echo "build the native preset first (cmake --preset native && cmake --build --preset native -j2),"
  echo "or name another Linux build with cmake --preset windows -DTOOLS_NATIVE_BUILD_DIR=FOLDER."
fi
exit $failed
