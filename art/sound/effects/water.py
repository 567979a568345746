"""Water and jars: filling, pouring, wine drained, a jar shaken and one broken."""

import numpy as np

from synth import (bandpass, envelope, finish, grains, highpass, knock, lowpass, main, noise, peak, place, room,
                   samples, silence, times)


def bubble(rng, radius_mm=None):
    """One air bubble in water: it rings at the pitch its size gives it (about 3 kHz a millimetre of radius,
    smaller is higher), rising as it nears the surface, and dies within a few of its own cycles."""
    radius = radius_mm or rng.uniform(1.0, 5.0)
    frequency = 3000 / radius
    length = 0.02 + 0.01 * radius
    t = times(length)
    pitch = frequency * (1 + 0.9 * t / length)
    return np.sin(2 * np.pi * np.cumsum(pitch) / 44100) * np.exp(-t * frequency / 30)


def stream(rng, seconds, rate, size=(1.0, 5.0)):
    """Water running: a sheet of fine noise and a rain of bubbles of a range of sizes."""
    wash = bandpass(noise(seconds, rng, colour=-3), 300, 5000)
    pops = grains(seconds, rate, lambda r: bubble(r, r.uniform(*size)), rng)[: samples(seconds)]
    return wash * 0.3 + pops


def water_pot(rng):
    """A little pot dipped into the basin: the splash of its lip breaking the surface, then it fills, glugging,
    the pitch of its air rising as it fills."""
    track = silence(1.4)
    splash = bandpass(noise(0.25, rng), 400, 7000) * envelope(0.25, [(0, 0), (0.01, 1), (0.25, 0)], curve="log")
    place(track, splash, 0.0, 0.8)
    for index in range(7):
        at = 0.15 + index * 0.13 + rng.uniform(-0.02, 0.02)
        place(track, bubble(rng, 6.0 - index * 0.6) * 0.9, at)
        place(track, grains(0.08, 80, bubble, rng)[: samples(0.08)], at, 0.4)
    return finish(room(track, 0.4, 0.15, rng), "normal")


def pouring(rng, seconds, narrow):
    """Water poured from a pot (or wine from a jar's tap, `narrow`): the stream starts, runs, thins and drips."""
    shape = envelope(seconds, [(0, 0), (0.08, 1), (seconds * 0.75, 0.8), (seconds, 0)])
    body = stream(rng, seconds, 260 if narrow else 420, (0.8, 2.5) if narrow else (1.2, 6.0)) * shape
    if narrow:
        body = peak(body, 1400, 500, 2.0)
    track = silence(seconds + 0.6)
    place(track, body, 0.0)
    for at in (seconds + 0.08, seconds + 0.3):
        place(track, bubble(rng, rng.uniform(1.5, 3.0)), at, 0.6)  # the last drops
    return finish(room(track, 0.5, 0.18, rng), "normal")


def shake(rng):
    """A jar shaken: something hard rattles against the clay inside, three shakes."""
    track = silence(1.0)
    for shake_at in (0.0, 0.3, 0.6):
        for hit in range(3):
            at = shake_at + hit * rng.uniform(0.02, 0.05)
            place(track, knock("iron", 0.3, rng, hardness=0.8, seconds=0.08), at, 0.4)
            place(track, knock("clay", 0.9, rng, hardness=0.5, seconds=0.15), at + 0.003, 0.6)
    return finish(room(track, 0.3, 0.12, rng), "normal")


def breaking(rng):
    """A clay jar struck with a hammer: the blow, the jar ringing as it cracks, and shards scattering on the
    floor."""
    track = silence(1.6)
    place(track, knock("iron", 0.6, rng, hardness=0.9, seconds=0.2), 0.0, 0.6)
    place(track, knock("clay", 1.3, rng, hardness=1.0, seconds=0.4), 0.002, 1.0)
    crack = highpass(noise(0.06, rng), 1500) * np.exp(-times(0.06) / 0.01)
    place(track, crack, 0.01, 0.7)
    shards = grains(1.1, 40, lambda r: knock("clay", r.uniform(0.25, 0.6), r, hardness=0.8, seconds=0.12), rng, 0.6)
    place(track, shards, 0.08, 0.7)
    return finish(room(track, 0.5, 0.18, rng), "loud")


main({
    "waterPot.wav": water_pot,
    "waterPouring.wav": lambda rng: pouring(rng, 1.8, False),
    "whiskeyPour.wav": lambda rng: pouring(rng, 1.5, True),
    "shakeJar.wav": shake,
    "jarBreak.wav": breaking,
})
