# shellcheck shell=bash
# The Debian 12 packages that the project needs. The other scripts source this file.

# To build the game and play it.
play_packages=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libmpg123-dev
  libjpeg-dev libpng-dev
  libbox2d-dev libcli11-dev libfmt-dev libmd-dev libpugixml-dev nlohmann-json3-dev
  librsvg2-bin fonts-quicksand fonts-sil-andika
  xdg-utils
)

# To test it, as well.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy
  xvfb xauth xdotool x11-apps imagemagick libgl1-mesa-dri
)

# To fuzz its readers.
fuzz_packages=(clang libclang-rt-14-dev)

# To bake the sounds again, and to check the spoken ones.
sound_packages=(sox lame flite abcmidi fluidsynth fluid-soundfont-gm)
listen_packages=(sox lame pocketsphinx pocketsphinx-en-us)

# install_missing PACKAGE...: asks for no password and no network when all are there.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    # A library may be known to dpkg for several architectures, a line each.
    grep -qx installed < <(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}
