#!/usr/bin/env bash
# The Wine prefix the Windows build's tests share (a CTest fixture): "make DIR" makes it afresh,
# "remove DIR" ends its Wine and deletes it.
set -euo pipefail
action=${1:?usage: wine_prefix.sh make|remove DIR}
dir=${2:?usage: wine_prefix.sh make|remove DIR}
cd "$(dirname "$0")/../.."
case $action in
  make) QUORVEL_WINE_PREFIX=$dir source scripts/wine-prefix ;;
  remove) WINEPREFIX=$dir /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$dir" ;;
  *) echo "wine_prefix.sh: make or remove, not $action" >&2; exit 2 ;;
esac
