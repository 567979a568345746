"""Stone and earth: slabs grinding, tiles turning, rock cracking, the ground shaking, fire and thunder."""

import numpy as np

from synth import (bandpass, decay, envelope, finish, friction, grains, highpass, knock, lowpass, main, noise,
                   peak, place, room, samples, silence, stereo, strikes, times)


def chatter(seconds, rng, rate=18.0, depth=0.6):
    """The uneven push of a heavy thing dragged: a slow random swell and sag of its loudness."""
    wobble = lowpass(rng.standard_normal(samples(seconds)), rate)
    wobble /= np.max(np.abs(wobble)) + 1e-9
    return 1 - depth + depth * (0.5 + 0.5 * wobble)


def grit(rng):
    return bandpass(noise(0.004, rng) * np.hanning(samples(0.004)), 1200, 7000)


def grind(rng, seconds, weight=1.0):
    """Stone dragged over stone: rough, low friction noise swelling unevenly, the slab's body humming under it,
    grit cracking between the faces, a start from rest and a stop."""
    length = seconds + 0.1
    shape = envelope(length, [(0, 0), (min(0.15, seconds * 0.3), 1), (seconds * 0.85, 0.85), (seconds, 0), (length, 0)])
    rough = bandpass(noise(length, rng, colour=-4), 90 / weight, 2800)
    rough = peak(rough, 210 / weight, 70, 2.5)
    hum = friction(length, lambda t: 38 + 10 * np.sin(3 * t), rng, resonance=(180 / weight, 0.6)) * 0.5
    crack = grains(length, 45 * seconds, grit, rng)[: samples(length)]
    return (rough * chatter(length, rng) + hum + crack * 0.4) * shape


def stone_on_stone(rng, seconds):
    track = silence(seconds + 0.6)
    place(track, grind(rng, seconds), 0.0)
    place(track, lowpass(knock("stone", 2.5, rng, hardness=0.35, seconds=0.4), 1200), seconds - 0.03, 0.8)
    return finish(room(track, 0.8, 0.22, rng), "loud" if seconds > 1 else "normal")


def turning_tile(rng, variant):
    """A small stone tile turned a step in its socket: a short scrape and the click of it seating."""
    track = silence(0.45)
    place(track, grind(rng, 0.22 + 0.06 * variant, weight=0.5) * 0.6, 0.0)
    place(track, knock("stone" if variant == 0 else "clay", 0.5, rng, hardness=0.7, seconds=0.15), 0.24 + 0.06 * variant, 0.8)
    return finish(room(track, 0.3, 0.12, rng), "normal")


def clay_tiles(rng):
    """Fired clay set down on a hard surface: two quick knocks, the second softer, each with clay's short ring."""
    track = strikes(silence(0.5), rng, [(0.0, "clay", 0.9, 0.7, 0.3, 1.0), (0.09, "clay", 0.8, 0.6, 0.3, 0.5)])
    return finish(room(track, 0.35, 0.12, rng), "normal")


def cracking(rng):
    """Stone cracking apart: a few sharp splits, each a snap of the stone and a spray of grit, then the pieces
    shifting and a trickle of chips."""
    track = silence(1.8)
    for at, force in [(0.0, 1.0), (0.18, 0.6), (0.34, 0.85), (0.7, 0.5)]:
        snap = knock("stone", 0.6, rng, hardness=1.0, seconds=0.25)
        place(track, snap, at, force)
        place(track, grains(0.2, 200, grit, rng), at, 0.4 * force)
    place(track, grind(rng, 0.5, weight=1.4) * 0.4, 0.8)
    place(track, grains(0.8, 30, lambda r: knock("stone", 0.3, r, hardness=0.8, seconds=0.08), rng), 0.9, 0.5)
    return finish(room(track, 1.0, 0.25, rng), "loud")


def grinding_wheel(rng):
    """A whetstone spun by its treadle: a low rumble turning round, and iron held to it hissing bright with the
    crackle of sparks."""
    length = 1.9
    t = times(length)
    shape = envelope(length, [(0, 0), (0.1, 1), (1.7, 1), (length, 0)])
    turn = (0.7 + 0.3 * np.sin(2 * np.pi * 3.2 * t)) * lowpass(noise(length, rng, colour=-6), 300)
    hiss = bandpass(noise(length, rng), 2500, 11000) * (0.6 + 0.4 * np.sin(2 * np.pi * 3.2 * t + 1.0) ** 2)
    ring = peak(hiss, 4200, 400, 3.0)
    sparks = grains(length, 90, lambda r: highpass(noise(0.002, r), 4000) * np.hanning(samples(0.002)), rng)
    track = turn * 0.9 + ring * 0.35 + sparks[: samples(length)] * 0.5
    return finish(room(track * shape, 0.6, 0.18, rng), "loud")


def shoveling(rng):
    """A spade into dry earth: the blade bites with a crunch, scrapes, and the earth is thrown and lands."""
    track = silence(1.7)
    place(track, knock("iron", 0.5, rng, hardness=0.6, seconds=0.2), 0.0, 0.35)
    bite = bandpass(noise(0.25, rng, colour=-3), 300, 4000) * envelope(0.25, [(0, 1), (0.25, 0)])
    place(track, bite + grains(0.25, 220, grit, rng)[: samples(0.25)] * 0.5, 0.01, 0.9)
    place(track, grind(rng, 0.3, weight=0.8) * 0.4, 0.3)
    lift = bandpass(noise(0.2, rng, colour=-3), 200, 1500) * np.hanning(samples(0.2))
    place(track, lift, 0.7, 0.3)
    landing = grains(0.5, 180, lambda r: lowpass(knock("stone", 0.4, r, hardness=0.3, seconds=0.05), 3000), rng)
    place(track, landing + lowpass(noise(0.8, rng, colour=-6), 600)[: len(landing)] * envelope(0.8, [(0, 1), (0.8, 0)])[: len(landing)] * 0.4, 1.0, 0.8)
    return finish(room(track, 0.3, 0.1, rng), "normal")


def rumble(rng, seconds, low=25, high=140):
    """The deep, slow roar of the ground or the sky: brown noise under 140 Hz, swelling unevenly."""
    body = bandpass(noise(seconds, rng, colour=-6), low, high)
    return body * chatter(seconds, rng, rate=3.0, depth=0.7)


def earthquake(rng):
    """The temple shaking for six seconds: a deep roar rising and dying, stones knocking in their courses, dust
    and pebbles falling, wide around the listener."""
    length = 6.6
    shape = envelope(length, [(0, 0), (0.6, 0.8), (1.2, 1), (5.0, 0.9), (6.4, 0)])
    left = rumble(rng, length) * shape
    right = rumble(rng, length) * shape
    sound = np.vstack([left, right])
    for _ in range(26):
        at = rng.uniform(0.3, 5.6)
        side = rng.uniform(-1, 1)
        block = lowpass(knock("stone", rng.uniform(1.5, 3.5), rng, hardness=0.4, seconds=0.3), 1500)
        place(sound, stereo(block, side), at, rng.uniform(0.2, 0.5))
    pebbles = grains(5.0, 25, lambda r: knock("stone", 0.3, r, hardness=0.9, seconds=0.06), rng)
    place(sound, stereo(pebbles, 0.0, width=0.8), 0.8, 0.35)
    place(sound, stereo(grind(rng, 4.8, weight=2.0), 0.0, width=0.6), 0.6, 0.5)
    return finish(room(sound, 1.6, 0.25, rng), "blast", fade_out=0.3, wide=True)


def explosion(rng):
    """The Greek fire bursting in the cave's mouth: a hard crack, a boom that fills the rock, the roar of the
    flame, and rocks and gravel raining down as it dies."""
    length = 3.4
    sound = silence(length, channels=2)
    crack = highpass(noise(0.05, rng), 200) * decay(0.05, 0.008)
    place(sound, stereo(crack), 0.0, 1.0)
    boom = lowpass(noise(2.2, rng, colour=-6), 180) * envelope(2.2, [(0, 0), (0.01, 1), (2.2, 0)], curve="log")
    boom += np.sin(2 * np.pi * np.cumsum(np.linspace(60, 28, samples(2.2))) / 44100) * decay(2.2, 0.35) * 0.8
    place(sound, stereo(boom, 0.0, width=0.5), 0.0, 1.0)
    roar = bandpass(noise(2.5, rng, colour=-3), 150, 3000) * envelope(2.5, [(0, 0), (0.05, 1), (2.5, 0)], curve="log")
    place(sound, stereo(roar * chatter(2.5, rng, 8, 0.5), 0.0, width=0.9), 0.02, 0.5)
    debris = grains(2.4, 40, lambda r: knock("stone", r.uniform(0.3, 1.2), r, hardness=0.8, seconds=0.12), rng)
    place(sound, stereo(debris, 0.0, width=1.0), 0.5, 0.45)
    return finish(room(sound, 2.0, 0.3, rng), "blast", fade_out=0.3, wide=True)


def thunder(rng):
    """A storm over the mountain: a near, tearing crack, then thunder rolling away across the sky."""
    length = 5.0
    sound = silence(length, channels=2)
    tear = bandpass(noise(0.35, rng), 300, 9000) * envelope(0.35, [(0, 0), (0.005, 1), (0.35, 0)], curve="log")
    tear *= chatter(0.35, rng, 60, 0.8)
    place(sound, stereo(tear, -0.2, width=0.6), 0.0, 0.8)
    roll = rumble(rng, 4.7, 20, 220) * envelope(4.7, [(0, 0), (0.08, 1), (1.2, 0.7), (4.7, 0)], curve="log")
    place(sound, stereo(roll, 0.15, width=1.0), 0.05, 1.0)
    for at in (0.6, 1.3, 2.1):
        clap = lowpass(noise(0.6, rng, colour=-6), 400) * envelope(0.6, [(0, 0), (0.04, 1), (0.6, 0)])
        place(sound, stereo(clap, rng.uniform(-0.6, 0.6), width=0.8), at, 0.5)
    return finish(room(sound, 3.0, 0.35, rng, brightness=2500), "blast", fade_out=0.5, wide=True)


main({
    "stoneOnStone.wav": lambda rng: stone_on_stone(rng, 2.0),
    "stoneOnStoneShort.wav": lambda rng: stone_on_stone(rng, 0.4),
    "stoneOnStone1sec.wav": lambda rng: stone_on_stone(rng, 1.0),
    "stoneOnStone3sec.wav": lambda rng: stone_on_stone(rng, 3.0),
    "stoneCracking.wav": cracking,
    "clayTiles.wav": clay_tiles,
    "spinningTiles.wav": lambda rng: turning_tile(rng, 0),
    "spinningTiles2.wav": lambda rng: turning_tile(rng, 1),
    "grindingWheel.wav": grinding_wheel,
    "shoveling.wav": shoveling,
    "earthquake.wav": earthquake,
    "explosion.wav": explosion,
    "thunder.wav": thunder,
})
