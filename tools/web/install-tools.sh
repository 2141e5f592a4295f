#!/usr/bin/env bash
# Installs the Debian packages the web build and its browser tests need. Safe to run again.
set -euo pipefail
PKGS=(emscripten binaryen chromium fonttools tcl dpkg-dev sox fonts-dejavu-core fonts-noto-color-emoji
      nlohmann-json3-dev cmake make build-essential openssl ca-certificates)
# node and npm may come from elsewhere (a newer node): it is enough that they run.
command -v node >/dev/null || PKGS+=(nodejs)
command -v npm >/dev/null || PKGS+=(npm)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
