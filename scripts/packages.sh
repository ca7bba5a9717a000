# Sourced by the scripts: install the Debian packages Morvelin needs, and build with a preset.
# Idempotent: asks apt only when something is missing.

MORVELIN_PACKAGES=(
    cmake g++ pkg-config            # build
    clang-format                    # the formatting check of scripts/test
    qt6-base-dev                    # Qt 6 Core, Gui, Widgets, Test
    qt6-translations-l10n           # Dutch texts of Qt's own dialog buttons
    libturbojpeg0-dev               # decoding the card pictures
    fonts-liberation fonts-dejavu-core  # faces standing in for Tahoma, Arial, MS Sans Serif
)

# What scripts/test needs beyond the program: what it checks the install and the package
# with (desktop-file-validate, appstreamcli, appstream-util, lintian, and dpkg-shlibdeps
# and file for the package), Qt's SVG writer for tools/cardart's scalable icon, and the
# X client library the start-up benchmark watches the X server with.
MORVELIN_CHECK_PACKAGES=(desktop-file-utils appstream appstream-util lintian dpkg-dev file
    qt6-svg-dev libxcb1-dev)

# What scripts/screen-reader-tree needs to read the program through AT-SPI, as a screen
# reader does, under an X server and a session bus of its own.
MORVELIN_SCREEN_READER_PACKAGES=(xvfb dbus at-spi2-core python3-pyatspi)

morvelin_install_packages() {
    local missing=()
    local pkg
    for pkg in "${MORVELIN_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Morvelin: installing ${missing[*]}" >&2
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Morvelin: need root or sudo to install ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# Configures and builds with one of the presets of CMakePresets.json, so the scripts and
# an engineer's own `cmake --preset NAME` build alike. Further arguments go to the
# configure step (-DNAME=VALUE).
morvelin_configure_and_build() {
    local preset=$1
    shift
    cmake --preset "$preset" "$@"
    cmake --build --preset "$preset" -j "$(nproc)"
}
