"""The player's own tools: the backpack, the notepad, the menus, the owl."""

import numpy as np

from synth import (bandpass, envelope, finish, glide, grains, highpass, knock, lowpass, main, noise, notes, peak,
                   place, room, samples, silence, stereo, times, tone)


def click(rng, kind, size, bright):
    """A small, dry click: a fingertip on a toggle, a clasp snapping."""
    sound = knock(kind, size, rng, hardness=bright, seconds=0.09)
    return finish(room(highpass(sound, 300), 0.15, 0.08, rng), "soft", fade_out=0.01)


def zipper(rng, opening):
    """A zip drawn along the backpack: its slider passes tooth after tooth, faster in the middle of the pull,
    each tooth a tiny click in the bag's cloth; opening rises a little in pitch, closing falls."""
    length = 0.55
    track = silence(length + 0.1)
    at, tooth = 0.01, 0
    while at < length:
        speed = np.sin(np.pi * at / length) ** 0.7
        grain = bandpass(noise(0.004, rng) * np.hanning(samples(0.004)), 1800, 7000)
        pitch = 1 + 0.25 * (at / length if opening else 1 - at / length)
        place(track, peak(grain, 3200 * pitch, 700, 4.0), at, 0.5 + 0.5 * speed)
        at += 1 / (140 + 520 * speed) * rng.uniform(0.85, 1.15)
        tooth += 1
    cloth = bandpass(noise(length + 0.1, rng, colour=-3), 500, 3000)
    cloth *= envelope(length + 0.1, [(0, 0), (0.1, 0.25), (length, 0.2), (length + 0.1, 0)])
    return finish(room(track + cloth, 0.2, 0.08, rng), "soft")


def into_the_bag(rng, bright):
    """Something put into the backpack: the flap lifted and dropped, the thing settling on what is already in it."""
    track = silence(0.7)
    rustle = bandpass(noise(0.35, rng, colour=-3), 400, 5000) * envelope(0.35, [(0, 0), (0.05, 1), (0.35, 0)])
    place(track, rustle, 0.0, 0.5)
    place(track, lowpass(knock("wood", 1.4 - 0.4 * bright, rng, hardness=0.25, seconds=0.25), 2500), 0.16, 0.8)
    place(track, knock("clay", 0.7, rng, hardness=0.5, seconds=0.3), 0.2, 0.25 * bright)
    leather = lowpass(noise(0.15, rng, colour=-6), 900) * envelope(0.15, [(0, 0), (0.02, 1), (0.15, 0)])
    place(track, leather, 0.3, 0.6)
    return finish(room(track, 0.25, 0.1, rng), "normal")


def page(rng):
    """A page of the notepad turned: the sheet lifts (a rising swish), flips through the air and settles flat."""
    length = 0.6
    air = bandpass(noise(length, rng, colour=-3), 700, 9000)
    air *= envelope(length, [(0, 0), (0.12, 0.5), (0.3, 1.0), (0.42, 0.3), (length, 0)])
    crackle = grains(0.35, 90, lambda r: highpass(noise(0.003, r), 3000) * np.hanning(samples(0.003)), rng)
    track = silence(length + 0.2)
    place(track, air, 0.0, 0.7)
    place(track, crackle, 0.05, 0.35)
    place(track, bandpass(noise(0.05, rng), 300, 2500) * np.hanning(samples(0.05)), 0.44, 0.7)  # it lands
    return finish(room(track, 0.25, 0.08, rng), "soft")


def scribble(rng):
    """A pencil drawing a few quick strokes: graphite rasping on paper, each stroke swelling and fading, with the
    short gaps where the hand lifts."""
    length = 1.3
    track = silence(length)
    at = 0.02
    while at < length - 0.15:
        stroke = rng.uniform(0.08, 0.22)
        rasp = bandpass(noise(stroke, rng), 2000, 9000)
        rasp = peak(rasp, rng.uniform(3500, 5500), 800, 2.0)
        rasp *= np.sin(np.pi * times(stroke) / stroke) ** 0.6 * (1 + 0.5 * np.sin(2 * np.pi * rng.uniform(14, 22) * times(stroke)))
        place(track, rasp, at, rng.uniform(0.6, 1.0))
        at += stroke + rng.uniform(0.02, 0.09)
    return finish(room(track, 0.2, 0.06, rng), "soft")


def owl(rng):
    """The owl helps: a soft call of two hoots, a beat of its wings, and a rising glint of harp as the way is
    shown."""
    track = silence(2.2)
    for at, pitch, length in [(0.0, 1.0, 0.28), (0.42, 0.94, 0.5)]:
        hoot = glide(430 * pitch, 380 * pitch, length, 1.5) + 0.3 * glide(860 * pitch, 760 * pitch, length, 1.5)
        hoot *= envelope(length, [(0, 0), (0.06, 1), (length * 0.7, 0.7), (length, 0)])
        breath = bandpass(noise(length, rng), 300, 1200) * 0.12 * envelope(length, [(0, 0), (0.05, 1), (length, 0)])
        place(track, lowpass(hoot + breath, 2500), at, 0.7)
    wings = np.zeros(samples(0.5))
    for beat in range(4):
        whoosh = bandpass(noise(0.09, rng, colour=-3), 250, 2500) * np.hanning(samples(0.09))
        place(wings, whoosh, beat * 0.11, 0.7 - beat * 0.12)
    place(track, wings, 1.0, 0.6)
    harp = notes(46, [(0.0 + i * 0.07, 0.8, key, 70 - i * 4) for i, key in enumerate([69, 74, 76, 81, 86])], 1.6)
    mixed = stereo(track) * 0.9
    place(mixed, harp * 1.4, 1.05)
    return finish(room(mixed, 1.2, 0.3, rng), "normal", wide=True)


main({
    "bagClick.wav": lambda rng: click(rng, "wood", 0.35, 0.55),
    "bagClick2.wav": lambda rng: click(rng, "clay", 0.4, 0.7),
    "zipper1.wav": lambda rng: zipper(rng, True),
    "zipper2.wav": lambda rng: zipper(rng, False),
    "itemPickUp.wav": lambda rng: into_the_bag(rng, 0.0),
    "itemPickUp2.wav": lambda rng: into_the_bag(rng, 1.0),
    "turnPage.wav": page,
    "pencilScribble2.wav": scribble,
    "owlSolve.wav": owl,
})
