#!/usr/bin/env bash
# Installs the Debian packages Provalto needs to build and run; with --for-tests also what the tests
# use as real peers (LibreOffice reads the built documents), with --for-fuzz what scripts/fuzz.sh
# needs. Works as root or through sudo.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-charts-dev libqt6opengl6-dev
    libzip-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    poppler-utils xvfb xauth fonts-liberation2 fonts-dejavu-core
    python3
    # Qt's Italian texts; the package and its checks: icons, desktop entries, metadata, MIME type.
    qt6-translations-l10n librsvg2-bin dpkg-dev fakeroot
    desktop-file-utils appstream shared-mime-info
)
if [ "${1:-}" = "--for-tests" ]; then
    # LibreOffice reads the built documents; openssl makes the https test's certificate; w3m is the
    # converter benchmark's yardstick.
    packages+=(libreoffice-writer-nogui openssl w3m)
fi
if [ "${1:-}" = "--for-fuzz" ]; then
    # scripts/fuzz.sh: clang 14 with libFuzzer and the sanitizers' run-time.
    packages+=(clang-14 libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
