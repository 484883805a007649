#!/usr/bin/env bash
# check_layers_test.sh CHECKER
# Runs the layer check on small source trees made here, each with one known fault or none,
# and compares what it prints and how it exits with what a reader of its report expects.
set -uo pipefail
checker=${1:?usage: check_layers_test.sh CHECKER}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree every case starts from: each layer includes itself and a layer below it.
base() {
    local tree=$1
    mkdir -p "$tree"/{common,raster,filters,collage,cli,shell,editor,app}
    printf '#pragma once\n#include <string>\n' >"$tree/common/Text.h"
    printf '#include "common/Text.h"\n#include "raster/Bitmap32.h"\n#include <vector>\n' \
        >"$tree/raster/Bitmap32.h"
    printf '#include "raster/Bitmap32.h"\n  #  include "filters/Recipe.h"\n' >"$tree/filters/Recipe.h"
    printf '#include "filters/Recipe.h"\n#include <QImage>\n' >"$tree/collage/Page.cpp"
    printf '#include "collage/Page.h"\n#include "CanvasTexture.inc"\n' >"$tree/cli/main.cpp"
    printf '#include <QString>\n#include "raster/Bitmap32.h"\n' >"$tree/shell/Lang.h"
    printf '#include "shell/Lang.h"\n#include "collage/Page.h"\n' >"$tree/editor/EditorWindow.h"
    printf '// #include "app/StartUp.h" is how main starts it\n#include "editor/EditorWindow.h"\n' \
        >"$tree/app/main.cpp"
}

# check NAME STATUS EXPECTED [FILE LINE]...: a base tree with each FILE given the extra LINE,
# then the checker must exit with STATUS and print exactly EXPECTED (with $T for the tree).
check() {
    local name=$1 status=$2 expected=$3
    shift 3
    local tree="$work/$name"
    base "$tree"
    while [ $# -ge 2 ]; do
        mkdir -p "$(dirname "$tree/$1")"
        printf '%s\n' "$2" >>"$tree/$1"
        shift 2
    done
    local output got
    output=$("$checker" "$tree" 2>&1)
    got=$?
    expected=${expected//\$T/$tree}
    if [ "$got" -ne "$status" ] || [ "$output" != "$expected" ]; then
        echo "FAILED: $name: exit $got (expected $status), printed:"
        echo "$output"
        echo "expected:"
        echo "$expected"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

check downward_includes_pass 0 ''

check upward_include_fails 1 \
'$T/raster/Bitmap32.h:4: raster (layer 1) includes editor/EditorWindow.h from editor (layer 7), which is above it
1 fault(s): a folder includes only itself and folders below it' \
    raster/Bitmap32.h '#include "editor/EditorWindow.h"'

check angled_include_counts_too 1 \
'$T/shell/Lang.h:3: shell (layer 4) includes app/StartUp.h from app (layer 8), which is above it
1 fault(s): a folder includes only itself and folders below it' \
    shell/Lang.h '#include <app/StartUp.h>' \
    shell/Lang.h '#include <sys/types.h>'

check include_beside_fails 1 \
'$T/cli/main.cpp:3: cli (layer 4) includes shell/Lang.h from shell (layer 4), which is beside it
1 fault(s): a folder includes only itself and folders below it' \
    cli/main.cpp '#include "shell/Lang.h"'

check every_fault_is_named 1 \
'$T/Loose.h: a file outside every layer folder
$T/app/main.cpp:3: app includes widgets/Button.h from widgets, which has no layer; give it a rank in tests/layers/check_layers.sh
$T/common/Text.h:3: common (layer 0) includes raster/Bitmap32.h from raster (layer 1), which is above it
$T/filters/Recipe.h:3: filters (layer 2) includes rasterqt/BitmapImage.h from rasterqt (layer 2), which is beside it
4 fault(s): a folder includes only itself and folders below it' \
    Loose.h '#pragma once' \
    common/Text.h '#include "raster/Bitmap32.h"' \
    filters/Recipe.h '#include "rasterqt/BitmapImage.h"' \
    app/main.cpp '#include "widgets/Button.h"'

check new_folder_needs_a_rank 1 \
'$T/gadgets/: folder gadgets has no layer; give it a rank in tests/layers/check_layers.sh
1 fault(s): a folder includes only itself and folders below it' \
    gadgets/Gadget.h '#include "common/Text.h"' \
    gadgets/Gadget.cpp '#include "gadgets/Gadget.h"'

check qt_in_the_engine_fails 1 \
'$T/filters/Recipe.h:3: filters includes the Qt header <QtGui/QImage>; raster and filters stay free of Qt
$T/raster/Bitmap32.h:4: raster includes the Qt header <QColor>; raster and filters stay free of Qt
2 fault(s): a folder includes only itself and folders below it' \
    raster/Bitmap32.h '#include <QColor>' \
    filters/Recipe.h '# include <QtGui/QImage>'

if output=$("$checker" "$work/none" 2>&1) || [ "$output" != "check_layers: $work/none is not a folder" ]; then
    echo "FAILED: a missing folder is not reported as such: $output"
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
