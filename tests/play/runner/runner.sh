#!/usr/bin/env bash
# The runner's own promises: the status and the last line it owes its player when a line fails, the status of
# what cannot be read, and what it shows of the game.
# Usage: runner.sh PEAKHAVEN-PLAY ASSETS
set -u
play=$(realpath "$1")
assets=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

mkdir lib
printf 'set a 1\nexpect key a 2\n' >lib/wrong.inc
printf 'include wrong.inc\n' >lib/nested.inc
printf 'include loop.inc\n' >lib/loop.inc

failed=0
fail() {
    printf '%s\n' "$@"
    failed=1
}

# Saves that cannot be read: the game opens with an alert above its first screen.
damaged() {
    local folder
    folder=$(mktemp -d "$work/damaged.XXXXXX")
    printf 'not a database %.0s' {1..300} >"$folder/data.db"
    printf '%s' "$folder"
}

# check SCRIPT STATUS LAST [ARGUMENT...]: the script (as printf reads it) from standard input, named "-", ends with
# that status and that last line. A last line ending in * is a beginning: what the game shows may follow it.
check() {
    local script=$1 status=$2 last=$3 output got found
    shift 3
    output=$(printf "$script\n" | "$play" --assets "$assets" "$@" - 2>&1)
    got=$?
    found=$(tail -n 1 <<<"$output")
    [[ $last == *'*' ]] && found=${found:0:${#last}-1}'*'
    if [[ $got != "$status" || $found != "$last" ]]; then
        fail "script: $script" "  wanted status $status and last line: $last" \
            "  found  status $got and last line: $(tail -n 1 <<<"$output")"
    fi
}

quiet() { grep -v -e '^no scene ' -e '^missing: '; }

check 'set a "1"\nexpect key a 1'                 1 '-:2: key a 1, found "1"'
check 'set a 1\nexpect key a "1"'                 1 '-:2: key a "1", found 1'
check 'set a 1\nexpect key a absent'              1 '-:2: key a absent, found 1'
check 'expect key never 0'                        1 '-:1: key never 0, found absent'
check 'give "hammer"\nexpect lacks "hammer"'      1 '-:2: no "hammer" in the backpack, found it'
check 'expect has "hammer"'                       1 '-:1: "hammer" in the backpack, found "notes", "map"'
check 'expect clue "the code"'                    1 '-:1: "the code" in the notepad, found "clue blank"'
check 'expect scene nowhere'                       1 '-:1: scene nowhere, found *'
check 'expect shown "images/x.jpg"'               1 '-:1: "images/x.jpg" shown, found no such picture'
check 'expect text "Hello"'                       1 '-:1: text "Hello" on screen, found *'
check 'expect music "music/never.ogg"'            1 '-:1: music "music/never.ogg", found *'
check 'tap 1 1\nexpect sound "sounds/click.wav"'  1 '-:2: sound "sounds/click.wav" since the last touch began at 0 ms, found it not played'
check 'expect event "levelUp"'                    1 '-:1: event "levelUp" since launch, found *'
check 'expect achievement "firstStep"'            1 '-:1: achievement "firstStep" unlocked since launch, found it not unlocked, nobody signed in'
check 'expect opened "mailto:"'                     1 '-:1: an address mailto:... opened since launch, found none'
check 'expect track chapter9'                      1 '-:1: track chapter9, found menu'
check 'setting analytics_game_key xyz\nrestart'  1 '-:2: the game launched again, found: *'
check 'answer "OK"'                               1 '-:1: an alert with the button "OK", found no alert'
check 'type "abc"'                                1 '-:1: a text field with the keyboard for "abc", found none'
check 'hold "hammer"'                             1 '-:1: "hammer" in the backpack to hold, found it not there'
check 'expect info "The door is locked."'         1 '-:1: info "The door is locked.", found *'
check 'expect hint 10 20'                         1 '-:1: the hint circle at 10 20, found *'
check 'expect owl nowhere'                        1 '-:1: owl nowhere, found *'
check '\n# nothing\nfly 1 2'                      1 '-:3: a command, found fly 1 2'
check 'tap 1'                                     1 '-:1: tap X Y, found tap 1'
check 'tap 1 two'                                 1 '-:1: a number for Y, found two'
check 'down 1 2 0'                                1 '-:1: a whole number from 1 to 10 for the finger, found 0'
check 'wait -5'                                   1 '-:1: a time from 0 to 10000000000 ms, found -5'
check 'shot a.png all'                            1 '-:1: areas or nothing after the file, found all'
check 'set a "open'                               1 '-:1: a closing quote for the one at column 7'
check 'set a "x"y'                                1 '-:1: a blank after the closing quote at column 9'
check 'set a "\\t"'                               1 '-:1: \", \\ or \n, found \t at column 8'
check 'include lib/nested.inc'                  1 'lib/wrong.inc:2: key a 2, found 1'
check 'include lib/absent.inc'                  2 '-:1: a script to include, found no readable file lib/absent.inc'
check 'include lib/loop.inc'                    1 'lib/loop.inc:1: includes at most 32 deep, found lib/loop.inc one deeper'

# The alert of damaged saves: its texts are on screen, its button is chosen by name or by a tap on it, and the
# monkey finds it.
check 'expect text "Saved game damaged"\nanswer "Later"' 1 \
    '-:2: an alert with the button "Later", found "Saved game damaged" with "OK"' --data "$(damaged)"
check 'answer "OK"\nexpect text "Saved game damaged"' 1 '-:2: text "Saved game damaged" on screen, found *' \
    --data "$(damaged)"
check 'drag 240 215 240 100\nexpect text "Saved game damaged"\ntap 240 215\nexpect text "Saved game damaged"' 1 \
    '-:4: text "Saved game damaged" on screen, found *' --data "$(damaged)"
check 'monkey 7 100\nexpect text "Saved game damaged"' 1 '-:2: text "Saved game damaged" on screen, found *' \
    --data "$(damaged)"

# What the game shows agrees with the checks: a registered scene is gone to, the owl's mode as the dump gives it.
scene=$(printf 'scenes\n' | "$play" --assets "$assets" - 2>&1 | quiet | head -n 1)
check "goto $scene\nexpect scene $scene\nexpect scene nowhere" 1 "-:3: scene nowhere, found $scene"
owl=$(printf 'dump\n' | "$play" --assets "$assets" - 2>&1 | quiet | sed -n 's/^owl //p')
check "expect owl $owl\nexpect owl nowhere" 1 "-:2: owl nowhere, found $owl"

# What cannot be read, or is asked for wrongly, ends with status 2 before any line.
for args in "missing.play" "--size 960 -" "--size 0x640 -" "--seed x -"; do
    # shellcheck disable=SC2086
    echo "" | "$play" --assets "$assets" $args >/dev/null 2>&1
    got=$?
    [[ $got == 2 ]] || fail "peakhaven-play $args: wanted status 2, found $got"
done

# A dump, read from standard input as it comes: scene, owl, step, rows, then the display from bottom to top.
found=$(printf 'give "a \\"b\\""\ndump\n' | "$play" --assets "$assets" - 2>&1 | quiet)
head=$(grep -v -E '^(image|area|circle|text) ' <<<"$found" | sed -e 's/^scene .*/scene/' -e 's/^owl .*/owl/' \
    -e '/^step [0-9]* [0-9]* [0-9]* ./d')
[[ $head == $'scene\nowl\nitem notes\nitem map\nitem a "b"\nend' ]] || fail "dump: found" "$found"
node='^(image|area|circle|text) -?[0-9.]+ -?[0-9.]+ [0-9.]+ [0-9.]+ [0-9.]+ (shown|hidden) (touch|-)( .+)?$'
grep -E '^(image|area|circle|text) ' <<<"$found" | grep -Ev "$node" && fail "dump: lines unlike $node"
found=$(printf 'dump\n' | "$play" --assets "$assets" --data "$(damaged)" - 2>&1 | quiet)
for line in '^area 240 160 480 320 0.45 shown touch$' '^text 240 [0-9.]+ [0-9.]+ [0-9.]+ 1 shown - Saved game damaged$' \
    '^text .* shown - OK$' '^end$'; do
    grep -Eq "$line" <<<"$found" || fail "dump: wanted a line $line, found" "$found"
done

# Shots: PNG files of the asked size.
printf 'shot plain.png\nshot areas.png areas\n' | "$play" --assets "$assets" --size 600x400 --data "$(damaged)" - >/dev/null 2>&1
for shot in plain.png areas.png; do
    size=$(od -An -tx1 -j16 -N8 "$shot" 2>/dev/null | tr -d ' \n')
    [[ $size == 0000025800000190 ]] || fail "$shot: wanted a PNG of 600x400, found header $size"
done
cmp -s plain.png areas.png && fail "shot areas: wanted outlines, found the plain shot"

exit $failed
