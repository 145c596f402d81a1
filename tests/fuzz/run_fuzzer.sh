#!/usr/bin/env bash
# Runs one fuzz target on its corpus: the inputs in corpus/<target>/ first,
# then new ones made from them; the dictionary <target>.dict when there is
# one. New inputs go to a scratch folder that is removed afterwards (the
# corpus in the repository changes only by hand); an input that fails is
# saved in the artifact folder as crash-*, timeout-* or oom-*.
#
#   run_fuzzer.sh FUZZER FUZZ_SOURCE_DIR ARTIFACT_DIR [libFuzzer options...]
set -euo pipefail
fuzzer=$1 source_dir=$2 artifacts=$3
shift 3
target=$(basename "$fuzzer")

options=(-timeout=60 -rss_limit_mb=4096 -print_final_stats=1 "-artifact_prefix=$artifacts/$target-")
[ -f "$source_dir/$target.dict" ] && options+=("-dict=$source_dir/$target.dict")

mkdir -p "$artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$fuzzer" "${options[@]}" "$@" "$scratch" "$source_dir/corpus/$target"
