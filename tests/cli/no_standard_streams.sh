#!/usr/bin/env bash
# quorvel-cli writes through the C library. The standard streams and their start-up (which
# constructs them and the classic locale before main, more work than reading a settings
# file) must not be linked into it: a single use of std::cout brings them back.
#   no_standard_streams.sh NM PROGRAM
set -euo pipefail
nm=$1
program=$2
found=$("$nm" -C "$program" | grep -E ' (std::(cout|cerr|clog|cin)|std::ios_base::Init::Init\(\))$' || true)
if [ -n "$found" ]; then
    echo "quorvel-cli links the standard streams:"
    echo "$found"
    exit 1
fi
echo "quorvel-cli links none of the standard streams"
