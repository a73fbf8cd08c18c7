# What the scripts share: the folders, the packages and the build.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)
build=$root/build

declare -A packages=(
  [x64]="cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest"
  [x86]="cmake ninja-build g++-mingw-w64-i686-posix libz-mingw-w64-dev"
  [wine]="wine wine64 xvfb xauth xcompmgr locales fonts-wine fonts-wqy-microhei"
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
  local group package installed missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  installed=$(dpkg-query -W -f ' ${db:Status-Status}:${Package} ')
  for group; do
    for package in ${packages[$group]}; do
      [[ $installed == *" installed:$package "* ]] || missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  "${apt[@]}" update >&2
  "${apt[@]}" -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET
configure() {
  install_packages "$1"
  [[ -f $build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING
}

# build_targets PRESET [TARGET...]
build_targets() {
  local preset=$1
  shift
  configure "$preset"
  cmake --build "$build/$preset" --target "${@:-all}"
}
