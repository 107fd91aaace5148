#!/bin/bash
# Brings translations/vornarium_*.ts up to date with the texts in the sources
# (Qt's lupdate, Debian package qt6-l10n-tools). New texts arrive unfinished;
# texts gone from the sources are dropped. The build compiles the .ts files.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
languages=(de fr es it pt_BR ru zh_CN ja)
ts=()
for language in "${languages[@]}"; do
    ts+=("translations/vornarium_${language}.ts")
done
# UiText(context, text) is the Qt-free code's translate().
"$lupdate" -silent -no-obsolete -locations none -tr-function-alias translate+=UiText -I . \
    app ui view platform settings audio fish -ts "${ts[@]}"
