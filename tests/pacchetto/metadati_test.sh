#!/usr/bin/env bash
# The desktop entries, the AppStream metadata and the MIME type of saved tests pass the validators
# of the desktop, and agree with each other.
# Usage: metadati_test.sh SOURCE_DIST BUILD_DIST
set -euo pipefail
dist=$1
generati=$2
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
fallito() { echo "FALLITO: $*" >&2; exit 1; }

trainer=$dist/example.provalto.Provalto.desktop
wizard=$dist/example.provalto.Fogliatore.desktop
metainfo=$generati/example.provalto.Provalto.metainfo.xml

uscita=$(desktop-file-validate "$trainer" "$wizard" 2>&1) || fallito "desktop-file-validate: $uscita"
[ -z "$uscita" ] || fallito "desktop-file-validate: $uscita"
appstreamcli validate --no-net "$metainfo" || fallito "appstreamcli validate"

# The wizard needs a hand-off file from the trainer: it stays out of the menus.
grep -qx 'NoDisplay=true' "$wizard" || fallito "the wizard's entry shows in the menus"
grep -q '^NoDisplay' "$trainer" && fallito "the trainer's entry is hidden"
grep -qx 'Exec=Provalto_Kap44 %f' "$trainer" || fallito "the trainer's entry does not pass the file"

# The MIME type: the trainer's entry declares it, and shared-mime-info builds it into its database.
tipo=$(sed -n 's/.*mime-type type="\([^"]*\)".*/\1/p' "$dist/example.provalto.Provalto.mime.xml")
[ "$tipo" = application/x-provalto-sessione ] || fallito "MIME type \"$tipo\""
grep -qx "MimeType=$tipo;" "$trainer" || fallito "the trainer's entry does not declare $tipo"
grep -q "<mediatype>$tipo</mediatype>" "$metainfo" || fallito "the metadata do not provide $tipo"
mkdir -p "$lavoro/mime/packages"
cp "$dist/example.provalto.Provalto.mime.xml" "$lavoro/mime/packages/"
errori=$(XDG_DATA_DIRS=$lavoro update-mime-database "$lavoro/mime" 2>&1) || fallito "update-mime-database: $errori"
[ -z "$errori" ] || fallito "update-mime-database: $errori"
grep -q "^[0-9]*:$tipo:\*\.test" "$lavoro/mime/globs2" || fallito "*.test is not $tipo"
grep -q 'provalto K44B SaveFile' "$lavoro/mime/magic" || fallito "no magic for a saved test"
echo "metadati validi"
