#!/bin/sh
# The tests' private home, checked from outside: a user's home as on any desktop
# with a PDF printer (~/.cups/lpoptions naming "Default PDF" as the default
# destination, a client.conf naming a scheduler that does not exist, settings in
# ~/.config) is HOME, and each test executable given runs through the launcher as
# CTest runs it. Each must pass, the launcher must give it a home of its own, and
# the user's home must hold afterwards exactly what it held before.
#
#   private_home_test.sh <launcher> <test executable>...
set -u
launcher=$1
shift
user=$(mktemp -d "${TMPDIR:-/tmp}/plenora-user.XXXXXX") || exit 1
trap 'rm -rf "$user" "$user.seen" "$user.before" "$user.after"' EXIT
mkdir -p "$user/.cups" "$user/.config/libreoffice" "$user/.cache"
printf 'Default PDF\n' > "$user/.cups/lpoptions"
printf 'ServerName %s/no-scheduler.sock\n' "$user" > "$user/.cups/client.conf"
printf '[General]\n' > "$user/.config/QtProject.conf"
listing() { (cd "$user" && find . -printf '%p %s %T@\n' | LC_ALL=C sort); }
before=$(listing)
status=0

as_user() {
    env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_RUNTIME_DIR \
        HOME="$user" "$@"
}

# The launcher's home: a fresh folder, none of the user's, with a private runtime folder.
as_user "$launcher" sh -c '
    [ "$HOME" != "$1" ] || { echo "HOME is the user'"'"'s"; exit 1; }
    for d in "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"; do
        case "$d" in "$HOME"/*) ;; *) echo "$d is outside the private home"; exit 1 ;; esac
        [ -d "$d" ] || { echo "$d is missing"; exit 1; }
    done
    [ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ] || { echo "the runtime folder is not private"; exit 1; }
    [ ! -e "$HOME/.cups/lpoptions" ] || { echo "the user'"'"'s print options came along"; exit 1; }
    echo "$HOME" > "$1.seen"
' sh "$user" || status=1
seen=$(cat "$user.seen" 2> /dev/null)
rm -f "$user.seen"
if [ -n "$seen" ] && [ -e "$seen" ]; then
    echo "the private home $seen was left behind"
    status=1
fi

for test in "$@"; do
    if ! as_user "$launcher" "$test"; then
        echo "$test failed with the user's home above"
        status=1
    fi
done

after=$(listing)
if [ "$before" != "$after" ]; then
    echo "the tests changed the user's home:"
    printf '%s\n' "$before" > "$user.before"
    printf '%s\n' "$after" > "$user.after"
    diff "$user.before" "$user.after"
    status=1
fi
exit $status
