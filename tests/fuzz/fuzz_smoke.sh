#!/usr/bin/env bash
# One libFuzzer smoke run, a CTest test of the fuzz build (label fuzz):
#   fuzz_smoke.sh inspect|profile BUILD SEED-CLI
# fuzz_inspect feeds arbitrary bytes to the file inspector of quorvel-cli, fuzz_profile
# arbitrary text to the profile reader, the staging of what it asks for and the
# merging of a saved part into it; QUORVEL_FUZZ_SECONDS long each (30 by default). The corpora
# grow in BUILD/fuzz-corpus and BUILD/fuzz-corpus-profile between runs; a crash leaves its
# input in BUILD as crash-* (profile-crash-*), which the target replays when given that file.
# SEED-CLI (or QUORVEL_SEED_CLI) is the quorvel-cli that writes the inspector's seeds.
set -euo pipefail
target=${1:?usage: fuzz_smoke.sh inspect|profile BUILD SEED-CLI}
build=${2:?usage: fuzz_smoke.sh inspect|profile BUILD SEED-CLI}
seed_cli=${QUORVEL_SEED_CLI:-${3:?usage: fuzz_smoke.sh inspect|profile BUILD SEED-CLI}}
seconds=${QUORVEL_FUZZ_SECONDS:-30}
cd "$(dirname "$0")/../.."

# Seeds: the example files, each behind the byte that picks its kind (byte % 3: menu.dat,
# setup.dat, smtp.dat), its model ((byte / 3) % 18, 0 for none) and whether the checks are
# made right (54 and above; 128 and above with the addend).
seeds=$(mktemp -d)
profile_seeds=$(mktemp -d)
trap 'rm -rf "$seeds" "$profile_seeds"' EXIT
QUORVEL_MMS_PASSWORD=seed QUORVEL_SMTP_PASSWORD=seed \
    sh -c 'for f in menu mms smtp; do "$0" generate "examples/$f.toml" --out "$1" >/dev/null; done' \
    "$seed_cli" "$seeds"
seed() {  # selector byte, file
    { printf "\\$(printf '%03o' "$1")"; cat "$seeds/$2"; } > "$seeds/seed-$1-${2%.dat}"
}
seed 0 menu.dat
seed 24 menu.dat
seed 1 setup.dat
seed 13 setup.dat
seed 2 smtp.dat
seed 14 smtp.dat
seed 78 menu.dat
seed 193 setup.dat
seed 194 smtp.dat
rm "$seeds"/*.dat

# The profile reader's seeds: the examples, and a profile of all three parts as the desktop
# program saves it.
cp examples/*.toml "$profile_seeds"/
cat > "$profile_seeds/all-parts.toml" <<'PROFILE'
# Settings saved by Quorvel Setup.
model = 4  # Quorvel KB2
language = "English"
tv-mode = 0

[menu]
imageSize = "5MP"
videoLengthSeconds = 20

[mms]
mode = "Manual"
connectionType = "APN"
url = "http://mms.example.net/mms"
apn = "mms.example.net"
gateway = "10.10.10.10"
port = "8080"
password-env = "QUORVEL_MMS_PASSWORD"
phoneFormat = "International"
phone1 = "+4917012345678"

[smtp]
mode = 'Auto'
countryPosition = "United Kingdom"
operatorPosition = "Vodafone"
smtpServer = "smtp.example.org"
smtpPort = "25"
senderEmail = "camera@example.org"
senderPassword = "pw"
recipientEmail = "ranger@example.org"
PROFILE

case $target in
  inspect)
    mkdir -p "$build/fuzz-corpus"
    "$build/cli/fuzz_inspect" -max_total_time="$seconds" -max_len=1024 -timeout=10 \
        -artifact_prefix="$build/" -print_final_stats=1 "$build/fuzz-corpus" "$seeds" ;;
  profile)
    mkdir -p "$build/fuzz-corpus-profile"
    "$build/cli/fuzz_profile" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -dict=cli/fuzz/profile.dict -artifact_prefix="$build/profile-" -print_final_stats=1 \
        "$build/fuzz-corpus-profile" "$profile_seeds" ;;
  *) echo "fuzz_smoke.sh: inspect or profile, not $target" >&2; exit 2 ;;
esac
