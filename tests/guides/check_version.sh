#!/usr/bin/env bash
# The version of project() where the guides and the changes files name it:
# the title line of each README, and the newest entry ("## VERSION", the
# first heading of its level) of CHANGES.md and CHANGES.ja.md, so a new
# version has its entry in both languages. The zip's guides take the whole
# version when the package is made.
#
#   check_version.sh SOURCE_DIR VERSION
set -u
source "$(dirname "$0")/../test_lib.sh"
source_dir=$1
version=$2

check_line() {
  local file=$1 expected=$2 actual=$3
  [ "$actual" = "$expected" ] || fail "$file: \"$actual\", expected \"$expected\""
}
check_line README.md "# CAD drawing tools $version" "$(head -n 1 "$source_dir/README.md")"
check_line README.ja.md "# CAD 作図ツール $version" "$(head -n 1 "$source_dir/README.ja.md")"
for changes in CHANGES.md CHANGES.ja.md; do
  check_line "$changes" "## $version" "$(grep -m 1 '^## ' "$source_dir/$changes" | sed 's/ *(.*//')"
done
exit $failed
