#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a read-only root and runs the unpacked programs'
# windowless paths as an ordinary user (nobody, when the test runs as root): the print preparation
# writes the statistics and the test log into that user's data folder and nothing inside the tree.
# Usage: pacchetto_deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
lavoro=$(mktemp -d)
trap 'chmod -R u+w "$lavoro" 2>/dev/null; rm -rf "$lavoro"' EXIT
chmod 755 "$lavoro"
fallito() { echo "FALLITO: $*" >&2; exit 1; }

# The package.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$lavoro/pacchetto" >"$lavoro/cpack.log" 2>&1 ||
    { cat "$lavoro/cpack.log"; fallito "cpack"; }
versione=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$lavoro/pacchetto/provalto_${versione}_amd64.deb
[ -f "$deb" ] || fallito "no $(basename "$deb"): $(ls "$lavoro/pacchetto")"
dipendenze=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libc6 poppler-utils qt6-translations-l10n fonts-liberation2; do
    [[ $dipendenze == *"$d"* ]] || fallito "Depends lacks $d: $dipendenze"
done

# The installed tree.
radice=$lavoro/radice
dpkg-deb -x "$deb" "$radice"
for f in bin/Provalto_Kap44 bin/FogliatoreK44 bin/provalto-bank bin/provalto-import bin/provalto-html2text \
    share/provalto/kap44b.dat lib/provalto/converter.bin \
    share/applications/example.provalto.Provalto.desktop share/applications/example.provalto.Fogliatore.desktop \
    share/metainfo/example.provalto.Provalto.metainfo.xml share/mime/packages/example.provalto.Provalto.xml \
    share/icons/hicolor/scalable/apps/example.provalto.Provalto.svg \
    share/icons/hicolor/48x48/apps/example.provalto.Provalto.png \
    share/icons/hicolor/256x256/apps/example.provalto.Fogliatore.png; do
    [ -e "$radice/usr/$f" ] || fallito "the package lacks /usr/$f"
done
[ ! -e "$radice/usr/bin/portable" ] || fallito "the package is portable"
desktop-file-validate "$radice"/usr/share/applications/*.desktop || fallito "desktop-file-validate"
appstreamcli validate --no-net "$radice"/usr/share/metainfo/*.xml >/dev/null || fallito "appstreamcli"

# An ordinary user with a home of their own, and a tree nobody may write.
casa=$lavoro/casa
mkdir "$casa"
utente=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$casa"
    utente=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
chmod -R a-w "$radice"
elenco() { (cd "$radice" && find . -printf '%p %s %T@ %m\n' | sort); }
prima=$(elenco)
esegui() { # esegui [VAR=VALUE...] PROGRAM ARGS: no display, the user's own folders
    env -i PATH=/usr/bin:/bin HOME="$casa" XDG_DATA_HOME="$casa/.local/share" TMPDIR="$casa" LANG=C.UTF-8 \
        "${utente[@]}" "$@"
}
bin=$radice/usr/bin
dati=$casa/.local/share/Provalto

uscita=$(esegui "$bin/Provalto_Kap44" --prepara-stampa "$casa/stampa.tmp" --numero 20) ||
    fallito "--prepara-stampa"
[ "$uscita" = "$bin/FogliatoreK44 '*$casa/stampa.tmp'" ] || fallito "wizard's command line: $uscita"
[ -s "$dati/kap44b.dat.rec" ] || fallito "no statistics file in $dati"
grep -q '^DOM:' "$dati/kap44b.log" || fallito "no test log in $dati"
head -1 "$casa/stampa.tmp" | grep -q 'provalto K44B SaveFile' || fallito "no hand-off file"
esegui "$bin/FogliatoreK44" --docx "$casa/test.docx" "*$casa/stampa.tmp" >/dev/null || fallito "--docx"
[ -s "$casa/test.docx" ] || fallito "no document"

# Help and version in Italian without a display; the windows say they need one.
esegui "$bin/Provalto_Kap44" --help | grep -q '^Uso: Provalto_Kap44' || fallito "trainer --help"
esegui "$bin/FogliatoreK44" --help | grep -q '^Uso: FogliatoreK44' || fallito "wizard --help"
esegui "$bin/Provalto_Kap44" --version | grep -qx "Provalto_Kap44 (Provalto) $versione" || fallito "--version"
esegui "$bin/provalto-html2text" --help | grep -q '^Uso: provalto-html2text' || fallito "html2text --help"
senza_display() { # senza_display PROGRAM ARGS: one Italian line on stderr, status 1
    local stato=0 errore
    errore=$(esegui "$@" 2>&1 >/dev/null) || stato=$?
    [ "$stato" -eq 1 ] || fallito "$* without a display: status $stato"
    [[ $errore == *"serve un desktop grafico"* && $(wc -l <<<"$errore") -eq 1 ]] ||
        fallito "$* without a display: $errore"
}
senza_display "$bin/Provalto_Kap44"
senza_display "$bin/FogliatoreK44" "*$casa/stampa.tmp"

[ "$(elenco)" = "$prima" ] || fallito "something was written inside the installed tree"
echo "pacchetto valido: $(basename "$deb")"
