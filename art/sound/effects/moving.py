"""Walking and climbing: the sounds of the player going from one scene to the next."""

import numpy as np

from synth import (bandpass, finish, friction, grains, highpass, knock, lowpass, main, noise, peak, place, room,
                   samples, silence, stereo, times)


def footstep(rng, surface, weight=1.0):
    """One step: the heel lands, the sole rolls, the toe pushes off. On grit each of these crunches a little."""
    length = 0.28
    step = silence(length)
    heel = knock("stone" if surface != "wood" else "wood", 1.6, rng, hardness=0.3, seconds=0.12)
    heel = lowpass(heel, 1800 if surface == "grit" else 2500)
    place(step, heel, 0.0, 0.9 * weight)
    scuff = noise(0.16, rng, colour=-3) * np.exp(-times(0.16) / 0.05)
    scuff = bandpass(scuff, 700, 5000)
    place(step, scuff, 0.01, 0.35 * weight)
    if surface == "grit":
        crunch = grains(0.14, 200, lambda r: bandpass(noise(0.006, r) * np.hanning(samples(0.006)), 1500, 6000), rng)
        place(step, crunch, 0.02, 0.22 * weight)
    toe = knock("stone" if surface != "wood" else "wood", 1.2, rng, hardness=0.2, seconds=0.08)
    place(step, lowpass(toe, 2000), 0.11 + rng.uniform(0, 0.02), 0.35 * weight)
    return step


def walk(rng, surface, steps, pace, space, wet, loudness="normal", rise=0.0):
    """A few steps at a walking pace, the first and last softer, each a little different, in their space."""
    length = steps * pace + 0.35
    track = silence(length)
    for index in range(steps):
        weight = 0.75 + 0.25 * np.sin(np.pi * (index + 0.5) / steps) + rng.uniform(-0.08, 0.08)
        at = index * pace + rng.uniform(-0.015, 0.015) + 0.01
        sound = footstep(rng, surface, weight)
        if rise:  # on a stair the body sounds a little higher (up) or lower (down) with each step
            sound = peak(sound, 300 * (1 + rise * index / steps), 120, 1.6)
        place(track, sound, at)
    return finish(lowpass(room(track, space, wet, rng), 9000), loudness)


def rope_climb(rng):
    """Hand over hand: the rope's fibres creak under each grip, a swish as it swings, the soft thud of a foot."""
    length = 2.2
    track = silence(length)
    for index in range(4):
        at = 0.1 + index * 0.5 + rng.uniform(-0.03, 0.03)
        creak = friction(0.25, lambda t: 180 + 240 * t, rng, resonance=(650, 1.0))
        creak *= np.hanning(len(creak))
        place(track, creak, at, 0.6)
        swish = bandpass(noise(0.3, rng, colour=-3), 400, 2500) * np.hanning(samples(0.3))
        place(track, swish, at + 0.1, 0.25)
        place(track, lowpass(knock("wood", 2.0, rng, hardness=0.1, seconds=0.1), 900), at + 0.3, 0.5)
    return finish(room(track, 0.5, 0.2, rng), "normal")


def ladder_climb(rng):
    """Rung after rung: a hollow wooden knock as each foot lands, and the ladder's joints creaking under weight."""
    length = 2.1
    track = silence(length)
    for index in range(5):
        at = 0.05 + index * 0.38 + rng.uniform(-0.02, 0.02)
        place(track, knock("wood", 1.1, rng, hardness=0.45, seconds=0.25), at, 0.9)
        creak = friction(0.2, lambda t: 140 + 500 * t, rng, resonance=(520, 0.8)) * np.hanning(samples(0.2))
        place(track, creak, at + 0.06, 0.35)
    return finish(room(track, 0.6, 0.2, rng), "normal")


main({
    "walk_snow_clip.wav": lambda rng: walk(rng, "grit", 4, 0.42, 0.25, 0.06),
    "insideWalk.wav": lambda rng: walk(rng, "stone", 4, 0.45, 0.7, 0.28),
    "upStairs.wav": lambda rng: walk(rng, "stone", 5, 0.36, 0.6, 0.22, rise=0.4),
    "downStairs.wav": lambda rng: walk(rng, "stone", 5, 0.3, 0.6, 0.22, rise=-0.3),
    "climbRope.wav": rope_climb,
    "ladder.wav": ladder_climb,
})
