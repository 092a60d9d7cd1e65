#!/usr/bin/env bash
# The engine compiles against an include folder of its own, but a quoted include is also looked
# up beside the including file, where a path up and out ("../data/...") would still reach the
# game. So every quoted include in engine/ must name a file under engine/, with no way up.
set -euo pipefail
cd "$(dirname "$0")/.."

stray=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' engine \
          --include='*.cpp' --include='*.hpp' |
        grep -vE '#[[:space:]]*include[[:space:]]*"engine/' ||
        true)
escaping=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]*\.\.' engine \
             --include='*.cpp' --include='*.hpp' ||
           true)

if [ -n "$stray$escaping" ]; then
  echo "check-engine-includes: the engine may include only engine/ headers:"
  printf '%s\n' "$stray" "$escaping" | sed '/^$/d' | sort -u
  exit 1
fi
