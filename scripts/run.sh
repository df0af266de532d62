#!/usr/bin/env bash
# Installs what is missing, builds, and starts the trainer with the bundled bank.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
exec build/bin/Provalto_Kap44 "$@"
