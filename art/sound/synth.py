"""The sound kit: what every effect's script builds its sound from.

A sound is a numpy array of samples at RATE, mono (one axis) or stereo (two rows). The pieces are the ones real
sounds are made of: noise shaped by filters, struck bodies that ring in their own modes, grains scattered in time,
friction that sticks and slips, a room around it all, and notes of the General MIDI instruments where a sound is
music. `finish` makes any of them ready for the game: no offset, no click at either end, loud as its kind of sound
should be next to the music, and never clipped.
"""

import os
import struct
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def generator(name):
    """A random source of its own for each sound, seeded by its name, so that a sound is made the same every time."""
    return np.random.default_rng(abs(hash_name(name)))


def hash_name(name):
    value = 2166136261
    for byte in name.encode():
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return value


# Filters. Whole-signal filters work on the spectrum, which is exact and fast for sounds of a few seconds.

def _spectral(signal, gain_of):
    signal = np.asarray(signal, dtype=float)
    size = signal.shape[-1]
    padded = 1 << int(np.ceil(np.log2(size + 1)))
    spectrum = np.fft.rfft(signal, padded)
    frequencies = np.fft.rfftfreq(padded, 1 / RATE)
    return np.fft.irfft(spectrum * gain_of(frequencies), padded)[..., :size]


def lowpass(signal, cutoff, order=2):
    return _spectral(signal, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** (2 * order)))


def highpass(signal, cutoff, order=2):
    return _spectral(signal, lambda f: 1 / np.sqrt(1 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)))


def bandpass(signal, low, high, order=2):
    return highpass(lowpass(signal, high, order), low, order)


def peak(signal, centre, width, gain):
    """Lifts (gain > 1) or cuts a band around `centre` Hz, `width` Hz wide: the colour of a body or a room."""
    return _spectral(signal, lambda f: 1 + (gain - 1) * np.exp(-0.5 * ((f - centre) / width) ** 2))


def tilt(signal, db_per_octave):
    """Pink is white tilted by -3 dB an octave, brown by -6: the darker, the more distant or heavier."""
    return _spectral(signal, lambda f: (np.maximum(f, 20) / 1000) ** (db_per_octave / 6.02))


def framewise(signal, gain_at, frame=1024):
    """A filter that changes over time: `gain_at(t, frequencies)` gives the gain of each frequency at t seconds.
    Hann windows a quarter apart are filtered and added back, so that no steps show."""
    signal = np.asarray(signal, dtype=float)
    hop = frame // 4
    window = np.hanning(frame)
    padded = np.concatenate([np.zeros(frame), signal, np.zeros(frame)])
    out = np.zeros_like(padded)
    frequencies = np.fft.rfftfreq(frame, 1 / RATE)
    for start in range(0, len(padded) - frame, hop):
        gain = gain_at(max(0.0, (start - frame / 2) / RATE), frequencies)
        out[start : start + frame] += np.fft.irfft(np.fft.rfft(padded[start : start + frame] * window) * gain) * window
    return out[frame : frame + len(signal)] / 1.5  # the squared windows overlap to 1.5


def sweep(signal, cutoffs, kind="low"):
    """A filter that moves: `cutoffs` is a function of time in seconds."""
    def gain_at(t, frequencies):
        cutoff = max(20.0, float(cutoffs(t)))
        ratio = frequencies / cutoff if kind == "low" else cutoff / np.maximum(frequencies, 1e-3)
        return 1 / np.sqrt(1 + ratio**4)
    return framewise(signal, gain_at)


def strikes(track, rng, hits):
    """Knocks laid into a track from a table of (at seconds, material, size, hardness, ring seconds, gain)."""
    for at, kind, size, hardness, seconds, gain in hits:
        place(track, knock(kind, size, rng, hardness=hardness, seconds=seconds), at, gain)
    return track


# Sources.

def noise(seconds, rng, colour=0.0):
    """White noise, tilted by `colour` dB an octave (-3 pink, -6 brown)."""
    white = rng.standard_normal(samples(seconds))
    return white if colour == 0 else normalise(tilt(white, colour))


def tone(frequency, seconds, phase=0.0):
    return np.sin(2 * np.pi * frequency * times(seconds) + phase)


def glide(start, end, seconds, curve=1.0):
    """A sine whose pitch moves from `start` to `end` Hz, evenly in pitch (curve shapes the move)."""
    t = times(seconds) / seconds
    frequency = start * (end / start) ** (t**curve)
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def modes(frequencies, decays, amplitudes, seconds, rng=None):
    """A body struck once: each of its modes rings at its frequency and dies away in its own time (seconds to fall
    by 60 dB). Random phases keep the attack from lining up into a click."""
    t = times(seconds)
    out = np.zeros_like(t)
    for frequency, decay, amplitude in zip(frequencies, decays, amplitudes):
        phase = rng.uniform(0, 2 * np.pi) if rng is not None else 0.0
        out += amplitude * np.exp(-6.91 * t / decay) * np.sin(2 * np.pi * frequency * t + phase)
    return out


def body(kind, size, rng):
    """The modes of a thing by what it is made of and how big: its frequencies, decays and weights. Wood knocks and
    dies at once, clay rings a little, stone is dull and heavy, bronze rings long and inharmonic."""
    base = {"wood": 420, "clay": 700, "stone": 260, "bronze": 520, "iron": 380, "glass": 1900}[kind] / size
    ratios = {
        "wood": [1.0, 2.31, 3.9, 5.6],
        "clay": [1.0, 1.72, 2.9, 4.1, 5.3],
        "stone": [1.0, 1.53, 2.44, 3.3],
        "bronze": [1.0, 2.76, 5.4, 8.93, 13.3],
        "iron": [1.0, 2.9, 5.1, 7.6],
        "glass": [1.0, 2.32, 4.25, 6.63],
    }[kind]
    decay = {"wood": 0.09, "clay": 0.25, "stone": 0.05, "bronze": 1.8, "iron": 0.9, "glass": 0.8}[kind] * size**0.5
    jitter = rng.uniform(0.97, 1.03, len(ratios))
    frequencies = [base * r * j for r, j in zip(ratios, jitter)]
    decays = [decay / (1 + 0.35 * i) for i in range(len(ratios))]
    amplitudes = [1 / (1 + 0.8 * i) for i in range(len(ratios))]
    return frequencies, decays, amplitudes


def knock(kind, size, rng, hardness=0.5, seconds=None):
    """One blow on a thing: a short burst of noise (the contact, brighter the harder) and the thing's ringing."""
    frequencies, decays, amplitudes = body(kind, size, rng)
    length = seconds or min(3.0, max(decays) * 1.2 + 0.05)
    ring = modes(frequencies, decays, amplitudes, length, rng)
    contact = noise(length, rng) * np.exp(-times(length) / (0.002 + 0.004 * (1 - hardness)))
    contact = lowpass(contact, 1500 + 9000 * hardness)
    return normalise(ring) * 0.8 + normalise(contact) * (0.25 + 0.5 * hardness)


def grains(seconds, rate, grain, rng, spread=1.0):
    """Many small hits at random times, about `rate` a second, each made by `grain(rng)`: gravel, pebbles, sand,
    crackle. `spread` below 1 gathers them toward the middle."""
    out = np.zeros(samples(seconds) + samples(0.3))
    count = rng.poisson(rate * seconds)
    for _ in range(count):
        at = rng.beta(1 + 4 * (1 - spread), 1 + 4 * (1 - spread)) * seconds
        place(out, grain(rng) * rng.uniform(0.3, 1.0), at)
    return out[: samples(seconds) + samples(0.3)]


def friction(seconds, rate_of, rng, resonance=(900, 1.2), jitter=0.15):
    """Stick and slip: a surface catches and lets go `rate_of(t)` times a second, each release a tiny impulse into
    the thing that resonates (a door's wood, a rope's fibres). The squeak of hinges, the creak of a ladder."""
    out = np.zeros(samples(seconds))
    t = 0.0
    while t < seconds:
        rate = max(1.0, float(rate_of(t)))
        index = int(t * RATE)
        if index < len(out):
            out[index] += rng.uniform(0.6, 1.0)
        t += (1 / rate) * rng.uniform(1 - jitter, 1 + jitter)
    frequency, width = resonance
    return peak(highpass(out, 150), frequency, frequency * 0.25, 1 + 8 * width)


def envelope(seconds, points, curve="linear"):
    """An envelope through (time, level) points, times in seconds; held at the ends."""
    t = times(seconds)
    xs, ys = zip(*points)
    if curve == "log":
        return np.exp(np.interp(t, xs, np.log(np.maximum(ys, 1e-5))))
    return np.interp(t, xs, ys)


def decay(seconds, half_life):
    return 0.5 ** (times(seconds) / half_life)


# Putting sounds together.

def place(track, sound, at, gain=1.0):
    """Mixes `sound` into `track` starting at `at` seconds, cutting what runs past the end."""
    start = int(at * RATE)
    if start >= track.shape[-1]:
        return track
    end = min(track.shape[-1], start + sound.shape[-1])
    track[..., start:end] += gain * sound[..., : end - start]
    return track


def mix(*sounds):
    """Sounds of any lengths added together from their starts, as long as the longest."""
    length = max(sound.shape[-1] for sound in sounds)
    out = np.zeros(sounds[0].shape[:-1] + (length,))
    for sound in sounds:
        out[..., : sound.shape[-1]] += sound
    return out


def silence(seconds, channels=1):
    return np.zeros(samples(seconds)) if channels == 1 else np.zeros((channels, samples(seconds)))


def stereo(signal, pan=0.0, width=0.0, rng=None):
    """A mono sound set in the stereo field: `pan` from -1 (left) to 1; `width` decorrelates the two sides a little
    (a short, different delay on each), so that a broad sound (rain, a crowd, a room) is not a point."""
    left, right = np.sqrt((1 - pan) / 2), np.sqrt((1 + pan) / 2)
    if width <= 0:
        return np.vstack([signal * left, signal * right]) * np.sqrt(2)
    delay = int(width * 0.0007 * RATE) + 1
    other = np.concatenate([np.zeros(delay), signal[:-delay]])
    return np.vstack([signal * left, (signal * (1 - width) + other * width) * right]) * np.sqrt(2)


def room(signal, size=0.5, wet=0.25, rng=None, brightness=4000):
    """The space a sound is made in: convolution with a tail of decaying noise, different on each side. `size` is
    the reverberation time in seconds (a small room 0.3, a hall 1.5, a cave 3); returns stereo with the tail."""
    rng = rng or np.random.default_rng(7)
    dry = signal if signal.ndim == 2 else stereo(signal)
    length = samples(size * 1.2)
    t = np.arange(length) / RATE
    tails = []
    for side in range(2):
        tail = rng.standard_normal(length) * np.exp(-6.91 * t / size)
        tail = lowpass(tail, brightness)
        tail[: samples(0.008 + 0.004 * side)] = 0  # the first reflections come a little after the sound
        tails.append(tail / np.sqrt(np.sum(tail**2)))
    out = np.zeros((2, dry.shape[1] + length))
    for side in range(2):
        size_fft = 1 << int(np.ceil(np.log2(out.shape[1])))
        convolved = np.fft.irfft(np.fft.rfft(dry[side], size_fft) * np.fft.rfft(tails[side], size_fft), size_fft)
        out[side] = convolved[: out.shape[1]] * wet
        out[side, : dry.shape[1]] += dry[side] * (1 - wet * 0.5)
    return out


def compress(signal, ratio=4.0, above=-15.0):
    """Evens out a sound whose sharpest instant stands far above its body (a blast's first crack over its roar):
    above `above` dB of its peak, its level is divided by `ratio`, following it with a 3 ms envelope."""
    mono = np.max(np.abs(np.atleast_2d(signal)), axis=0)
    level = np.maximum(lowpass(mono, 1 / 0.003, 1), 1e-9)
    threshold = np.max(level) * 10 ** (above / 20)
    gain = np.where(level > threshold, (level / threshold) ** (1 / ratio - 1), 1.0)
    return signal * gain


def normalise(signal):
    top = np.max(np.abs(signal))
    return signal / top if top > 0 else signal


# Instruments: notes of the General MIDI set played by FluidSynth, for the sounds that are music.

def _variable(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def midi_file(notes, program, channel=0, tempo=120):
    """A one-track MIDI file of `notes`: (start seconds, length seconds, key, velocity) on one General MIDI
    program (0-based), channel 9 for drums."""
    ticks = 480  # per beat; at `tempo` a beat lasts 60 / tempo seconds
    per_second = ticks * tempo / 60
    events = []
    for start, length, key, velocity in notes:
        events.append((int(start * per_second), 0x90 | channel, key, velocity))
        events.append((int((start + length) * per_second), 0x80 | channel, key, 0))
    events.sort(key=lambda e: (e[0], e[1] & 0xF0 == 0x90))
    track = bytearray(b"\x00\xff\x51\x03" + struct.pack(">I", int(60_000_000 / tempo))[1:])
    track += b"\x00" + bytes([0xC0 | channel, program])
    now = 0
    for at, status, key, velocity in events:
        track += _variable(at - now) + bytes([status, key, velocity])
        now = at
    track += b"\x00\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks) + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)


def fluid(midi, seconds, reverb=False):
    """Plays MIDI bytes through FluidSynth with its reverb and chorus off (rooms are added here), as stereo."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "notes.mid")
        out = os.path.join(folder, "notes.wav")
        with open(source, "wb") as file:
            file.write(midi)
        settings = ["-o", f"synth.reverb.active={'1' if reverb else '0'}", "-o", "synth.chorus.active=0"]
        subprocess.run(
            ["fluidsynth", "-ni", *settings, "-g", "0.5", "-r", str(RATE), "-F", out, SOUNDFONT, source],
            check=True,
            stdout=subprocess.DEVNULL,
        )
        sound = read(out)
    length = samples(seconds)
    if sound.shape[1] < length:
        sound = np.pad(sound, ((0, 0), (0, length - sound.shape[1])))
    return sound[:, :length]


def notes(program, played, seconds, channel=0):
    """Stereo sound of notes on a General MIDI instrument (0-based program): `played` as for `midi_file`."""
    return fluid(midi_file(played, program, channel), seconds)


# Ready for the game.

LOUDNESS = {  # how loud each kind of sound is, as the peak of its short-term level, in dB below full scale
    "soft": -30.0,  # a pencil, a page, a click
    "normal": -22.0,  # steps, doors, things handled
    "loud": -17.0,  # a crash, a grinding wall
    "blast": -15.0,  # thunder, the explosion, the earthquake
}


def short_term_peak(signal):
    """The loudest 400 ms of a sound in dB: its energy, weighted a little toward the middle of hearing."""
    mono = signal.mean(axis=0) if signal.ndim == 2 else signal
    weighted = highpass(mono, 120, 1)
    window = samples(0.4)
    if len(weighted) <= window:
        return 10 * np.log10(np.mean(weighted**2) + 1e-12)
    energy = np.convolve(weighted**2, np.ones(window) / window, mode="valid")
    return 10 * np.log10(np.max(energy) + 1e-12)


def finish(signal, loudness="normal", fade_in=0.002, fade_out=0.02, wide=False):
    """Makes a sound ready: DC and rumble below 25 Hz removed, silence trimmed from the end, short fades so that
    neither end clicks, and brought to the level of its kind without ever clipping. Mono, which is half
    the size, unless the sound is `wide` (weather, the ground shaking, water all around) and made in stereo."""
    signal = np.atleast_2d(np.asarray(signal, dtype=float))
    if signal.shape[0] == 2 and not wide:
        signal = signal.mean(axis=0, keepdims=True)
    signal = highpass(signal, 25, 2)
    level = np.max(np.abs(signal), axis=0)
    audible = np.nonzero(level > 10 ** (-70 / 20) * max(np.max(level), 1e-12))[0]
    if len(audible):
        signal = signal[:, : audible[-1] + 1]
    ramp_in = np.linspace(0, 1, samples(fade_in))
    ramp_out = np.linspace(1, 0, samples(fade_out)) ** 2
    signal[:, : len(ramp_in)] *= ramp_in
    signal[:, signal.shape[1] - len(ramp_out) :] *= ramp_out[-signal.shape[1] :]
    # To the level of its kind, unless that would lift its sharpest peak above -1 dB: then as loud as it can be
    # unclipped. A sharp sound (a step, a knock) is then a little below its kind, which the ear forgives.
    target = LOUDNESS[loudness] if isinstance(loudness, str) else loudness
    if loudness == "blast":
        signal = compress(signal)
    gain = 10 ** ((target - short_term_peak(signal)) / 20)
    top = np.max(np.abs(signal))
    signal *= min(gain, 10 ** (-1 / 20) / top) if top > 0 else gain
    signal -= signal.mean(axis=1, keepdims=True)
    return signal if signal.shape[0] == 2 else signal[0]


def read(path):
    with wave.open(path, "rb") as file:
        channels, width, rate, count = file.getnchannels(), file.getsampwidth(), file.getframerate(), file.getnframes()
        data = np.frombuffer(file.readframes(count), dtype={2: "<i2", 4: "<i4"}[width]).astype(float)
    if rate != RATE:
        raise ValueError(f"{path} is at {rate} Hz")
    return data.reshape(-1, channels).T / (2 ** (8 * width - 1))


def write(path, signal):
    signal = np.atleast_2d(signal)
    pcm = np.clip(np.round(signal.T * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as file:
        file.setnchannels(signal.shape[0])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(pcm.tobytes())


def main(makers):
    """The entry of an effect's script: `python3 SCRIPT NAME OUT.wav` makes the sound NAME with `makers[NAME]`,
    where NAME is the file's name without its folder (as the recipe yields it)."""
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} NAME OUT.wav")
    name = os.path.basename(sys.argv[1])
    if name not in makers:
        sys.exit(f"{sys.argv[0]} makes no {name}; it makes {', '.join(sorted(makers))}")
    write(sys.argv[2], makers[name](generator(name)))
