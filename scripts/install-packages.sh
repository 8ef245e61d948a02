#!/usr/bin/env bash
# usage: install-packages.sh GROUP...
# Installs whatever is missing from those groups of packages.txt. On a system other than Debian it only
# names the packages, and leaves it to the build to find out whether their equivalents are there.
set -euo pipefail

list="$(dirname "$0")/../packages.txt"

packages_of() {
    awk -v wanted="[$1]" '/^\[/ { group = $1; next } group == wanted && /^[^#]/ { print $1 }' "$list"
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

missing=()
for group in "$@"; do
    for package in $(packages_of "$group"); do
        is_installed "$package" || missing+=("$package")
    done
done
((${#missing[@]} > 0)) || exit 0

if ! grep -qsx 'ID=debian' /etc/os-release; then
    echo "This is not Debian. Crystalwatch needs your system's equivalents of: ${missing[*]}" >&2
    exit 0
fi

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
    # Asked once, here: sudo can only ask for a password where there is a terminal to type it in.
    if ! sudo -n true 2>/dev/null; then
        if [[ -n "${SUDO_ASKPASS:-}" ]]; then
            as_root=(sudo -A)
        elif ! { : </dev/tty; } 2>/dev/null; then
            echo "Packages are missing. Installing them needs sudo with your password, and there is no" \
                "terminal here to type it in. Open a terminal, run this, and start again:" >&2
            echo "    sudo apt-get install ${missing[*]}" >&2
            exit 1
        fi
        if ! "${as_root[@]}" -v; then
            echo "sudo did not let us install the missing packages. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
    fi
fi

echo "Installing: ${missing[*]}" >&2
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
"${apt_get[@]}" update >&2 || echo "The package lists could not all be refreshed; trying with what there is." >&2
"${apt_get[@]}" install --yes --no-install-recommends "${missing[@]}" >&2
