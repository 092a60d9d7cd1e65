#!/usr/bin/env bash
# Lists the tracked C++ sources that clang-format (with the repository's .clang-format) would
# change, and fails when there are any. `clang-format -i FILE` puts one right.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
  echo "check-format: $clang_format not found (tools/setup.sh installs it)" >&2
  exit 1
fi

unformatted=$(git ls-files -z '*.cpp' '*.hpp' |
  xargs -0 -P "$(nproc)" -n 8 sh -c '
    for file; do
      "$0" --dry-run -Werror "$file" >/dev/null 2>&1 || echo "$file"
    done' "$clang_format" | sort)

if [ -n "$unformatted" ]; then
  echo "check-format: not formatted, run clang-format -i on:"
  echo "$unformatted"
  exit 1
fi
