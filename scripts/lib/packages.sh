# What building and running Varnex needs on Debian 12.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgif-dev libfontconfig-dev libcli11-dev libssl-dev fonts-wine
  fonts-liberation2 fonts-dejavu-core librsvg2-bin)

# What making the packages needs beside that: the Debian build and its checker, the Windows
# cross build, NSIS and zip.
PACKAGE_PACKAGES=(debhelper dh-python python3-all-dev dpkg-dev lintian googletest
  g++-mingw-w64-x86-64-posix nsis zip)

# What the Python package needs to build and install with pip, without a package index: the
# system's Python, its venv and build tools, and pybind11.
PYTHON_PACKAGES=(cmake make g++ libssl-dev python3-dev python3-venv python3-setuptools python3-wheel
  python3-pip pybind11-dev python3-pybind11)

# What the WebAssembly build, the npm package and the page need: emscripten, Node.js, and
# Chromium for the page's tests and benchmark.
WEB_PACKAGES=(emscripten nodejs chromium zip unzip)

# EnsureNpm: npm comes inside some builds of Node.js, and as a Debian package of its own with
# Debian's.
EnsureNpm() {
  command -v npm >/dev/null || EnsurePackages npm
}

# EnsurePackages NAME...: installs the Debian packages that are missing. As root it uses
# apt-get; otherwise it prints the exact command and fails.
EnsurePackages() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} == 0)) && return 0
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages. Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    return 1
  fi
  echo "Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
}
