"""Plays a tune written in ABC: `python3 tune.py TUNE.abc OUT.wav`.

abc2midi turns the notation into MIDI and FluidSynth plays it on the General MIDI soundfont, dry. Here the tune
gets its room, and is made into a loop: what still sounds after the last bar (the notes' release, the room's tail)
is laid over the first bars, so that the tune played end to start runs on as if it had never stopped. Last, it is
brought to the loudness every tune shares, so that none is louder than another when the music changes.
"""

import os
import struct
import subprocess
import sys
import tempfile

import numpy as np

import synth

LOUDNESS = -18.0  # integrated, in LUFS, the same for every tune
CEILING = -1.5  # dB below full scale that no sample passes


def midi_length(path):
    """How long the tune lasts, in seconds: to the end of the bar in which its last note ends (abc2midi ends its
    tracks a little later, and a closing rest leaves no event), with every change of tempo on the way."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:4] != b"MThd":
        raise ValueError(f"{path} is no MIDI file")
    tracks, division = struct.unpack(">HH", data[10:14])
    position = 8 + struct.unpack(">I", data[4:8])[0]
    tempos = []  # (tick, microseconds per beat), from every track
    bar = 4 * division  # ticks, from the time signature
    end = 0
    for _ in range(tracks):
        size = struct.unpack(">I", data[position + 4 : position + 8])[0]
        track = data[position + 8 : position + 8 + size]
        position += 8 + size
        index, tick, status = 0, 0, 0
        while index < len(track):
            delta = 0
            while True:
                byte = track[index]
                index += 1
                delta = (delta << 7) | (byte & 0x7F)
                if byte < 0x80:
                    break
            tick += delta
            if track[index] >= 0x80:
                status = track[index]
                index += 1
            if status == 0xFF:
                kind, length = track[index], track[index + 1]
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(track[index + 2 : index + 5], "big")))
                if kind == 0x58:
                    bar = track[index + 2] * division * 4 // (2 ** track[index + 3])
                if kind == 0x2F:
                    break
                index += 2 + length
            elif status in (0xF0, 0xF7):
                length = track[index]
                index += 1 + length
            else:
                index += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
                end = max(end, tick)
    end = -(-end // bar) * bar
    seconds, last_tick, tempo = 0.0, 0, 500000
    for tick, value in sorted(tempos):
        if tick >= end:
            break
        seconds += (tick - last_tick) * tempo / division / 1e6
        last_tick, tempo = tick, value
    return seconds + (end - last_tick) * tempo / division / 1e6


def integrated_loudness(path):
    """EBU R 128 integrated loudness of a file, as FFmpeg measures it."""
    report = subprocess.run(
        ["ffmpeg", "-hide_banner", "-nostats", "-i", path, "-af", "ebur128", "-f", "null", "-"],
        check=True,
        capture_output=True,
        text=True,
    ).stderr
    summary = report[report.rindex("Summary:") :]
    return float(summary.split("I:")[1].split("LUFS")[0])


def loop(sound, length):
    """The first `length` samples, with everything after them laid over the start: a seamless loop."""
    body = sound[:, :length].copy()
    tail = sound[:, length:]
    while tail.shape[1] > 0:
        part = tail[:, :length]
        body[:, : part.shape[1]] += part
        tail = tail[:, length:]
    return body


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: tune.py TUNE.abc OUT.wav")
    source, out = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        midi = os.path.join(folder, "tune.mid")
        dry = os.path.join(folder, "dry.wav")
        subprocess.run(["abc2midi", source, "1", "-o", midi], check=True, stdout=subprocess.DEVNULL)
        length = synth.samples(midi_length(midi))
        settings = ["-o", "synth.reverb.active=0", "-o", "synth.chorus.active=0", "-o", "synth.polyphony=256"]
        subprocess.run(
            ["fluidsynth", "-ni", *settings, "-g", "0.4", "-r", str(synth.RATE), "-F", dry, synth.SOUNDFONT, midi],
            check=True,
            stdout=subprocess.DEVNULL,
        )
        sound = synth.read(dry)
        # A tune's room: a warm hall, its tail long enough to carry the lyre's notes into one another.
        sound = synth.room(sound, size=2.2, wet=0.32, rng=np.random.default_rng(11), brightness=5000)
        sound = loop(np.pad(sound, ((0, 0), (0, max(0, length - sound.shape[1])))), length)
        sound -= sound.mean(axis=1, keepdims=True)
        measured = os.path.join(folder, "measured.wav")
        synth.write(measured, sound / max(1.0, np.max(np.abs(sound))))
        gain = 10 ** ((LOUDNESS - integrated_loudness(measured)) / 20) / max(1.0, np.max(np.abs(sound)))
        sound *= gain
        top = np.max(np.abs(sound))
        ceiling = 10 ** (CEILING / 20)
        if top > ceiling:  # rare peaks of a loud bar are rounded off rather than clipped
            knee = ceiling * 0.7
            over = np.abs(sound) > knee
            sound[over] = np.sign(sound[over]) * (knee + (ceiling - knee) * np.tanh((np.abs(sound[over]) - knee) / (ceiling - knee)))
        synth.write(out, sound)


if __name__ == "__main__":
    main()
