# Shared by the scripts: installs what a fresh Debian machine lacks.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(cmake ninja-build g++ pkg-config clang-format libsqlite3-dev libpugixml-dev libpcre2-dev libmuparser-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev)

zv_install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    fi
}

zv_jobs() { local n; n=$(nproc 2>/dev/null || echo 4); echo $(( n > 12 ? 12 : n )); }
