#!/usr/bin/env bash
# The layer check passes on the repository and fails on each kind of wrong include planted
# into a small copy of the layout.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
check="$repo/scripts/check-layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$check" "$repo" >/dev/null || { echo "FAIL: the repository itself breaks the layers"; exit 1; }

plant() {  # plant FOLDER LINE: a tree whose FOLDER/planted.cpp holds LINE
    rm -rf "$work/tree" && mkdir -p "$work/tree/cmake" "$work/tree/$1"
    cp "$repo/cmake/core_layers.cmake" "$work/tree/cmake/"
    printf '%s\n' "$2" > "$work/tree/$1/planted.cpp"
}
expect() {  # expect pass|fail FOLDER LINE
    plant "$2" "$3"
    if bash "$check" "$work/tree" >"$work/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then echo "FAIL: $2 with '$3': expected $1, got $got"; cat "$work/out"; exit 1; fi
}

expect fail common    '#include "run/app_state.hpp"'
expect fail catalogue '#include "camera/menu_record.hpp"'
expect fail catalogue '#include "run/app_state.hpp"'
expect pass camera    '#include "run/editor_context.hpp"'
expect fail camera    '#include "mms/mms_file.hpp"'
expect fail messaging '#include "smtp/smtp_file.hpp"'
expect fail mms       '#include "smtp/smtp_records.hpp"'
expect fail smtp      '#include "app/startup.hpp"'
expect fail app       '#include "ui/main.hpp"'
expect fail camera    '#include <QString>'
expect fail cli       '#include "ui/dialog/dialog_widget.hpp"'
expect fail smtp      '#include <toml++/toml.h>'
expect fail app       '#include <toml++/toml.hpp>'
expect fail profile   '#include "app/startup.hpp"'
expect fail mms       '#include "profile/profile_reading.hpp"'
expect fail inspection '#include "profile/profile_reading.hpp"'
expect fail mms       '#include "inspection/file_inspection.hpp"'
expect pass profile   '#include "inspection/file_inspection.hpp"'
expect fail cli       '#include <curl/curl.h>'
expect fail ui        '#include <curl/curl.h>'
expect fail common    '#include <curl/curl.h>'
expect fail mailcheck '#include "smtp/smtp_file.hpp"'
expect fail cli       '#include "mailcheck/curl_check.hpp"'
expect pass mailcheck '#include <curl/curl.h>'
expect pass mailcheck '#include "common/mail_check_lines.hpp"'
expect pass smtp      '#include "messaging/carrier_database.hpp"'
expect pass app       '#include "camera/menu_record.hpp"'
expect pass ui        '#include "app/startup.hpp"'
expect pass profile   '#include <toml++/toml.h>'
expect pass app       '#include "profile/profile_reading.hpp"'
expect pass cli       '#include "profile/profile_reading.hpp"'
echo "check-layers: all planted includes judged as expected"
