#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need, when any is
# missing. Sourced by run.sh and test.sh; does nothing when everything is there.
ornell_packages=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins
    libpng-dev libjpeg62-turbo-dev libzip-dev zlib1g-dev
    libheif-dev libavif-dev libexiv2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool imagemagick libvips-tools libxcb1-dev
    desktop-file-utils appstream help2man
    dbus at-spi2-core python3-pyatspi
    parallel
)

ornell_install_deps() {
    local missing=()
    for p in "${ornell_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures build/ once (again when CMakeLists change, which ninja notices) and builds.
# ccache sees paths relative to the checkout, so another clone or build folder of the same
# sources reuses what was compiled before.
ornell_build() {
    local dir=${ORNELL_BUILD_DIR:-build}
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" || return 1
    fi
    cmake --build "$dir" -j "$(nproc)"
}
