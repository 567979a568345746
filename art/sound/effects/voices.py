"""Voices and wonders: the murmur of a speaker, the gem box's nine tones, the shimmer of the finale."""

import numpy as np

from synth import (RATE, bandpass, envelope, finish, framewise, highpass, lowpass, main, mix, modes, noise, notes,
                   place, room, samples, stereo, times)

VOWELS = {  # the first three formants of a vowel, Hz
    "a": (750, 1200, 2500),
    "e": (480, 1800, 2500),
    "i": (320, 2200, 2950),
    "o": (500, 880, 2400),
    "u": (360, 780, 2300),
}


def voiced(pitch, rng):
    """A throat's buzz under a pitch contour (Hz a sample): harmonics falling off like a voice's, with a little
    breath and waver in it."""
    waver = 1 + 0.012 * lowpass(rng.standard_normal(len(pitch)), 6) / 0.02
    phase = 2 * np.pi * np.cumsum(pitch * waver) / RATE
    buzz = sum(np.sin(k * phase) / k**1.1 for k in range(1, 36) if k * pitch.max() < 5000)
    return buzz + 0.04 * rng.standard_normal(len(pitch))


def formants(signal, tracks):
    """Shapes a buzz into vowels: `tracks(t)` gives the three formants at time t, moved smoothly frame by frame."""
    def gain_at(t, f):
        first, second, third = tracks(t)
        gain = 0.03 + np.exp(-0.5 * ((f - first) / 90) ** 2) + 0.6 * np.exp(-0.5 * ((f - second) / 130) ** 2)
        return gain + 0.3 * np.exp(-0.5 * ((f - third) / 170) ** 2)
    return framewise(signal, gain_at)


def murmur(rng, base, syllables, rise):
    """A wordless line of speech: a few syllables of vowels and soft consonants on a falling (or, for a question,
    rising) tune, muffled enough that no word can be heard in it."""
    lengths = [rng.uniform(0.11, 0.2) for _ in range(syllables)]
    gaps = [rng.uniform(0.02, 0.06) for _ in range(syllables)]
    total = sum(lengths) + sum(gaps) + 0.1
    vowels = [VOWELS[v] for v in rng.choice(list(VOWELS), syllables)]
    starts = np.cumsum([0.03] + [l + g for l, g in zip(lengths, gaps)])[:-1]
    t = times(total)
    contour = base * (1 + 0.18 * np.sin(np.pi * t / total) - 0.12 * t / total + rise * (t / total) ** 3)
    loud = np.zeros_like(t)
    for start, length in zip(starts, lengths):
        inside = (t >= start) & (t < start + length)
        loud[inside] = np.sin(np.pi * (t[inside] - start) / length) ** 0.7
    loud = lowpass(loud, 40, 1)

    def tracks(at):
        index = int(np.clip(np.searchsorted(starts, at) - 1, 0, syllables - 1))
        nxt = min(index + 1, syllables - 1)
        blend = np.clip((at - starts[index]) / lengths[index], 0, 1) ** 2
        return tuple(a + (b - a) * blend for a, b in zip(vowels[index], vowels[nxt]))

    voice = formants(voiced(contour, rng) * loud, tracks)
    for start in starts[1:]:  # a soft consonant before each syllable but the first
        place(voice, bandpass(noise(0.03, rng), 1500, 4500) * np.hanning(samples(0.03)) * 0.08, start - 0.03)
    return finish(room(lowpass(voice, 3200), 0.35, 0.12, rng), "normal")


# The gem box's nine tones: D pentatonic over more than an octave, so that any two played together agree.
GEM_KEYS = [62, 64, 67, 69, 71, 74, 76, 79, 81]


def gem_tone(rng, number):
    """A cut gem struck lightly: a clear, glassy tone exactly on its note, its partials nearly harmonic so that the
    pitch is plain, ringing a little under a second."""
    frequency = 440 * 2 ** ((GEM_KEYS[number - 1] - 69) / 12)
    ratios = [1.0, 2.0, 3.01, 4.18, 5.43]
    tone = modes([frequency * r for r in ratios], [0.9, 0.5, 0.3, 0.15, 0.1], [1, 0.35, 0.18, 0.08, 0.05], 1.0, rng)
    strike = highpass(noise(0.01, rng), 3000) * np.hanning(samples(0.01)) * 0.3
    return finish(room(mix(tone, strike), 0.8, 0.2, rng), "normal", fade_out=0.1)


def shimmer(rng, keys, seconds):
    """A wonder: a harp's run up and a celesta answering above it, over a swelling choir and a glitter of air."""
    harp = notes(46, [(i * 0.06, 1.2, k, 75) for i, k in enumerate(keys)], seconds)
    celesta = notes(8, [(0.35 + i * 0.11, 0.9, k + 12, 60) for i, k in enumerate(keys[::2])], seconds)
    choir = notes(52, [(0.0, seconds * 0.7, k, 50) for k in (keys[0], keys[2], keys[4])], seconds)
    air = highpass(noise(seconds, rng), 6000) * envelope(seconds, [(0, 0), (0.6, 0.6), (seconds, 0)])
    air *= 0.6 + 0.4 * np.sin(2 * np.pi * 7 * times(seconds))
    sound = harp * 1.2 + celesta * 0.8 + choir * 0.6 + stereo(air, 0, width=1.0) * 0.02
    return finish(room(sound, 2.0, 0.3, rng), "normal", fade_out=0.3, wide=True)


makers = {
    "talk1.wav": lambda rng: murmur(rng, 118, 4, 0.0),
    "talk2.wav": lambda rng: murmur(rng, 132, 5, 0.3),
    "talk3.wav": lambda rng: murmur(rng, 150, 3, 0.0),
    "talk4.wav": lambda rng: murmur(rng, 170, 6, -0.05),
    "talk5.wav": lambda rng: murmur(rng, 200, 4, 0.25),
    "magic1.wav": lambda rng: shimmer(rng, [62, 66, 69, 74, 78, 81], 3.2),
    "magic2.wav": lambda rng: shimmer(rng, [62, 64, 69, 71, 76, 81], 3.2),
}
for number in range(1, 10):
    makers[f"gemBeep{number}.wav"] = lambda rng, n=number: gem_tone(rng, n)
main(makers)
