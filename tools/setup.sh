# shellcheck shell=bash
# What ./play, ./test and tools/fuzz share: the packages that they need, and the build. All chatter goes to standard error.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkgconf
    libglm-dev libbullet-dev librecast-dev nlohmann-json3-dev libfmt-dev libcli11-dev libstb-dev
    libsdl2-dev libsdl2-ttf-dev libepoxy-dev libopenal-dev
    libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri fonts-dejavu-core fonts-symbola
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang-format git python3 xvfb xauth xdotool strace openbox)
FUZZ_PACKAGES=(clang-19 libclang-rt-19-dev llvm-19)

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. If the build fails, install your system's equivalents of: $*"
        return
    fi

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2

# configure PRESET
configure() {
    local strict=OFF
    [ -z "${CI:-}" ] || strict=ON
    cmake -S "$ROOT" --preset "$1" --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR=$strict >/dev/null
} >&2

# build PRESET TARGET
build() {
    [ -f "$ROOT/build/$1/build.ninja" ] || configure "$1"
    cmake --build "$ROOT/build/$1" --target "$2"
} >&2
