#!/usr/bin/env bash
# The user's own music: a saved list of three tracks (a wav, an mp3 and an
# MPEG-1 file with a video track) in Repeat All with "OwnMusic" on starts
# with the program; each track follows the last by itself and the ambient
# sound stays silent meanwhile. The dialog, opened from the popup menu,
# shows the playing row; switching On/Off off brings the ambient sound back.
# The program's output goes to SDL's disk driver, written in real time; each
# track is a tone of its own pitch, so the recording tells them apart.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/interaction.bash"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SCRATCH/output.raw"
RATE=44100
FRAME_BYTES=4

tone() { # $1 frequency, then ffmpeg's output options
    local frequency=$1
    shift
    ffmpeg -v error -y -f lavfi -i "sine=frequency=$frequency:duration=1.5" "$@"
}
tone 300 -ac 2 "$SCRATCH/first.wav"
tone 600 -ac 2 -c:a libmp3lame "$SCRATCH/second.mp3"
ffmpeg -v error -y -f lavfi -i testsrc=size=160x120:rate=25:duration=1.5 \
    -f lavfi -i sine=frequency=1200:duration=1.5 -c:v mpeg1video -c:a mp2 -ac 2 -f mpeg "$SCRATCH/third.mpeg"

write_still_settings
{
    echo "[Custom Settings]"
    echo "OwnMusic=1"
    echo "RepeatMusic=0"
    echo "CycMusic=1"
    echo "RandomMusic=0"
    echo "MusicSum=3"
    echo "MusicList0=$SCRATCH/first.wav"
    echo "MusicList1=$SCRATCH/second.mp3"
    echo "MusicList2=$SCRATCH/third.mpeg"
} >>"$STORAGE/VornaSet.ini"

# "RMS FREQUENCY" of $2 seconds of output from second $1.
stretch() {
    local from=$(($(awk -v s="$1" 'BEGIN{printf "%d", s * 44100}') * FRAME_BYTES))
    local bytes=$(($(awk -v s="$2" 'BEGIN{printf "%d", s * 44100}') * FRAME_BYTES))
    dd if="$SDL_DISKAUDIOFILE" of="$SCRATCH/stretch.raw" iflag=skip_bytes,count_bytes skip="$from" count="$bytes" \
        status=none
    sox -t raw -r "$RATE" -e signed -b 16 -c 2 "$SCRATCH/stretch.raw" -n remix 1 stat 2>&1 |
        awk '/^RMS +amplitude/{r=$3} /^Rough +frequency/{f=$3} END{print r, f}'
}
seconds_recorded() {
    awk -v b="$(stat -c %s "$SDL_DISKAUDIOFILE")" 'BEGIN{printf "%.2f", b / 44100 / 4}'
}
recorded_past() {
    greater "$(seconds_recorded)" "$1"
}
# Waits until $1 seconds of output exist (up to 90 s).
wait_for_seconds() {
    poll 90 0.1 recorded_past "$1"
}

start_aquarium
aquarium=$!
wait_for_window VornaFishScr >/dev/null || fail "no window; log: $(cat "$SCRATCH/aquarium.log")"
wait_for_file "$SDL_DISKAUDIOFILE" || fail "no sound output"

# Wait for the first track, then for two more rounds of the list.
start=""
for tries in $(seq 600); do
    now=$(seconds_recorded)
    if greater "$now" 0.3; then
        read -r rms frequency < <(stretch "$(awk -v n="$now" 'BEGIN{print n - 0.25}')" 0.2)
        if greater "$rms" 0.01; then start=$now; break; fi
    fi
    sleep 0.1
done
[ -n "$start" ] || fail "no music at start-up"
# The poll above may have been slow on a busy machine and caught the music
# late: the start is the first sounding 0.05 s of the whole recording.
start=$(sox -t raw -r "$RATE" -e signed -b 16 -c 2 "$SDL_DISKAUDIOFILE" -t raw -r 11025 -e signed -b 16 -c 1 - \
    remix 1 rate -q 2>/dev/null | od -An -v -td2 -w2 | awk '
    found { next } # read on to the end: an early exit would fail the pipe
    { sum += $1 * $1; if (++n == 551) { if (sqrt(sum / n) / 32768 > 0.01) found = 1; else { sum = 0; n = 0; w++ } } }
    found { printf "%.2f", w * 0.05 }')
[ -n "$start" ] || fail "the music found by the poll is not in the recording"

# Names every 0.1 s window of the output from half a second before the music
# started: a (300 Hz), b (600 Hz), c (1200 Hz), . for silence, ? for anything
# else (a change of track inside the window, or another sound mixed in). The
# pitch comes from the left channel's zero crossings. A tone alone is at RMS
# 0.0625; the ambient loop mixed in would make a window louder: those are
# counted. Prints the names and the count.
analyse() {
    local from
    # Whole frames first: a byte offset rounded on its own could fall inside a
    # frame, and every sample read after it would be garbage.
    from=$(($(awk -v s="$start" 'BEGIN{printf "%d", (s > 0.5 ? s - 0.5 : 0) * 44100 + 0.5}') * FRAME_BYTES))
    # At most 30 s, the left channel only, at a quarter of the rate.
    dd if="$SDL_DISKAUDIOFILE" of="$SCRATCH/music.raw" iflag=skip_bytes,count_bytes skip="$from" \
        count=$((30 * RATE * FRAME_BYTES)) status=none
    sox -t raw -r "$RATE" -e signed -b 16 -c 2 "$SCRATCH/music.raw" -t raw -r 11025 -e signed -b 16 -c 1 \
        "$SCRATCH/left.raw" remix 1 rate -q 2>/dev/null
    od -An -v -td2 -w2 "$SCRATCH/left.raw" | awk '
        function close_window() {
            rms = sqrt(sum / n) / 32768; f = crossings * 11025 / n / 2
            name = rms < 0.003 ? "." : f > 270 && f < 330 ? "a" : f > 570 && f < 630 ? "b" : f > 1140 && f < 1260 ? "c" : "?"
            if (rms > 0.07) loud++
            seq = seq name; sum = 0; n = 0; crossings = 0
        }
        { if (n > 0 && ($1 < 0) != (last < 0)) crossings++; last = $1; sum += $1 * $1; if (++n == 1103) close_window() }
        END { print seq, loud + 0 }'
}

# The list plays round by itself: a, b, c, then a again (up to 90 s on a busy machine).
for tries in $(seq 90); do
    read -r sequence louder < <(analyse)
    runs=$(echo "$sequence" | sed 's/?//g; s/\.//g' | tr -s 'abc')
    [[ "$runs" == abca* ]] && break
    sleep 1
done
echo "windows: $sequence"
cp "$SDL_DISKAUDIOFILE" "$ARTIFACTS/own_music_output.raw" # for a listen: raw 44.1 kHz 16-bit stereo
[[ "$runs" == abca* ]] || fail "the tracks did not follow each other in order: $sequence"
# A change of track spoils a window or two; any other sound spoils many.
unknown=$(echo "$sequence" | tr -cd '?' | wc -c)
((unknown <= 2 * ${#runs} + 2)) || fail "$unknown windows held something else than one track: $sequence"
((louder == 0)) || fail "$louder windows were louder than the music alone: $sequence"

# The dialog from the popup menu ("  Custom Music", the third item), with
# the playing row in green.
choose_menu_item 2 800 400 || fail "no menu"
dialog=$(wait_for_window "Custom Music - Vornarium 1.0" 20) || fail "the music dialog did not appear"
# The list's area (template 15,44 250x95) holds green text of the playing
# row, once the dialog has drawn its rows: look until it does.
green_row_shown() {
    read -r dx dy dw dh < <(window_geometry "$dialog")
    screenshot "$ARTIFACTS/own_music_dialog.png"
    lx=$((dx + 15 * dw / 317)) ly=$((dy + 44 * dh / 151)) lw=$((250 * dw / 317)) lh=$((95 * dh / 151))
    green=$("$CONVERT" "$ARTIFACTS/own_music_dialog.png" -crop "${lw}x${lh}+$lx+$ly" +repage -alpha off \
        -fuzz 12% -fill white -opaque 'rgb(0,160,0)' -fill black +opaque white -colorspace Gray -format '%[fx:mean]' info:)
    greater "$green" 0.0005
}
green=none
poll 20 0.5 green_row_shown || fail "no green row in the list ($green)"
"$CONVERT" "$ARTIFACTS/own_music_dialog.png" -crop "${dw}x${dh}+$dx+$dy" +repage "$ARTIFACTS/own_music_dialog_crop.png"

# On/Off (template 17,19 54x12) off: the music stops, the ambient loop returns.
xdotool mousemove $((dx + 30 * dw / 317)) $((dy + 25 * dh / 151))
sleep 0.3
xdotool click 1
mark=$(seconds_recorded)
wait_for_seconds "$(awk -v s="$mark" 'BEGIN{print s + 3}')" || fail "the output stopped"
read -r rms frequency < <(stretch "$(awk -v s="$mark" 'BEGIN{print s + 1.5}')" 1)
greater "$rms" 0.01 || fail "the ambient sound did not come back (RMS $rms)"
awk -v f="$frequency" 'BEGIN{exit !(f > 270 && f < 330 || f > 570 && f < 630 || f > 1140 && f < 1260)}' &&
    fail "a track still plays after On/Off was switched off ($frequency Hz)"

kill -0 "$aquarium" 2>/dev/null || fail "the program ended; log: $(cat "$SCRATCH/aquarium.log")"
echo "own_music: ok (music from ${start}s, ambient after On/Off off at RMS $rms)"
