#!/usr/bin/env bash
# check_layers.sh SRC
# Checks that the folders under SRC include each other only downwards: a file may include
# its own folder and folders of a lower rank, never one of the same rank (beside it) or a
# higher one (above it). raster and filters include no Qt header either. Prints one line
# per fault, naming the file, the line and the folders, and fails when there is any.
# Plain bash and POSIX awk, so that it runs on a fresh system without anything installed.
set -euo pipefail

# The layers, lowest first. A new folder gets a rank here before anything may include it.
ranks='
common 0
raster 1
filters 2
rasterqt 2
collage 3
cli 4
shell 4
scene 4
capture 3
dialogs 5
capturewindow 6
collagewindows 6
editor 7
app 8
'
# Engine folders that must build without Qt.
qt_free='raster filters'

src=${1:?usage: check_layers.sh SRC}
if [ ! -d "$src" ]; then
    echo "check_layers: $src is not a folder"
    exit 2
fi
src=${src%/}

cd "$src"
find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.c' \
    -o -name '*.inc' \) | sed 's|^\./||' | LC_ALL=C sort |
    awk -v src="$src" -v ranks="$ranks" -v qt_free="$qt_free" '
    BEGIN {
        count = split(ranks, lines, "\n")
        for (i = 1; i <= count; i++)
            if (split(lines[i], pair, " ") == 2) rank[pair[1]] = pair[2]
        split(qt_free, list, " ")
        for (i in list) no_qt[list[i]] = 1
        faults = 0
    }
    function fault(message) {
        print message
        faults++
    }
    {
        file = $0
        slash = index(file, "/")
        own = slash ? substr(file, 1, slash - 1) : ""
        if (own == "") {
            fault(src "/" file ": a file outside every layer folder")
            next
        }
        if (!(own in rank)) {
            if (!(own in reported))
                fault(src "/" own "/: folder " own " has no layer; give it a rank in tests/layers/check_layers.sh")
            reported[own] = 1
            next
        }
        line_number = 0
        while ((getline text < file) > 0) {
            line_number++
            if (text !~ /^[ \t]*#[ \t]*include[ \t]*[<"]/) continue
            where = src "/" file ":" line_number ": "
            if ((own in no_qt) && text ~ /^[ \t]*#[ \t]*include[ \t]*<Q/) {
                header = text
                sub(/^[^<]*/, "", header)
                sub(/>.*$/, ">", header)
                fault(where own " includes the Qt header " header "; raster and filters stay free of Qt")
                continue
            }
            if (text !~ /^[ \t]*#[ \t]*include[ \t]*[<"][^">\/]+\//) continue
            angled = text ~ /^[ \t]*#[ \t]*include[ \t]*</
            path = text
            sub(/^[^<"]*[<"]/, "", path)
            sub(/[">].*$/, "", path)
            other = substr(path, 1, index(path, "/") - 1)
            if (other == own) continue
            # <folder/...> is a system or library header unless it names one of ours.
            if (angled && !(other in rank)) continue
            if (!(other in rank)) {
                fault(where own " includes " path " from " other ", which has no layer; give it a rank in tests/layers/check_layers.sh")
                continue
            }
            if (rank[other] + 0 < rank[own] + 0) continue
            place = rank[other] + 0 == rank[own] + 0 ? "beside" : "above"
            fault(where own " (layer " rank[own] ") includes " path " from " other " (layer " rank[other] "), which is " place " it")
        }
        close(file)
    }
    END {
        if (faults) {
            print faults " fault(s): a folder includes only itself and folders below it"
            exit 1
        }
    }'
