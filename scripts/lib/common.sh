# What the scripts share: the folders, the packages and the build.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)
build=$root/build

declare -A packages=(
  [x64]="cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest"
  [x86]="cmake ninja-build g++-mingw-w64-i686-posix libz-mingw-w64-dev"
  # 32-bit programs need Wine's 32-bit half, which only comes from the i386 architecture.
  # The tests at other screen sizes set the display's work area with xprop and give it modes with xrandr; the
  # 32-bit programs change the mode only through the i386 RandR library.
  [wine]="wine wine64 wine32:i386 libxrandr2:i386 xvfb xauth xcompmgr locales fonts-wine fonts-wqy-microhei
    x11-utils x11-xserver-utils"
  [format]="clang-format"
  # Independent implementations that tests and benchmarks compare with, and the native sanitizers.
  [references]="clang libclang-rt-14-dev zlib1g-dev libsqlite3-dev zip unzip p7zip-full openssl gzip"
)

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# install_packages GROUP...
install_packages() {
  local group package installed native missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  # A package of another architecture is only known by its qualified name, such as wine32:i386; one that
  # several architectures may share is qualified even in the machine's own.
  installed=$(dpkg-query -W -f ' ${db:Status-Status}:${binary:Package} ')
  native=$(dpkg --print-architecture)
  for group; do
    for package in ${packages[$group]}; do
      [[ $installed == *" installed:$package "* || $installed == *" installed:$package:$native "* ]] ||
        missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
  fi
  "${sudo[@]}" "${apt[@]}" update >&2
  "${sudo[@]}" "${apt[@]}" -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET
configure() {
  install_packages "$1"
  # Again after a change of the presets, which a build folder would otherwise keep ignoring.
  [[ -f $build/$1/build.ninja && $build/$1/CMakeCache.txt -nt $root/CMakePresets.json ]] ||
    cmake -S "$root" --preset "$1" --log-level=WARNING
}

# build_targets PRESET [TARGET...]
build_targets() {
  local preset=$1
  shift
  configure "$preset"
  cmake --build "$build/$preset" --target "${@:-all}"
}
