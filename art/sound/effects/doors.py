"""Doors, hatches, drawers and locks: wood on its hinges and runners, iron in its latch."""

import numpy as np

from synth import (bandpass, decay, envelope, finish, friction, highpass, knock, lowpass, main, noise, peak, place,
                   room, samples, silence, strikes, times)


def hinge(rng, seconds, pitch=1.0, squeal=1.0):
    """An old hinge turning: friction that sticks and slips faster as the door gathers speed, then slower, ringing
    the door's wood; a little dry noise of the pin in its sleeve."""
    rate = lambda t: (90 + 520 * np.sin(np.pi * min(1.0, t / seconds)) ** 1.5) * pitch
    creak = friction(seconds, rate, rng, resonance=(780 * pitch, 1.0 * squeal))
    creak = creak * envelope(seconds, [(0, 0), (0.08, 1), (seconds * 0.8, 0.8), (seconds, 0)])
    grit = bandpass(noise(seconds, rng, colour=-3), 1500, 6000) * envelope(seconds, [(0, 0), (0.1, 0.3), (seconds, 0)])
    return lowpass(creak, 3200) + lowpass(grit, 6000) * 0.3


def latch(rng, hard=0.6):
    """An iron latch lifting or dropping: a bright tick and the short ring of the bar."""
    return knock("iron", 0.35, rng, hardness=hard, seconds=0.25)


def door_opens(rng):
    track = silence(1.9)
    place(track, latch(rng), 0.0, 0.5)
    place(track, hinge(rng, 1.2), 0.12, 0.55)
    # The door's weight settles against its stop: a soft, low wooden bump.
    place(track, lowpass(knock("wood", 2.6, rng, hardness=0.15, seconds=0.4), 900), 1.3, 0.5)
    return finish(room(track, 0.7, 0.22, rng), "normal")


def door_locked(rng):
    """Tugging a door that will not give: the latch lifts and the bolt knocks in its keeper, twice, with the rattle
    of the door in its frame."""
    track = silence(1.1)
    for at, force in [(0.0, 1.0), (0.32, 0.85), (0.55, 0.6)]:
        place(track, latch(rng, 0.7), at, 0.45 * force)
        place(track, knock("wood", 1.8, rng, hardness=0.5, seconds=0.3), at + 0.02, 0.8 * force)
        rattle = knock("iron", 0.6, rng, hardness=0.9, seconds=0.15)
        place(track, rattle, at + 0.05, 0.3 * force)
    return finish(room(track, 0.6, 0.2, rng), "normal")


def door_boarded(rng):
    """A door nailed shut: a heavy shove, the boards thudding against their nails, no give at all."""
    track = silence(0.9)
    place(track, lowpass(knock("wood", 3.2, rng, hardness=0.4, seconds=0.5), 1400), 0.0, 1.0)
    place(track, knock("wood", 1.4, rng, hardness=0.6, seconds=0.3), 0.03, 0.5)
    place(track, knock("iron", 0.25, rng, hardness=0.8, seconds=0.15), 0.04, 0.15)
    place(track, lowpass(knock("wood", 3.0, rng, hardness=0.3, seconds=0.4), 1200), 0.28, 0.55)
    return finish(room(track, 0.5, 0.18, rng), "normal")


def hatch_opens(rng):
    """A trapdoor heaved up: its heavy hinge groans low, grit falls off its edges, and it drops open onto the
    floor."""
    track = silence(2.4)
    place(track, hinge(rng, 1.4, pitch=0.55, squeal=0.7), 0.05, 0.6)
    sand = bandpass(noise(1.0, rng, colour=-3), 800, 7000) * envelope(1.0, [(0, 0), (0.1, 0.5), (1.0, 0)])
    place(track, sand, 0.4, 0.25)
    place(track, lowpass(knock("wood", 3.5, rng, hardness=0.5, seconds=0.6), 1500), 1.55, 1.0)
    place(track, knock("wood", 1.5, rng, hardness=0.5, seconds=0.25), 1.68, 0.35)
    return finish(room(track, 0.9, 0.25, rng), "normal")


def runners(rng, seconds, direction):
    """A wooden drawer on its runners: rough, hollow friction, its pitch rising as it is pulled (1) or falling as
    it is pushed (-1), in the box's hollow."""
    rough = bandpass(noise(seconds, rng, colour=-3), 250, 3500)
    speed = envelope(seconds, [(0, 0), (seconds * 0.2, 1), (seconds * 0.75, 0.9), (seconds, 0)])
    chatter = friction(seconds, lambda t: 60 + 80 * (t / seconds if direction > 0 else 1 - t / seconds), rng,
                       resonance=(420, 0.6))
    hollow = peak(rough * speed + chatter * speed * 0.6, 320, 90, 3.0)
    return hollow


def drawer_opens(rng):
    track = silence(0.9)
    place(track, runners(rng, 0.6, 1), 0.0, 0.8)
    place(track, knock("wood", 1.0, rng, hardness=0.4, seconds=0.2), 0.58, 0.45)  # it stops on its stop
    return finish(room(track, 0.4, 0.15, rng), "normal")


def drawer_closes(rng):
    track = silence(0.8)
    place(track, runners(rng, 0.45, -1), 0.0, 0.7)
    place(track, lowpass(knock("wood", 1.6, rng, hardness=0.6, seconds=0.35), 2500), 0.44, 1.0)  # shut
    return finish(room(track, 0.4, 0.15, rng), "normal")


def drawer_rolls_shut(rng):
    """A wide wooden tray rolling home on its wooden rollers: a long rumble of small knocks, then the bump."""
    track = silence(1.3)
    rumble = np.zeros(samples(0.95))
    at = 0.0
    while at < 0.9:
        place(rumble, lowpass(knock("wood", 0.8, rng, hardness=0.3, seconds=0.06), 2500), at, rng.uniform(0.3, 0.6))
        at += rng.uniform(0.025, 0.045) * (1 + at)
    place(track, rumble + runners(rng, 0.95, -1) * 0.3, 0.0, 0.9)
    place(track, lowpass(knock("wood", 1.8, rng, hardness=0.6, seconds=0.35), 2500), 0.95, 1.0)
    return finish(room(track, 0.4, 0.15, rng), "normal")


def safe_opens(rng):
    """A stone safe's hidden door: a bolt draws back with a clack, then the heavy slab swings with a dry grind."""
    track = silence(1.8)
    strikes(track, rng, [(0.0, "iron", 0.5, 0.7, 0.4, 0.7), (0.12, "iron", 0.3, 0.9, 0.2, 0.4)])
    grind = lowpass(noise(1.1, rng, colour=-6), 1200) * envelope(1.1, [(0, 0), (0.2, 1), (0.9, 0.8), (1.1, 0)])
    grind += friction(1.1, lambda t: 40 + 30 * t, rng, resonance=(240, 0.5)) * 0.4
    place(track, grind, 0.35, 0.8)
    place(track, lowpass(knock("stone", 2.0, rng, hardness=0.3, seconds=0.4), 900), 1.4, 0.7)
    return finish(room(track, 0.8, 0.2, rng), "normal")


main({
    "OPENDOOR.WAV": door_opens,
    "lockedDoor.wav": door_locked,
    "doorboardedshut.wav": door_boarded,
    "hatchOpening.wav": hatch_opens,
    "drawerOpen.wav": drawer_opens,
    "drawerClose.wav": drawer_closes,
    "Drawer_Wood_Roll_Close.wav": drawer_rolls_shut,
    "openSafe.wav": safe_opens,
})
