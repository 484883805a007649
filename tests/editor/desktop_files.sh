#!/usr/bin/env bash
# desktop_files.sh BUILD_DIR
# Installs the program into a scratch prefix and checks its desktop entry and metainfo with
# the desktop's own validators.
set -euo pipefail
build=$1
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/com.quorvel.OrnellPhoto.desktop
desktop-file-validate "$entry"
appstreamcli validate --no-net "$prefix/share/metainfo/com.quorvel.OrnellPhoto.metainfo.xml"
test -x "$prefix/bin/ornell-photo"
test -f "$prefix/share/icons/hicolor/scalable/apps/com.quorvel.OrnellPhoto.svg"
for type in image/png image/jpeg image/bmp image/tiff image/gif; do
    grep -q "^MimeType=.*$type;" "$entry" || { echo "the entry does not offer $type"; exit 1; }
done
echo "ok: desktop entry, metainfo and icon installed and valid"
