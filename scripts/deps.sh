#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the containers need,
# when any is missing. Quiet and quick when everything is present.
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang-format
  dpkg-dev  # make package: dpkg-shlibdeps finds the package's dependencies
  clang libclang-rt-dev  # the fuzzer runtime Debian pairs with its clang (libclang-rt-14-dev on Debian 12)
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev fonts-liberation2 fonts-dejavu-core
  libpng-dev libdeflate-dev zlib1g-dev libcairo2-dev libcups2-dev libsdl2-dev liblua5.4-dev
  cups poppler-utils
  locales xvfb xdotool x11-apps libxfixes-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The calendar's locale tests read French day and month names when the
# machine has a French locale; generate one so that they run everywhere.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  $sudo localedef -i fr_FR -f UTF-8 fr_FR.UTF-8 2>/dev/null || echo "deps: no French locale could be generated" >&2
fi
