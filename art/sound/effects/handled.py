"""Things handled in the scenes: books, cloth, shells, a crank, pieces set in place, the Greek fire mixed."""

import numpy as np

from synth import (bandpass, envelope, finish, friction, grains, highpass, knock, lowpass, main, mix, noise, peak,
                   place, room, samples, silence, strikes, times)


def book(rng, drop):
    """A book landing flat: its boards slap, its pages puff air out."""
    slap = lowpass(knock("wood", 1.8, rng, hardness=0.5 if drop else 0.3, seconds=0.25), 3000)
    puff = bandpass(noise(0.12, rng, colour=-3), 300, 3000) * np.exp(-times(0.12) / 0.03)
    return mix(slap, puff * (0.5 if drop else 0.25))


def drop_books(rng):
    """Books pulled off a shelf, tumbling down one after another and sliding on the pile."""
    track = silence(1.5)
    at = 0.0
    for index in range(6):
        place(track, book(rng, True), at, rng.uniform(0.6, 1.0))
        at += rng.uniform(0.06, 0.18)
    place(track, bandpass(noise(0.4, rng, colour=-3), 300, 3000) * np.hanning(samples(0.4)), at, 0.25)
    return finish(room(track, 0.6, 0.2, rng), "loud")


def set_down(rng):
    """Something set in its place with a hand: a soft, solid knock with a little slide before it."""
    track = silence(0.45)
    place(track, bandpass(noise(0.1, rng, colour=-3), 500, 4000) * np.hanning(samples(0.1)), 0.0, 0.25)
    place(track, book(rng, False), 0.08)
    return finish(room(track, 0.4, 0.15, rng), "normal")


def scissors(rng):
    """Scissors cutting cloth: three snips, each the blades' bright scrape closing and the cloth's tearing thread,
    the pivot ticking between."""
    track = silence(1.1)
    for index in range(3):
        at = index * 0.3
        scrape = bandpass(noise(0.12, rng), 2500, 10000) * envelope(0.12, [(0, 0), (0.02, 1), (0.1, 0.6), (0.12, 0)])
        place(track, peak(scrape, 5200, 900, 2.5), at, 0.6)
        place(track, knock("iron", 0.2, rng, hardness=0.9, seconds=0.1), at + 0.11, 0.45)
        threads = grains(0.1, 220, lambda r: bandpass(noise(0.003, r), 1500, 6000) * np.hanning(samples(0.003)), rng)
        place(track, threads, at + 0.02, 0.4)
    return finish(room(track, 0.3, 0.1, rng), "normal")


def scrubbing(rng):
    """Soap scrubbed over a carved wall: a brush pushed back and forth, each stroke a rasp that rises and falls,
    with the wet hiss of suds."""
    length = 2.2
    track = silence(length)
    for index in range(7):
        at = index * 0.3 + rng.uniform(-0.02, 0.02)
        stroke = 0.26
        rasp = bandpass(noise(stroke, rng), 800 if index % 2 else 1100, 7000) * np.sin(np.pi * times(stroke) / stroke)
        place(track, rasp, at, rng.uniform(0.7, 1.0))
    suds = grains(length, 260, lambda r: highpass(noise(0.003, r), 4000) * np.hanning(samples(0.003)), rng)
    return finish(room(track + suds[: samples(length)] * 0.2, 0.4, 0.15, rng), "normal")


def knife_on_shell(rng):
    """A dagger forced into a giant oyster: the blade scrapes along the shell's lip, bites, and the shell cracks
    open with a wet give."""
    track = silence(1.5)
    scrape = friction(0.5, lambda t: 300 + 900 * t, rng, resonance=(2400, 0.9)) * envelope(0.5, [(0, 0), (0.05, 1), (0.5, 0.5)])
    place(track, scrape, 0.0, 0.6)
    place(track, knock("stone", 0.6, rng, hardness=0.9, seconds=0.2), 0.5, 0.8)
    place(track, knock("clay", 1.2, rng, hardness=0.9, seconds=0.25), 0.62, 0.9)
    squelch = lowpass(noise(0.3, rng, colour=-3), 1500) * envelope(0.3, [(0, 0), (0.03, 1), (0.3, 0)])
    place(track, peak(squelch, 500, 200, 3), 0.66, 0.5)
    return finish(room(track, 0.5, 0.15, rng), "normal")


def crab_crunch(rng):
    """The octopus seizing the crab: a wet grab, then the shell crunching in quick cracks."""
    track = silence(1.0)
    grab = lowpass(noise(0.2, rng, colour=-3), 1200) * envelope(0.2, [(0, 0), (0.02, 1), (0.2, 0)])
    place(track, peak(grab, 400, 150, 3), 0.0, 0.7)
    crunch = grains(0.35, 120, lambda r: knock("clay", r.uniform(0.3, 0.7), r, hardness=1.0, seconds=0.05), rng)
    place(track, crunch, 0.12, 0.9)
    return finish(room(track, 0.9, 0.25, rng), "normal")


def snap(rng):
    """The octopus in the well lashing out: a wet slap of a tentacle on stone and a quick pull back."""
    track = silence(0.7)
    whip = bandpass(noise(0.12, rng, colour=-3), 600, 5000) * envelope(0.12, [(0, 0), (0.1, 1), (0.12, 0)])
    place(track, whip, 0.0, 0.5)
    slap = lowpass(noise(0.1, rng), 3500) * np.exp(-times(0.1) / 0.015)
    place(track, peak(slap, 700, 300, 2.5), 0.12, 1.0)
    place(track, lowpass(knock("stone", 1.5, rng, hardness=0.3, seconds=0.2), 1000), 0.12, 0.4)
    return finish(room(track, 1.0, 0.3, rng), "normal")


def piece_in_place(rng):
    """A piece of a wooden puzzle dropping into its place: a light, crisp double click."""
    track = strikes(silence(0.25), rng, [(0.0, "wood", 0.45, 0.8, 0.1, 1.0), (0.035, "wood", 0.4, 0.6, 0.08, 0.45)])
    return finish(room(track, 0.2, 0.08, rng), "soft")


def crank(rng):
    """A crank turning a train of wooden gears: the pawl clicking over the ratchet and the teeth rumbling through
    one another."""
    length = 1.0
    track = silence(length + 0.2)
    at = 0.0
    while at < length:
        place(track, knock("wood", 0.35, rng, hardness=0.9, seconds=0.06), at, 0.7)
        at += 0.07 + 0.03 * np.sin(np.pi * at / length)
    teeth = friction(length, lambda t: 55, rng, resonance=(320, 0.6)) * envelope(length, [(0, 0), (0.1, 1), (0.9, 1), (1.0, 0)])
    place(track, teeth * 0.6, 0.0)
    return finish(room(track, 0.5, 0.15, rng), "normal")


def greek_fire(rng):
    """The Greek fire mixed in its bowl: the powders poured in and stirred, a fizz that rises, and a soft whoomp
    as it takes."""
    track = silence(2.2)
    pour = bandpass(noise(0.6, rng, colour=-3), 1500, 9000) * envelope(0.6, [(0, 0), (0.05, 1), (0.6, 0)])
    place(track, pour, 0.0, 0.4)
    fizz = highpass(noise(1.3, rng), 3000) * envelope(1.3, [(0, 0), (1.0, 1), (1.3, 0.3)])
    fizz += grains(1.3, 300, lambda r: highpass(noise(0.002, r), 5000), rng)[: samples(1.3)] * 0.6
    place(track, fizz, 0.4, 0.45)
    whoomp = lowpass(noise(0.6, rng, colour=-6), 500) * envelope(0.6, [(0, 0), (0.04, 1), (0.6, 0)], curve="log")
    place(track, whoomp, 1.5, 1.0)
    place(track, bandpass(noise(0.7, rng, colour=-3), 300, 3000) * envelope(0.7, [(0, 0), (0.05, 0.5), (0.7, 0)]), 1.52, 0.5)
    return finish(room(track, 0.6, 0.2, rng), "normal")


def wood_slide(rng, seconds, heavy):
    """Wood sliding on wood (the parting paintings; a heavy frame moved on its wall): a hollow, grainy scrape
    that starts and stops, and the knock of it coming to rest."""
    shape = envelope(seconds, [(0, 0), (0.1, 1), (seconds * 0.8, 0.8), (seconds, 0)])
    scrape = bandpass(noise(seconds, rng, colour=-3), 200 if heavy else 350, 4000) * shape
    scrape = peak(scrape, 280 if heavy else 450, 100, 3.0)
    scrape += friction(seconds, lambda t: 70 + 40 * t, rng, resonance=(380 if heavy else 600, 0.6)) * shape * 0.5
    track = silence(seconds + 0.4)
    place(track, scrape, 0.0)
    place(track, lowpass(knock("wood", 2.0 if heavy else 1.3, rng, hardness=0.4, seconds=0.3), 2000), seconds - 0.03, 0.8)
    return finish(room(track, 0.6, 0.2, rng), "normal")


def puzzle_opens(rng):
    """A solved puzzle letting go: a catch clicks, a spring-loaded drawer slides out and stops."""
    track = silence(1.2)
    place(track, knock("iron", 0.3, rng, hardness=0.8, seconds=0.2), 0.0, 0.6)
    place(track, knock("wood", 0.6, rng, hardness=0.7, seconds=0.15), 0.08, 0.6)
    slide = bandpass(noise(0.45, rng, colour=-3), 300, 3500) * envelope(0.45, [(0, 0), (0.05, 1), (0.45, 0)])
    place(track, peak(slide, 380, 100, 3.0), 0.2, 0.7)
    place(track, lowpass(knock("wood", 1.2, rng, hardness=0.5, seconds=0.25), 2500), 0.65, 0.8)
    return finish(room(track, 0.5, 0.15, rng), "normal")


main({
    "dropBooks.wav": drop_books,
    "putBookOnShelf.wav": set_down,
    "scissors.wav": scissors,
    "scrubbing.wav": scrubbing,
    "knifeOnClam.wav": knife_on_shell,
    "crabCrunch.wav": crab_crunch,
    "snap.wav": snap,
    "diceclick.wav": piece_in_place,
    "pianoCrank.wav": crank,
    "makeBomb.wav": greek_fire,
    "woodSlide.wav": lambda rng: wood_slide(rng, 1.0, False),
    "movePainting.wav": lambda rng: wood_slide(rng, 0.9, True),
    "puzzleOpen.wav": puzzle_opens,
})
