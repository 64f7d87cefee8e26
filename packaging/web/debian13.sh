#!/usr/bin/env bash
# Runs a command of the project inside a Debian 13 root, for building the
# browser build where this machine is Debian 12: the browser build needs Qt 6.8
# and the emscripten of Debian 13.
#   packaging/web/debian13.sh <uid> <gid> <command> [argument...]
# The root is debootstrap's minbase with the build packages, kept in the cache
# and reused while the package list stays; the project and the cache appear
# inside at their own paths, and the command runs there as <uid>:<gid>. Needs
# root (chroot, mounts).
set -euo pipefail
projekt=$(cd "$(dirname "$0")/../.." && pwd)
uid=$1 gid=$2
shift 2
[ "$(id -u)" -eq 0 ] || { echo "$0 braucht root (chroot, mount)" >&2; exit 1; }
. "$projekt/setup.sh"
. "$projekt/bauen.sh"
installiere debootstrap

# Every mount lives in a mount namespace of its own, so none outlives the
# script, however it ends.
if [ -z "${SCHNEELAST_EIGENER_NAMENSRAUM:-}" ]; then
    exec env SCHNEELAST_EIGENER_NAMENSRAUM=1 unshare --mount --propagation private "$0" "$uid" "$gid" "$@"
fi

pakete="$pakete_bauen $pakete_webbau"
wurzel=$cache/web/debian13-$(echo "$pakete" | md5sum | cut -c1-8)
if [ ! -f "$wurzel/.fertig" ]; then
    echo "Richte die Debian-13-Wurzel für den Browser-Bau ein (einmal, in $wurzel)"
    archiv=$(debian_wurzel trixie)
    # A root for another package list is of no further use.
    rm -rf --one-file-system "$cache"/web/debian13-*
    mkdir -p "$wurzel"
    tar -C "$wurzel" -xf "$archiv"
    cp /etc/resolv.conf "$wurzel/etc/resolv.conf"
    # Qt's sources come with apt-get source, which needs a deb-src entry
    # beside debootstrap's deb entry.
    sed -n 's/^deb /deb-src /p' "$wurzel/etc/apt/sources.list" >>"$wurzel/etc/apt/sources.list"
    mount -t proc proc "$wurzel/proc"
    # shellcheck disable=SC2086
    chroot "$wurzel" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
        sh -c "apt-get update -qq && apt-get install -y -qq --no-install-recommends $pakete" >"$wurzel.log" 2>&1 ||
        { tail -n 30 "$wurzel.log"; umount "$wurzel/proc"; exit 1; }
    umount "$wurzel/proc"
    rm -f "$wurzel.log"
    touch "$wurzel/.fertig"
fi

cp /etc/resolv.conf "$wurzel/etc/resolv.conf"
mount -t proc proc "$wurzel/proc"
mount --rbind /dev "$wurzel/dev"
for ort in "$projekt" "$cache"; do
    mkdir -p "$wurzel$ort"
    mount --bind "$ort" "$wurzel$ort"
done
chroot "$wurzel" setpriv --reuid="$uid" --regid="$gid" --clear-groups \
    env -i HOME=/tmp PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 TERM=dumb SCHNEELAST_CACHE="$cache" \
    bash -c 'cd "$0" && exec "$@"' "$projekt" "$@"
