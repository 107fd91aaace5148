#!/usr/bin/env bash
# The stalling file system the other scripts rely on: each of open, read and
# stat hangs on its own name while the rest of the mount answers, a release
# lets the hung call finish with the right data, and an unmount with a call
# still hung leaves no process stuck.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/stallfs.bash"

mkdir -p "$SCRATCH/files/sub"
echo alpha >"$SCRATCH/files/a.txt"
echo beta >"$SCRATCH/files/sub/b.txt"
echo gamma >"$SCRATCH/files/c.txt"
MNT="$SCRATCH/mnt"
stallfs_mount "$SCRATCH/files" "$MNT"
[ "$(cat "$MNT/sub/b.txt")" = beta ] || fail "the mirror does not show the source"

# Each operation in turn: the call hangs, another file answers meanwhile, the
# release lets it finish with the file's content.
for op in open read getattr; do
    stallfs_hang b.txt "$op"
    case $op in
    getattr) (stat -c %s "$MNT/sub/b.txt" >"$SCRATCH/out.$op") & ;;
    *) (cat "$MNT/sub/b.txt" >"$SCRATCH/out.$op") & ;;
    esac
    reader=$!
    stallfs_wait_hung b.txt "$op" || fail "$op of b.txt was never reached"
    kill -0 "$reader" 2>/dev/null || fail "$op of b.txt did not hang"
    [ "$(timeout 5 cat "$MNT/a.txt")" = alpha ] || fail "another file did not answer while $op hung"
    stallfs_release b.txt "$op"
    wait "$reader" || fail "$op of b.txt failed after its release"
    expected=beta
    [ "$op" = getattr ] && expected=5
    [ "$(cat "$SCRATCH/out.$op")" = "$expected" ] || fail "$op of b.txt gave $(cat "$SCRATCH/out.$op")"
done

# A path names one file only; * every file.
stallfs_hang /c.txt open
[ "$(timeout 5 cat "$MNT/a.txt")" = alpha ] || fail "a path-named hang held another file"
stallfs_release
stallfs_hang '*' getattr
(stat "$MNT/a.txt" >/dev/null) &
reader=$!
stallfs_wait_hung /a.txt getattr || fail "* did not match a.txt"
stallfs_release
wait "$reader" || fail "stat after release of * failed"

# A signal ends a hung call: a killed process never stays stuck.
stallfs_hang a.txt open
sleep 1000 <"$MNT/a.txt" &
reader=$!
stallfs_wait_hung a.txt open || fail "open of a.txt was never reached"
stallfs_hanging a.txt open || fail "the hang of a.txt ended at once"
kill -9 "$reader"
poll 10 0.1 not_running "$reader" || fail "a killed process stayed in its hung open"
poll 10 0.1 eval '! stallfs_hanging a.txt open' || fail "the hang did not end with its caller"
stallfs_release

# Unmounting while a read still hangs: the reader ends, the mount goes.
stallfs_hang c.txt read
(cat "$MNT/c.txt" >/dev/null 2>&1) &
reader=$!
stallfs_wait_hung c.txt read || fail "read of c.txt was never reached"
stallfs_unmount "$MNT"
poll 10 0.1 not_running "$reader" || fail "a hung reader outlived the unmount"
! stallfs_mounted "$MNT" || fail "the mount is still there"
echo "stallfs: open, read and stat hang and release on demand"
