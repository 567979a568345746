#!/usr/bin/env python3
"""Writes the chapter maps' drawings from the street plans below: for each chapter `mapN.svg`, the city as the
player comes to know it, from which the baker cuts one tile a place, and `mapNbase.svg`, the same parchment with
the land, the walls and the plan in faint outline under fog, which shows where no place is revealed yet. Chapter
1's map is drawn half as large again, so some tiles' corners fall between two design units: those are cut from
copies of the drawing moved by that half (`map1x.svg`, `map1y.svg`, `map1xy.svg`). Both share their paper,
their land and their walls, so a tile laid on the base joins it and its neighbours exactly.

    python3 art/maps/draw.py        (then scripts/bake images/map)

A plan lists each place by its tile: number, size and centre in the picture's base units (as the map screens
place them), what kind of place it is, and the ways that join it to other places (the exits between their
scenes). Streets run between outdoor places; a room is a house seen in plan, its doors where the ways meet its
walls.
"""

import math
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "kit"))
from paint import tinted_noise  # noqa: E402

# Kinds of place: S street, Q square, C court or yard, R room, T temple or shrine, G gate, K cave, U cellar under
# ground, B shore. A landmark may stand on the place: see `landmark`.

CHAPTERS = {
    1: dict(
        scale=1.5, size=(540, 540),
        paper="#efe2c0", ink="#4a3420", fabric="#e3d2ab", roof="#d9c39a", floor="#e8d2a0", paving="#f7efd9", court="#e9e0bc",
        accent="#3f6fa0", green="#7c8a3c", water="#7fa9c4", emblem="owl", fog=(0.98, 0.96, 0.9),
        tiles={
            1: (70, 50, 315, 461, "S", None), 2: (86, 50, 243, 459, "S", None), 3: (88, 50, 163, 458, "R", None),
            6: (84, 50, 384, 458, "R", "pots"), 8: (70, 74, 311, 404, "Q", "mosaic"), 9: (66, 66, 264, 340, "Q", "stall"),
            11: (152, 50, 207, 395, "C", "olive"), 13: (82, 50, 95, 413, "R", None), 15: (70, 72, 115, 339, "S", "ladder"),
            16: (68, 68, 96, 274, "R", "roof"), 17: (66, 70, 178, 339, "R", None), 19: (66, 72, 160, 270, "R", "stairs"),
            20: (66, 72, 121, 201, "R", "bed"), 22: (94, 50, 387, 394, "C", "olive"), 24: (70, 60, 456, 345, "R", None),
            26: (66, 130, 317, 308, "S", "steps"), 28: (82, 50, 247, 237, "R", None), 30: (80, 50, 386, 280, "S", "awnings"),
            31: (66, 78, 381, 220, "R", "pots"), 33: (84, 50, 464, 242, "R", None), 37: (66, 80, 460, 181, "R", "hearth"),
            40: (66, 114, 313, 190, "C", "olive"), 42: (66, 106, 281, 84, "R", "table"), 44: (116, 50, 226, 169, "S", None),
            46: (86, 50, 129, 138, "R", "shelves"), 48: (66, 92, 168, 103, "T", "statue"), 52: (66, 68, 241, 115, "R", "bath"),
            53: (76, 86, 364, 95, "G", None),
        },
        ways=[(1, 2), (1, 6), (1, 8), (2, 3), (8, 9), (8, 11), (8, 22), (8, 26), (9, 11), (11, 13), (11, 15),
              (11, 17), (15, 16), (17, 19), (19, 20), (22, 24), (26, 28), (26, 30), (26, 40), (30, 31), (30, 33),
              (33, 37), (40, 42), (40, 44), (40, 53), (44, 46), (44, 48), (44, 52)],
        entry=1, gate=53,
    ),
    2: dict(
        scale=1, size=(770, 1000),
        paper="#ecd5b0", ink="#3a2016", fabric="#d7a889", roof="#c98466", floor="#e6bc98", paving="#f4e4cb", court="#e8d2ae",
        accent="#9a1f1f", green="#76703a", water="#7d9fae", emblem="helmet", fog=(0.98, 0.92, 0.84),
        tiles={
            1: (92, 66, 448, 907, "Q", None), 3: (114, 66, 347, 895, "R", "columns"), 8: (108, 66, 238, 895, "R", "pots"),
            10: (92, 82, 395, 835, "R", None), 11: (110, 66, 295, 815, "R", "shelves"), 13: (92, 112, 496, 820, "Q", "mosaic"),
            15: (166, 80, 369, 743, "R", "table"), 17: (92, 88, 549, 723, "R", "stairs"), 18: (118, 68, 651, 692, "R", "rock"),
            19: (116, 66, 598, 827, "R", None), 20: (94, 86, 643, 899, "R", "rug"), 22: (94, 108, 445, 712, "S", None),
            23: (228, 66, 288, 670, "C", None), 24: (108, 66, 122, 694, "R", "pots"), 27: (120, 68, 118, 628, "R", "pots"),
            29: (94, 110, 165, 584, "T", "statue"), 31: (94, 84, 262, 599, "R", "pots"), 32: (92, 82, 269, 520, "R", "chest"),
            34: (94, 92, 462, 615, "S", "steps"), 35: (108, 66, 558, 592, "R", "table"), 37: (94, 82, 477, 531, "Q", None),
            38: (112, 66, 378, 513, "R", "table"), 40: (176, 66, 606, 528, "C", "statue"), 42: (94, 80, 618, 458, "R", "bath"),
            45: (100, 106, 408, 443, "C", None), 47: (124, 66, 300, 413, "R", "columns"), 48: (92, 80, 301, 344, "R", None),
            51: (110, 66, 188, 389, "R", None), 53: (94, 148, 517, 423, "Q", "shields"), 54: (122, 66, 620, 377, "R", "shields"),
            56: (130, 126, 427, 290, "R", "columns"), 58: (116, 66, 310, 265, "R", "chest"), 62: (94, 82, 349, 190, "R", "column"),
            64: (92, 86, 462, 188, "C", None), 65: (94, 82, 529, 109, "C", "tree"), 67: (92, 92, 412, 104, "G", None),
            69: (114, 102, 601, 302, "R", "columns"), 72: (108, 66, 514, 271, "R", None), 74: (94, 80, 653, 215, "R", None),
            76: (104, 66, 559, 180, "R", "rock"), 78: (92, 80, 665, 138, "R", "pots"),
        },
        ways=[(1, 3), (1, 10), (1, 13), (3, 8), (10, 11), (13, 15), (13, 17), (13, 18), (13, 19), (13, 22),
              (17, 18), (19, 20), (22, 23), (22, 34), (23, 24), (23, 27), (23, 29), (23, 31), (31, 32), (34, 35),
              (34, 37), (37, 38), (37, 40), (37, 45), (37, 53), (40, 42), (45, 47), (47, 48), (47, 51), (53, 54),
              (53, 56), (53, 69), (56, 58), (56, 62), (56, 64), (64, 65), (64, 67), (69, 72), (69, 74), (74, 76),
              (74, 78)],
        entry=1, gate=67,
    ),
    3: dict(
        scale=1, size=(900, 870),
        paper="#cfbb98", ink="#231c17", fabric="#8c8275", roof="#70675d", floor="#bfae92", paving="#e2d4b8", court="#cbbd9e",
        accent="#b8743a", green="#5d6b3a", water="#e0622a", emblem="anvil", fog=(0.72, 0.68, 0.64),
        tiles={
            1: (114, 82, 406, 758, "S", None), 2: (134, 82, 525, 754, "S", None), 4: (140, 82, 656, 754, "R", "wheel"),
            6: (114, 124, 372, 658, "Q", "mosaic"), 7: (134, 84, 251, 632, "C", None), 9: (114, 104, 240, 544, "R", "anvil"),
            12: (142, 82, 496, 635, "S", None), 13: (114, 122, 510, 537, "K", "boulders"), 15: (138, 82, 631, 522, "K", "lava"),
            17: (114, 106, 642, 432, "K", "columns"), 18: (146, 82, 515, 404, "K", "machine"), 19: (114, 112, 671, 328, "K", "table"),
            21: (134, 82, 763, 421, "K", "forge"), 23: (114, 206, 325, 495, "S", None), 24: (114, 114, 395, 339, "C", None),
            25: (114, 100, 397, 237, "R", "anvil"), 27: (138, 82, 517, 308, "R", "table"), 30: (116, 114, 258, 339, "C", None),
            32: (132, 82, 138, 352, "C", None), 34: (134, 82, 137, 267, "R", "pots"), 37: (114, 114, 257, 230, "C", "grove"),
            39: (114, 108, 264, 124, "G", None),
        },
        ways=[(1, 2), (1, 6), (2, 4), (6, 7), (6, 12), (6, 23), (7, 9), (12, 13), (13, 15), (15, 17), (17, 18),
              (17, 19), (17, 21), (23, 24), (23, 30), (24, 25), (24, 27), (30, 32), (30, 34), (30, 37), (37, 39)],
        entry=1, gate=39,
    ),
    4: dict(
        scale=1, size=(840, 900),
        paper="#e4e0c6", ink="#1f3433", fabric="#a9c2b4", roof="#8fb0a4", floor="#cfe0d2", paving="#f2f1e2", court="#dfe3cc",
        accent="#2f7f73", green="#5f7a4a", water="#6f9fae", emblem="trident", fog=(0.9, 0.95, 0.95),
        tiles={
            1: (106, 76, 556, 796, "S", None), 2: (106, 110, 547, 707, "Q", "fountain"), 3: (154, 76, 673, 650, "R", None),
            5: (106, 96, 716, 568, "R", "mosaic"), 7: (106, 98, 711, 473, "R", "shields"), 8: (184, 76, 406, 690, "S", None),
            9: (106, 88, 441, 612, "B", "oyster"), 10: (124, 76, 257, 670, "Q", None), 11: (136, 76, 130, 669, "S", None),
            14: (106, 104, 128, 754, "R", "drawers"), 17: (106, 92, 114, 588, "S", None), 18: (106, 90, 116, 500, "R", None),
            20: (106, 102, 118, 408, "R", None), 22: (106, 182, 234, 545, "T", "snake"), 24: (106, 98, 239, 408, "T", "hatch"),
            25: (106, 96, 239, 314, "U", "ladder"), 26: (108, 86, 238, 226, "U", "rings"), 28: (126, 76, 125, 211, "U", None),
            29: (106, 90, 125, 131, "U", "statue"), 31: (166, 178, 353, 546, "C", "crate"), 32: (106, 92, 362, 415, "C", "well"),
            34: (118, 76, 491, 479, "R", "pots"), 36: (108, 390, 597, 460, "R", "columns"), 37: (132, 76, 712, 302, "R", None),
            38: (106, 92, 716, 222, "R", "pots"), 41: (106, 90, 722, 135, "R", "pots"), 43: (144, 76, 475, 295, "R", None),
            44: (106, 100, 526, 211, "R", "seaweed"), 46: (106, 104, 398, 209, "C", None), 48: (106, 96, 450, 113, "R", "bull"),
            50: (130, 78, 284, 137, "G", None),
        },
        ways=[(1, 2), (2, 3), (2, 8), (2, 36), (3, 5), (5, 7), (8, 9), (8, 10), (10, 11), (10, 22), (10, 31),
              (11, 14), (11, 17), (17, 18), (18, 20), (22, 24), (24, 25), (25, 26), (26, 28), (28, 29), (31, 32),
              (31, 34), (36, 37), (36, 43), (37, 38), (38, 41), (43, 44), (43, 46), (46, 48), (46, 50)],
        entry=1, gate=50,
    ),
}

OUTDOOR = set("SQCGB")


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


class Place:
    def __init__(self, n, w, h, x, y, kind, mark):
        self.n, self.w, self.h, self.x, self.y, self.kind, self.mark = n, w, h, x, y, kind, mark
        self.left, self.top, self.right, self.bottom = x - w / 2, y - h / 2, x + w / 2, y + h / 2

    @property
    def outdoor(self):
        return self.kind in OUTDOOR

    def inset(self, d):
        return (self.left + d, self.top + d, self.w - 2 * d, self.h - 2 * d)


def overlap(a0, a1, b0, b1):
    return max(a0, b0), min(a1, b1)


def way_path(a, b):
    """The way between two places: straight where they face each other, else turning once inside one of them."""
    lo, hi = overlap(a.top, a.bottom, b.top, b.bottom)
    if hi - lo > 12:
        y = (lo + hi) / 2
        return [(a.x, a.y), (a.x, y), (b.x, y), (b.x, b.y)]
    lo, hi = overlap(a.left, a.right, b.left, b.right)
    if hi - lo > 12:
        x = (lo + hi) / 2
        return [(a.x, a.y), (x, a.y), (x, b.y), (b.x, b.y)]
    corner = (b.x, a.y)
    if not (a.left <= corner[0] <= a.right or b.top <= corner[1] <= b.bottom):
        corner = (a.x, b.y)
    return [(a.x, a.y), corner, (b.x, b.y)]


def crossings(path, p):
    """Points where a path crosses the edge of a place's rectangle, with the edge's direction (h or v)."""
    found = []
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        if x0 == x1 and y0 == y1:
            continue
        for edge in (p.left, p.right):
            if (x0 - edge) * (x1 - edge) < 0 and y0 == y1 and p.top <= y0 <= p.bottom:
                found.append((edge, y0, "v"))
        for edge in (p.top, p.bottom):
            if (y0 - edge) * (y1 - edge) < 0 and x0 == x1 and p.left <= x0 <= p.right:
                found.append((x0, edge, "h"))
    return found


def polyline(points):
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)


class Drawing:
    def __init__(self, ch, plan):
        self.ch, self.plan = ch, plan
        self.W, self.H = plan["size"]
        self.places = {n: Place(n, *t) for n, t in plan["tiles"].items()}
        self.rng = random.Random(ch * 7919)
        unit = min(min(p.w, p.h) for p in self.places.values())
        self.street = unit * 0.36  # street width
        self.wall = max(2.2, unit * 0.05)

    # ---- shared: paper, land, walls --------------------------------------------------------------------------

    def defs(self):
        p = self.plan
        fog = p["fog"]
        return f"""<defs>
{tinted_noise("grain", 0.035, 3, self.ch, (0.35, 0.24, 0.12), (0.55, -0.16), "  ")}\
{tinted_noise("clouds", 0.012, 4, self.ch + 10, fog, (1.4, -0.25), "  ")}\
  <filter id="hand" x="-2%" y="-2%" width="104%" height="104%">
    <feTurbulence type="fractalNoise" baseFrequency="0.05" numOctaves="2" seed="{self.ch + 20}" result="wobble"/>
    <feDisplacementMap in="SourceGraphic" in2="wobble" scale="{f(self.street * 0.1)}" xChannelSelector="R"
      yChannelSelector="G"/>
  </filter>
  <filter id="ghost"><feColorMatrix type="saturate" values="0.15"/></filter>
  <filter id="soft"><feGaussianBlur stdDeviation="10"/></filter>
  <radialGradient id="age" cx="50%" cy="50%" r="75%">
    <stop offset="0.55" stop-color="#6b4a22" stop-opacity="0"/>
    <stop offset="1" stop-color="#6b4a22" stop-opacity="0.45"/>
  </radialGradient>
  <pattern id="hatch" width="5" height="5" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">
    <line x1="0" y1="0" x2="0" y2="5" stroke="{p['ink']}" stroke-opacity="0.28" stroke-width="0.8"/>
  </pattern>
  <pattern id="flags" width="6" height="6" patternUnits="userSpaceOnUse">
    <path d="M0 0H6M0 0V6M3 3H6M3 3V6" stroke="{p['ink']}" stroke-opacity="0.12" stroke-width="0.5" fill="none"/>
  </pattern>
  <pattern id="slabs" width="12" height="8" patternUnits="userSpaceOnUse">
    <path d="M0 0H12M0 4H12M0 0V4M6 4V8" stroke="{p['ink']}" stroke-opacity="0.22" stroke-width="0.6" fill="none"/>
  </pattern>
  <pattern id="earth" width="9" height="9" patternUnits="userSpaceOnUse">
    <circle cx="2" cy="3" r="0.7" fill="{p['ink']}" fill-opacity="0.25"/><circle cx="7" cy="7" r="0.5" fill="{p['ink']}" fill-opacity="0.2"/>
  </pattern>
  <pattern id="rock" width="14" height="12" patternUnits="userSpaceOnUse">
    <rect width="14" height="12" fill="#4a403a"/>
    <path d="M1 10 L5 3 L8 8 M8 11 L12 5 L14 9" stroke="#2a221c" stroke-width="1" fill="none"/>
    <path d="M5 3 L6.5 5.5" stroke="#8b7d70" stroke-width="0.8"/>
  </pattern>
</defs>"""

    def paper(self):
        W, H, p = self.W, self.H, self.plan
        out = [f'<rect width="{W}" height="{H}" fill="{p["paper"]}"/>',
               f'<rect width="{W}" height="{H}" filter="url(#grain)"/>']
        rng = random.Random(self.ch)
        for _ in range(5):  # old stains
            cx, cy, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(30, 90)
            out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="none" stroke="#8a6430" '
                       f'stroke-opacity="0.12" stroke-width="{f(r / 9)}" filter="url(#soft)"/>')
        return "\n".join(out)

    def hull(self):
        pts = []
        for q in self.places.values():
            pts += [(q.left, q.top), (q.right, q.top), (q.right, q.bottom), (q.left, q.bottom)]
        pts = sorted(set(pts))

        def cross(o, a, b):
            return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

        lower, upper = [], []
        for q in pts:
            while len(lower) >= 2 and cross(lower[-2], lower[-1], q) <= 0:
                lower.pop()
            lower.append(q)
        for q in reversed(pts):
            while len(upper) >= 2 and cross(upper[-2], upper[-1], q) <= 0:
                upper.pop()
            upper.append(q)
        hull = lower[:-1] + upper[:-1]
        cx = sum(x for x, _ in hull) / len(hull)
        cy = sum(y for _, y in hull) / len(hull)
        grow = 9
        out = []
        for x, y in hull:
            d = math.hypot(x - cx, y - cy) or 1
            out.append((x + (x - cx) / d * grow, y + (y - cy) / d * grow))
        return out

    def land(self):
        """What lies outside the walls: the mountain above, hills, groves, and each chapter's own ground."""
        W, H, p, rng = self.W, self.H, self.plan, random.Random(self.ch * 31)
        hull = self.hull()
        out = []
        # The mountain of the gods along the top, its flanks hatched.
        peaks = []
        x = -20
        while x < W + 20:
            w = rng.uniform(50, 110)
            peaks.append((x, w, rng.uniform(22, 42)))
            x += w * 0.7
        for x, w, h in peaks:
            top = (x + w / 2, 4 + rng.uniform(0, 6))
            base = top[1] + h
            out.append(f'<path d="M{f(x)} {f(base)} L{f(top[0])} {f(top[1])} L{f(x + w)} {f(base)}" '
                       f'fill="{p["paper"]}" stroke="{p["ink"]}" stroke-opacity="0.7" stroke-width="1.3"/>')
            # The flank away from the morning sun in shade.
            out.append(f'<path d="M{f(top[0])} {f(top[1])} L{f(x + w)} {f(base)} L{f(top[0] + w * 0.08)} {f(base)} Z" '
                       f'fill="{p["ink"]}" fill-opacity="0.16"/>')
            for i in range(1, 7):
                t = i / 7
                sx = top[0] + (x + w - top[0]) * t
                sy = top[1] + (base - top[1]) * t
                out.append(f'<path d="M{f(sx)} {f(sy)} l{f(-w * 0.12)} {f(h * 0.35)}" stroke="{p["ink"]}" '
                           f'stroke-opacity="0.35" stroke-width="0.8"/>')
            if self.ch != 3:
                out.append(f'<path d="M{f(top[0] - w * 0.12)} {f(top[1] + h * 0.25)} L{f(top[0])} {f(top[1])} '
                           f'L{f(top[0] + w * 0.12)} {f(top[1] + h * 0.25)}" fill="none" stroke="#ffffff" '
                           f'stroke-opacity="0.8" stroke-width="1.6"/>')
        # Scattered hills and trees outside the walls.
        def inside(x, y, margin=14):
            return self.in_polygon(x, y, hull, margin)

        for _ in range(int(W * H / 1400)):
            x, y = rng.uniform(8, W - 8), rng.uniform(40, H - 8)
            if inside(x, y, 18) or self.ch == 4 and self.in_sea(x, y):
                continue
            if rng.random() < 0.5:
                s = rng.uniform(6, 11)
                out.append(f'<path d="M{f(x - s)} {f(y)} Q{f(x)} {f(y - s * 0.9)} {f(x + s)} {f(y)}" fill="none" '
                           f'stroke="{p["ink"]}" stroke-opacity="0.35" stroke-width="0.9"/>')
            elif self.ch in (1, 2, 4):
                r = rng.uniform(2.5, 4.2)
                out.append(f'<circle cx="{f(x + 1)}" cy="{f(y + 1.2)}" r="{f(r)}" fill="{p["ink"]}" fill-opacity="0.25"/>'
                           f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{p["green"]}" fill-opacity="0.8" '
                           f'stroke="{p["ink"]}" stroke-opacity="0.5" stroke-width="0.6"/>')
        out.append(self.chapter_land(hull))
        return "\n".join(out)

    def chapter_land(self, hull):
        W, H, p, rng = self.W, self.H, self.plan, random.Random(self.ch * 97)
        out = []
        if self.ch == 3:
            # Lava runs down from the mountain round the district's walls.
            for start in (W * 0.035, W * 0.965):
                x, y, pts = start, 40, []
                while y < H + 10:
                    pts.append((x, y))
                    y += 22
                    x = min(start + 12, max(start - 12, x + rng.uniform(-9, 9)))
                d = "M" + " ".join(f"{f(a)} {f(b)}" for a, b in pts)
                out.append(f'<path d="{d}" fill="none" stroke="#5a1a08" stroke-width="9" stroke-linecap="round"/>'
                           f'<path d="{d}" fill="none" stroke="{p["water"]}" stroke-width="5" stroke-linecap="round"/>'
                           f'<path d="{d}" fill="none" stroke="#ffd27a" stroke-width="1.4" stroke-opacity="0.8"/>')
        if self.ch == 4:
            # The sea along the east and the south, with waves.
            d = f"M{W} {H * 0.32} Q{W - 40} {H * 0.55} {W - 50} {H * 0.8} Q{W - 80} {H - 40} {W * 0.55} {H - 30} " \
                f"Q{W * 0.3} {H - 30} 0 {H - 70} L0 {H} L{W} {H} Z"
            out.append(f'<path d="{d}" fill="{p["water"]}" fill-opacity="0.55" stroke="{p["ink"]}" stroke-width="1.4" '
                       f'stroke-opacity="0.6"/>')
            for _ in range(70):
                x, y = rng.uniform(0, W), rng.uniform(H * 0.3, H)
                if not self.in_sea(x, y):
                    continue
                out.append(f'<path d="M{f(x)} {f(y)} q3 -3 6 0 q3 3 6 0" fill="none" stroke="{p["ink"]}" '
                           f'stroke-opacity="0.45" stroke-width="0.8"/>')
            # A ship under sail off the south shore, and a sea beast's coils off the east.
            sx, sy = W * 0.1, H - 22
            out.append(f'<g transform="translate({f(sx)} {f(sy)}) scale(0.85)" stroke="{p["ink"]}" stroke-width="1">'
                       f'<path d="M-16 0 Q0 7 16 0 L12 -3 L-13 -3 Z" fill="#8a5a32"/>'
                       f'<path d="M0 -3 V-24" fill="none"/>'
                       f'<path d="M-9 -21 Q0 -17 9 -21 L8 -7 Q0 -10 -8 -7 Z" fill="#f4efe0"/>'
                       f'<path d="M-8 -15 H8" stroke="{p["accent"]}" stroke-width="1.6"/></g>')
            bx, by = W - 22, H * 0.62
            out.append(f'<g transform="translate({f(bx)} {f(by)})" fill="none" stroke="{p["ink"]}" stroke-width="1.2">'
                       f'<path d="M-12 4 Q-9 -6 -6 4 M-3 4 Q0 -8 3 4" stroke-width="3" stroke="{p["accent"]}"/>'
                       f'<path d="M-12 4 Q-9 -6 -6 4 M-3 4 Q0 -8 3 4"/>'
                       f'<path d="M6 4 Q8 -10 12 -8 L10 -5" stroke-width="2.4"/></g>')
        if self.ch == 2:
            # Vultures circling over the hills.
            for vx, vy in ((W * 0.12, H * 0.3), (W * 0.9, H * 0.55), (W * 0.08, H * 0.75)):
                out.append(f'<path d="M{f(vx - 7)} {f(vy)} q3.5 -4 7 0 q3.5 -4 7 0" fill="none" stroke="{p["ink"]}" '
                           f'stroke-width="1.3"/>')
        return "\n".join(out)

    def in_sea(self, x, y):
        W, H = self.W, self.H
        if y > H - 20 or y > H - 70 + x * 0.06 and x < W * 0.3:
            return True
        return x > W - 60 and y > H * 0.35

    @staticmethod
    def in_polygon(x, y, poly, margin=0):
        inside = False
        for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
        if inside or margin == 0:
            return inside
        for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
            dx, dy = x1 - x0, y1 - y0
            t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy or 1)))
            if math.hypot(x - x0 - t * dx, y - y0 - t * dy) < margin:
                return True
        return False

    def walls(self):
        """The district's wall with its towers, and the roads to the entry and out of the gate."""
        p, hull = self.plan, self.hull()
        pts = " ".join(f"{f(x)},{f(y)}" for x, y in hull)
        entry, gate = self.places[p["entry"]], self.places[p["gate"]]
        out = [
            f'<path d="M{f(entry.x)} {f(entry.bottom)} L{f(entry.x + 6)} {self.H + 5}" stroke="{p["ink"]}" '
            f'stroke-opacity="0.5" stroke-width="{f(self.street * 0.55)}" stroke-dasharray="3 3" fill="none"/>',
            f'<path d="M{f(gate.x)} {f(gate.top)} L{f(gate.x + 4)} -5" '
            f'stroke="{p["ink"]}" stroke-opacity="0.5" stroke-width="{f(self.street * 0.55)}" '
            f'stroke-dasharray="3 3" fill="none"/>',
            f'<polygon points="{pts}" fill="none" stroke="{p["ink"]}" stroke-width="{f(self.wall * 2.4)}" '
            f'stroke-linejoin="round" stroke-opacity="0.85"/>',
            f'<polygon points="{pts}" fill="none" stroke="{p["paper"]}" stroke-width="{f(self.wall * 0.9)}" '
            f'stroke-linejoin="round"/>',
        ]
        if self.ch == 2:
            # Ares's walls are battlemented.
            out.insert(2, f'<polygon points="{pts}" fill="none" stroke="{p["ink"]}" stroke-width="{f(self.wall * 4)}" '
                          f'stroke-dasharray="{f(self.wall * 1.4)} {f(self.wall * 1.4)}" stroke-linejoin="round"/>')
        for x, y in hull:
            r = self.wall * 2.2
            out.append(f'<rect x="{f(x - r)}" y="{f(y - r)}" width="{f(2 * r)}" height="{f(2 * r)}" '
                       f'fill="{p["roof"]}" stroke="{p["ink"]}" stroke-width="1.2"/>')
        # Where the two roads pass the wall, a gatehouse: an opening between two towers.
        for a, b in (((entry.x, entry.bottom), (entry.x + 6, self.H + 5)), ((gate.x, gate.top), (gate.x + 4, -5))):
            hit = self.cut(a, b, hull)
            if not hit:
                continue
            x, y = hit
            r, g = self.wall * 2.4, self.street * 0.45
            out.append(f'<rect x="{f(x - g)}" y="{f(y - self.wall * 1.6)}" width="{f(2 * g)}" '
                       f'height="{f(self.wall * 3.2)}" fill="{p["paper"]}"/>')
            for tx in (x - g - r, x + g + r):
                out.append(f'<rect x="{f(tx - r)}" y="{f(y - r)}" width="{f(2 * r)}" height="{f(2 * r)}" '
                           f'fill="{p["roof"]}" stroke="{p["ink"]}" stroke-width="1.4"/>')
        return "\n".join(out)

    @staticmethod
    def cut(a, b, poly):
        """Where the segment a-b first meets the polygon's outline."""
        (x1, y1), (x2, y2) = a, b
        for (x3, y3), (x4, y4) in zip(poly, poly[1:] + poly[:1]):
            d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
            if d == 0:
                continue
            t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d
            u = -((x1 - x2) * (y1 - y3) - (y1 - y2) * (x1 - x3)) / d
            if 0 <= t <= 1 and 0 <= u <= 1:
                return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))
        return None

    def aged(self):
        """The paper's grain over the ink as well, the same on both sheets."""
        return f'<rect width="{self.W}" height="{self.H}" filter="url(#grain)" opacity="0.45"/>'

    def border(self):
        """A meander round the sheet, and the chapter's emblem with a compass in the emptiest corner."""
        W, H, p = self.W, self.H, self.plan
        b = 9
        out = [f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" fill="none" stroke="{p["ink"]}" stroke-width="3"/>',
               f'<rect x="{b}" y="{b}" width="{W - 2 * b}" height="{H - 2 * b}" fill="none" stroke="{p["ink"]}" '
               f'stroke-width="1"/>']
        step = 8
        key = "l0 -5 l5 0 l0 3 l-2.5 0"
        for x in range(5, W - 8, step):
            out.append(f'<path d="M{x} {b - 1.5} {key}" transform="translate(0 0)" fill="none" stroke="{p["ink"]}" '
                       f'stroke-width="0.8"/>')
            out.append(f'<path d="M{x} {H - b + 6.5} {key}" fill="none" stroke="{p["ink"]}" stroke-width="0.8"/>')
        for y in range(5, H - 8, step):
            out.append(f'<path d="M{b - 6.5} {y + 5} l5 0 l0 -5 l-3 0 l0 2.5" fill="none" stroke="{p["ink"]}" '
                       f'stroke-width="0.8"/>')
            out.append(f'<path d="M{W - b + 1.5} {y + 5} l5 0 l0 -5 l-3 0 l0 2.5" fill="none" stroke="{p["ink"]}" '
                       f'stroke-width="0.8"/>')
        out.append(f'<rect width="{W}" height="{H}" fill="url(#age)"/>')
        # The emptiest corner: the one furthest from every place.
        corners = [(80, H - 74), (W - 80, H - 74), (80, 112), (W - 80, 112)]
        best = max(corners, key=lambda c: min(self.distance(c, q) for q in self.places.values()))
        out.append(self.compass(*best))
        return "\n".join(out)

    def distance(self, c, q):
        dx = max(q.left - c[0], 0, c[0] - q.right)
        dy = max(q.top - c[1], 0, c[1] - q.bottom)
        return math.hypot(dx, dy)

    def compass(self, x, y):
        p = self.plan
        r = 34
        out = [f'<g transform="translate({f(x)} {f(y)})">',
               f'<circle r="{r}" fill="{p["paper"]}" fill-opacity="0.7" stroke="{p["ink"]}" stroke-width="1.4"/>',
               f'<circle r="{r - 4}" fill="none" stroke="{p["ink"]}" stroke-width="0.6"/>']
        for a in range(0, 360, 45):
            long = a % 90 == 0
            L = r - 2 if long else r * 0.6
            out.append(f'<path d="M0 {-L} L{3.5 if long else 2.5} 0 L0 0 Z" fill="{p["ink"]}" transform="rotate({a})"/>'
                       f'<path d="M0 {-L} L{-3.5 if long else -2.5} 0 L0 0 Z" fill="{p["accent"]}" transform="rotate({a})"/>')
        out.append(f'<circle r="9" fill="{p["paper"]}" stroke="{p["ink"]}" stroke-width="1"/>')
        out.append(self.emblem(p["emblem"]))
        out.append("</g>")
        return "\n".join(out)

    def emblem(self, name):
        ink, acc = self.plan["ink"], self.plan["accent"]
        if name == "owl":
            return (f'<g fill="{ink}"><ellipse cx="0" cy="1" rx="4" ry="5"/><path d="M-4 -3 L-4.5 -6.5 L-1.5 -4 Z M4 -3 '
                    f'L4.5 -6.5 L1.5 -4 Z"/><circle cx="-1.7" cy="-1.5" r="1.3" fill="#f4e8c8"/>'
                    f'<circle cx="1.7" cy="-1.5" r="1.3" fill="#f4e8c8"/></g>')
        if name == "helmet":
            return (f'<path d="M-5 4 L-5 -1 Q-5 -6 0 -6 Q5 -6 5 -1 L5 4 L2 4 L2 0 L-2 0 L-2 4 Z" fill="{ink}"/>'
                    f'<path d="M-4 -6 Q0 -10 5 -7" fill="none" stroke="{acc}" stroke-width="2"/>')
        if name == "anvil":
            return (f'<path d="M-6 -3 L5 -3 Q6 -1 3 0 L2 2 L4 5 L-4 5 L-2 2 L-3 0 Q-6 -1 -6 -3 Z" fill="{ink}"/>')
        return (f'<path d="M0 6 L0 -4 M-4 -6 L-4 -2 Q-4 1 0 1 Q4 1 4 -2 L4 -6 M0 -4 L0 -7" fill="none" stroke="{ink}" '
                f'stroke-width="1.4" stroke-linecap="round"/>')

    # ---- the city as the player comes to know it -------------------------------------------------------------

    def fabric(self):
        """Houses as blocks on a loose grid, seen where a town place lies; streets and squares are cut from it."""
        p, rng = self.plan, random.Random(self.ch * 13)
        hull = " ".join(f"{f(x)},{f(y)}" for x, y in self.hull())
        clip = f'<polygon points="{hull}"/>'
        cell = self.street * 0.95
        out = [f'<clipPath id="town">{clip}</clipPath>', '<g clip-path="url(#town)">',
               f'<rect width="{self.W}" height="{self.H}" fill="{p["paving"]}"/>',
               f'<rect width="{self.W}" height="{self.H}" fill="url(#flags)"/>']
        y = 0.0
        while y < self.H:
            rowh = cell * rng.uniform(1.2, 2.0)
            x = -rng.uniform(0, cell)
            while x < self.W:
                w = cell * rng.uniform(0.9, 1.9)
                g = 1.4
                shade = rng.choice((p["fabric"], p["fabric"], p["roof"]))
                # Each roof a little lighter or darker than the next, and its shadow to the south-east.
                tone = rng.uniform(-0.12, 0.1)
                out.append(f'<rect x="{f(x + g + 1)}" y="{f(y + g + 1.2)}" width="{f(w - 2 * g)}" '
                           f'height="{f(rowh - 2 * g)}" fill="{p["ink"]}" fill-opacity="0.22"/>')
                out.append(f'<rect x="{f(x + g)}" y="{f(y + g)}" width="{f(w - 2 * g)}" height="{f(rowh - 2 * g)}" '
                           f'fill="{shade}" stroke="{p["ink"]}" stroke-opacity="0.55" stroke-width="0.7"/>')
                if tone:
                    out.append(f'<rect x="{f(x + g)}" y="{f(y + g)}" width="{f(w - 2 * g)}" height="{f(rowh - 2 * g)}" '
                               f'fill="{"#ffffff" if tone > 0 else p["ink"]}" fill-opacity="{f(abs(tone))}"/>')
                if w > rowh:
                    out.append(f'<path d="M{f(x + g + 2)} {f(y + rowh / 2)} H{f(x + w - g - 2)}" stroke="{p["ink"]}" '
                               f'stroke-opacity="0.3" stroke-width="0.6"/>')
                else:
                    out.append(f'<path d="M{f(x + w / 2)} {f(y + g + 2)} V{f(y + rowh - g - 2)}" stroke="{p["ink"]}" '
                               f'stroke-opacity="0.3" stroke-width="0.6"/>')
                if rng.random() < 0.08:
                    out.append(f'<circle cx="{f(x + w / 2)}" cy="{f(y + rowh / 2)}" r="{f(cell * 0.35)}" '
                               f'fill="{p["green"]}" stroke="{p["ink"]}" stroke-opacity="0.5" stroke-width="0.6"/>')
                x += w
            y += rowh
        out.append("</g>")
        for q in self.places.values():
            if q.kind == "K":
                out.append(f'<rect x="{f(q.left)}" y="{f(q.top)}" width="{q.w}" height="{q.h}" fill="url(#rock)"/>')
            if q.kind == "U":
                out.append(f'<rect x="{f(q.left)}" y="{f(q.top)}" width="{q.w}" height="{q.h}" fill="{p["roof"]}"/>'
                           f'<rect x="{f(q.left)}" y="{f(q.top)}" width="{q.w}" height="{q.h}" fill="url(#hatch)"/>')
        return "\n".join(out)

    def way_stroke(self, path, width, colour, edge, opacity=1):
        d = polyline(path)
        return (f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{f(width + 2.4)}" stroke-linejoin="round" '
                f'stroke-linecap="round" stroke-opacity="{opacity}"/>'
                f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" stroke-linejoin="round" '
                f'stroke-linecap="round"/>')

    def streets(self):
        """Every way, its kerbs drawn first and its paving after, so that crossing ways merge."""
        p = self.plan
        paths = []
        for a, b in p["ways"]:
            A, B = self.places[a], self.places[b]
            paths.append((A, B, way_path(A, B)))
        self.paths = paths
        runs = []
        # Each street place runs along its length even where it has one way only.
        for q in self.places.values():
            if q.kind == "S":
                if q.w >= q.h:
                    run = [(q.left + 4, q.y), (q.right - 4, q.y)]
                else:
                    run = [(q.x, q.top + 4), (q.x, q.bottom - 4)]
                runs.append((run, self.street, p["paving"], p["ink"]))
        for A, B, path in paths:
            if A.kind in "KU" and B.kind in "KU":
                runs.append((path, self.street * 0.8, "#7a6a5a" if self.ch == 3 else p["floor"], "#1a1410"))
            elif A.outdoor and B.outdoor:
                runs.append((path, self.street, p["paving"], p["ink"]))
            else:
                runs.append((path, self.street * 0.7, p["paving"], p["ink"]))
        out = []
        for path, width, _, edge in runs:
            out.append(f'<path d="{polyline(path)}" fill="none" stroke="{edge}" stroke-width="{f(width + 2.4)}" '
                       f'stroke-linejoin="miter" stroke-linecap="square"/>')
        for path, width, colour, _ in runs:
            out.append(f'<path d="{polyline(path)}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
                       f'stroke-linejoin="miter" stroke-linecap="square"/>')
        return "\n".join(out)

    def open_places(self):
        """Squares and courts: paved ground with a kerb, under their landmark."""
        p = self.plan
        out = []
        for q in self.places.values():
            if q.kind in "QC":
                d = 3 if q.kind == "Q" else 6
                x, y, w, h = q.inset(d)
                ground = p["paving"] if q.kind == "Q" else p["court"]
                out.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="2" fill="{ground}" '
                           f'stroke="{p["ink"]}" stroke-width="1.1"/>')
                out.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" '
                           f'fill="url(#{"slabs" if q.kind == "Q" else "earth"})"/>')
                if q.kind == "Q":
                    out.append(f'<rect x="{f(x + 3)}" y="{f(y + 3)}" width="{f(w - 6)}" height="{f(h - 6)}" rx="1" '
                               f'fill="none" stroke="{p["accent"]}" stroke-opacity="0.6" stroke-width="1"/>')
                if q.kind == "C":
                    rng = random.Random(q.n)
                    for _ in range(2 if q.mark is None else 1):
                        tx, ty = rng.uniform(x + 8, x + w - 8), rng.uniform(y + 8, y + h - 8)
                        if abs(tx - q.x) < self.street * 0.6 or abs(ty - q.y) < self.street * 0.6:
                            continue
                        out.append(self.tree(tx, ty, min(w, h) * 0.12))
            if q.kind == "B":
                out.append(f'<rect x="{f(q.left)}" y="{f(q.top)}" width="{q.w}" height="{q.h}" fill="#e8d9a8"/>')
                sea = f"M{f(q.x + 4)} {f(q.top)} Q{f(q.x - 6)} {f(q.y)} {f(q.x + 10)} {f(q.bottom)} L{f(q.right)} " \
                      f"{f(q.bottom)} L{f(q.right)} {f(q.top)} Z"
                out.append(f'<path d="{sea}" fill="{p["water"]}" stroke="{p["ink"]}" stroke-width="1.2"/>')
                for i in range(5):
                    wx, wy = q.x + 14 + (i % 2) * 14, q.top + 12 + i * q.h / 6
                    out.append(f'<path d="M{f(wx)} {f(wy)} q3 -3 6 0 q3 3 6 0" fill="none" stroke="#f4f4ea" '
                               f'stroke-width="1"/>')
            if q.kind == "G":
                out.append(self.gate(q))
        return "\n".join(out)

    def tree(self, x, y, r):
        p = self.plan
        r = max(3.5, min(r, 9))
        return (f'<circle cx="{f(x + r * 0.25)}" cy="{f(y + r * 0.3)}" r="{f(r)}" fill="{p["ink"]}" fill-opacity="0.25"/>'
                f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{p["green"]}" stroke="{p["ink"]}" stroke-width="0.8"/>'
                f'<circle cx="{f(x - r * 0.3)}" cy="{f(y - r * 0.3)}" r="{f(r * 0.35)}" fill="#ffffff" fill-opacity="0.2"/>')

    def gate(self, q):
        p = self.plan
        out = []
        wall_y = q.top + q.h * 0.3
        out.append(f'<rect x="{f(q.left)}" y="{f(wall_y - self.wall * 2)}" width="{q.w}" height="{f(self.wall * 4)}" '
                   f'fill="{p["roof"]}" stroke="{p["ink"]}" stroke-width="1.4"/>')
        tw = q.w * 0.24
        for tx in (q.x - self.street * 0.5 - tw, q.x + self.street * 0.5):
            out.append(f'<rect x="{f(tx)}" y="{f(wall_y - tw * 0.6)}" width="{f(tw)}" height="{f(tw * 1.2)}" '
                       f'fill="{p["roof"]}" stroke="{p["ink"]}" stroke-width="1.6"/>'
                       f'<rect x="{f(tx + 3)}" y="{f(wall_y - tw * 0.6 + 3)}" width="{f(tw - 6)}" height="{f(tw * 1.2 - 6)}" '
                       f'fill="url(#hatch)"/>')
        gw = self.street * 0.9
        out.append(f'<rect x="{f(q.x - gw / 2)}" y="{f(wall_y - self.wall * 2 - 1)}" width="{f(gw)}" '
                   f'height="{f(self.wall * 4 + 2)}" fill="{p["paving"]}"/>'
                   f'<path d="M{f(q.x - gw / 2)} {f(wall_y)} H{f(q.x + gw / 2)}" stroke="{p["accent"]}" stroke-width="2.5"/>'
                   f'<path d="M{f(q.x - gw / 2)} {f(wall_y)} H{f(q.x + gw / 2)}" stroke="{p["ink"]}" stroke-width="0.8" '
                   f'stroke-dasharray="1.5 1.5"/>')
        return "\n".join(out)

    def rooms(self):
        """Each room a house in plan: thick walls, a floor, its doors where the ways meet the walls."""
        p = self.plan
        out = []
        t = self.wall
        for q in self.places.values():
            if q.kind not in "RTUK" or q.kind == "K" and q.mark in ("lava", "boulders"):
                continue
            if q.kind == "K":
                d = 10
            else:
                d = 5
            x, y, w, h = q.inset(d)
            floor = p["floor"] if q.kind != "U" else "#d8d2bb"
            if q.kind == "K":
                floor = "#6a5c50"
            out.append(f'<rect x="{f(x + 1.5)}" y="{f(y + 2)}" width="{f(w)}" height="{f(h)}" fill="{p["ink"]}" '
                       f'fill-opacity="0.3"/>')
            out.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{floor}" '
                       f'stroke="{p["ink"]}" stroke-width="{f(t * 1.3)}" '
                       f'{"stroke-dasharray=%s" % chr(34) + "4 2" + chr(34) if q.kind == "U" else ""}/>')
            pattern = "slabs" if q.mark in ("columns", "column", "statue", "bath") or q.kind == "T" else "flags"
            out.append(f'<rect x="{f(x + t * 1.4)}" y="{f(y + t * 1.4)}" width="{f(w - t * 2.8)}" '
                       f'height="{f(h - t * 2.8)}" fill="url(#{pattern})" stroke="{p["ink"]}" stroke-opacity="0.4" '
                       f'stroke-width="0.5"/>')
            if q.kind == "T" or q.mark in ("columns", "bath"):
                # A painted band inside the walls of the great rooms.
                out.append(f'<rect x="{f(x + t * 2.6)}" y="{f(y + t * 2.6)}" width="{f(w - t * 5.2)}" '
                           f'height="{f(h - t * 5.2)}" fill="none" stroke="{p["accent"]}" stroke-opacity="0.55" '
                           f'stroke-width="1.2" stroke-dasharray="3 1.5"/>')
            if q.kind == "T":
                out.append(self.colonnade(x, y, w, h))
        return "\n".join(out)

    def colonnade(self, x, y, w, h):
        p = self.plan
        out = []
        n = max(3, int(w / 10))
        m = max(3, int(h / 10))
        for i in range(n):
            for yy in (y + 5, y + h - 5):
                out.append(f'<circle cx="{f(x + 5 + i * (w - 10) / (n - 1))}" cy="{f(yy)}" r="1.8" fill="{p["ink"]}"/>')
        for j in range(1, m - 1):
            for xx in (x + 5, x + w - 5):
                out.append(f'<circle cx="{f(xx)}" cy="{f(y + 5 + j * (h - 10) / (m - 1))}" r="1.8" fill="{p["ink"]}"/>')
        return "\n".join(out)

    def doors(self):
        """Doorways where a way crosses a room's wall; a room reached from a street shows its door in the accent."""
        p = self.plan
        out = []
        t = self.wall
        for A, B, path in self.paths:
            for room, other in ((A, B), (B, A)):
                if room.kind not in "RTU":
                    continue
                inner = Place(room.n, room.w - 10, room.h - 10, room.x, room.y, room.kind, None)
                for cx, cy, edge in crossings(path, inner):
                    size = self.street * 0.5
                    colour = p["accent"] if other.outdoor else p["floor"]
                    if edge == "v":
                        r = (cx - t * 1.2, cy - size / 2, t * 2.4, size)
                    else:
                        r = (cx - size / 2, cy - t * 1.2, size, t * 2.4)
                    out.append(f'<rect x="{f(r[0])}" y="{f(r[1])}" width="{f(r[2])}" height="{f(r[3])}" '
                               f'fill="{colour}" stroke="{p["ink"]}" stroke-width="0.6"/>')
        return "\n".join(out)

    def landmarks(self):
        out = []
        for q in self.places.values():
            if q.mark:
                out.append(self.landmark(q))
        return "\n".join(out)

    def landmark(self, q):
        p, ink, acc = self.plan, self.plan["ink"], self.plan["accent"]
        s = min(q.w, q.h)
        x, y, m = q.x, q.y, q.mark
        if m == "mosaic":
            r = s * 0.2
            return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r + 2)}" fill="{p["paving"]}" stroke="{ink}" stroke-width="1"/>'
                    f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" stroke="{acc}" stroke-width="1.6" '
                    f'stroke-dasharray="2 1.5"/>'
                    f'<g transform="translate({f(x)} {f(y)}) scale({f(r / 8)})">{self.emblem(p["emblem"])}</g>')
        if m == "fountain":
            r = s * 0.2
            return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r + 3)}" fill="{p["paving"]}" stroke="{ink}" stroke-width="1.6"/>'
                    f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{p["water"]}" stroke="{ink}" stroke-width="0.8"/>'
                    f'<g transform="translate({f(x)} {f(y)}) scale({f(r / 9)})">{self.emblem("trident")}</g>')
        if m == "olive" or m == "tree":
            return self.tree(x + s * 0.25, y - s * 0.18, s * 0.14) + self.tree(x - s * 0.3, y + s * 0.15, s * 0.12)
        if m == "grove":
            return "".join(self.tree(x + dx * s * 0.28, y + dy * s * 0.28, s * 0.12)
                           for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (0, -1.2))) + \
                   f'<path d="M{f(x - 4)} {f(y - 4)} L{f(x + 4)} {f(y + 4)} M{f(x + 4)} {f(y - 4)} L{f(x - 4)} {f(y + 4)}" ' \
                   f'stroke="{acc}" stroke-width="1.6"/>'
        if m == "stall" or m == "awnings":
            out = []
            n = 2 if m == "stall" else 3
            for i in range(n):
                ax = q.left + 8 + i * (q.w - 16) / n
                ay = q.top + 6 if m == "awnings" else y + s * 0.12
                aw, ah = (q.w - 16) / n - 3, s * 0.18
                out.append(f'<rect x="{f(ax)}" y="{f(ay)}" width="{f(aw)}" height="{f(ah)}" fill="#f4ead0" '
                           f'stroke="{ink}" stroke-width="0.8"/>')
                for k in range(0, int(aw), 4):
                    out.append(f'<rect x="{f(ax + k)}" y="{f(ay)}" width="2" height="{f(ah)}" fill="{acc}" '
                               f'fill-opacity="0.8"/>')
            return "".join(out)
        if m == "statue":
            return (f'<rect x="{f(x - s * 0.14)}" y="{f(y - s * 0.14)}" width="{f(s * 0.28)}" height="{f(s * 0.28)}" '
                    f'fill="{p["roof"]}" stroke="{ink}" stroke-width="1.2"/>'
                    f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(s * 0.08)}" fill="{acc}" stroke="{ink}" stroke-width="0.8"/>')
        if m in ("columns", "column"):
            out = []
            cols = [(0, 0)] if m == "column" else [(i, j) for i in (-1, 1) for j in (-1, 0, 1)]
            for i, j in cols:
                out.append(f'<circle cx="{f(x + i * q.w * 0.22)}" cy="{f(y + j * q.h * 0.22)}" r="{f(max(2, s * 0.045))}" '
                           f'fill="{p["roof"]}" stroke="{ink}" stroke-width="0.9"/>')
            if m == "column":
                out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(s * 0.1)}" fill="none" stroke="{p["green"]}" '
                           f'stroke-width="1.6" stroke-dasharray="3 1.5"/>')
            return "".join(out)
        if m in ("pots", "shelves", "chest", "drawers", "table", "bed", "hearth", "anvil", "wheel", "rug", "rock",
                 "machine", "forge", "bath", "seaweed", "bull", "shields", "crate", "well", "oyster", "snake",
                 "hatch", "ladder", "rings", "stairs", "steps", "roof", "boulders", "lava"):
            return self.furniture(q)
        return ""

    def furniture(self, q):
        p, ink, acc = self.plan, self.plan["ink"], self.plan["accent"]
        s = min(q.w, q.h)
        x, y, m = q.x, q.y, q.mark
        # Things stand off the middle, where the ways cross the room.
        fx, fy = x + q.w * 0.24, y - q.h * 0.2
        r = s * 0.08
        if m == "pots":
            return "".join(f'<circle cx="{f(fx + i * r * 2.3)}" cy="{f(fy + (i % 2) * r)}" r="{f(r)}" fill="#c8703e" '
                           f'stroke="{ink}" stroke-width="0.8"/>' for i in (-1, 0, 1))
        if m in ("shelves", "drawers"):
            return "".join(f'<rect x="{f(q.left + 8)}" y="{f(q.top + 8 + i * 5)}" width="{f(q.w * 0.35)}" height="3" '
                           f'fill="#9a6a3a" stroke="{ink}" stroke-width="0.5"/>' for i in range(3))
        if m in ("chest", "crate"):
            return (f'<rect x="{f(fx - r * 1.6)}" y="{f(fy - r)}" width="{f(r * 3.2)}" height="{f(r * 2)}" fill="#9a6a3a" '
                    f'stroke="{ink}" stroke-width="1"/><path d="M{f(fx - r * 1.6)} {f(fy)} h{f(r * 3.2)}" stroke="{acc}"/>')
        if m in ("table", "machine"):
            return (f'<rect x="{f(fx - r * 1.8)}" y="{f(fy - r * 1.1)}" width="{f(r * 3.6)}" height="{f(r * 2.2)}" rx="1" '
                    f'fill="#b07a48" stroke="{ink}" stroke-width="0.9"/>')
        if m == "bed":
            return (f'<rect x="{f(fx - r * 1.2)}" y="{f(fy - r * 2)}" width="{f(r * 2.4)}" height="{f(r * 4)}" fill="#f4f0e0" '
                    f'stroke="{ink}" stroke-width="0.9"/><rect x="{f(fx - r)}" y="{f(fy - r * 1.8)}" width="{f(r * 2)}" '
                    f'height="{f(r)}" fill="{acc}"/>')
        if m in ("hearth", "forge", "lava"):
            glow = "#e0622a"
            if m == "lava":
                d = f"M{f(q.left)} {f(y - 6)} Q{f(x)} {f(y + 10)} {f(q.right)} {f(y - 2)}"
                return (f'<path d="{d}" fill="none" stroke="#3a1206" stroke-width="{f(s * 0.26)}"/>'
                        f'<path d="{d}" fill="none" stroke="{glow}" stroke-width="{f(s * 0.18)}"/>'
                        f'<path d="{d}" fill="none" stroke="#ffd27a" stroke-width="1.6"/>'
                        f'<rect x="{f(x - 10)}" y="{f(y - s * 0.2)}" width="20" height="{f(s * 0.4)}" fill="#8a7a6a" '
                        f'stroke="#1a1410" stroke-width="1"/>')
            hearth = (f'<rect x="{f(fx - r * 1.6)}" y="{f(fy - r * 1.2)}" width="{f(r * 3.2)}" height="{f(r * 2.4)}" '
                      f'fill="#5a4a3a" stroke="{ink}" stroke-width="1"/><circle cx="{f(fx)}" cy="{f(fy)}" '
                      f'r="{f(r * 0.8)}" fill="{glow}"/>')
            if m == "forge":
                # The forge's fire lights the floor about it.
                hearth = (f'<circle cx="{f(fx)}" cy="{f(fy)}" r="{f(r * 3.5)}" fill="#ff9a40" fill-opacity="0.35" '
                          f'filter="url(#soft)"/>' + hearth +
                          f'<circle cx="{f(fx)}" cy="{f(fy)}" r="{f(r * 0.4)}" fill="#ffe08a"/>')
            return hearth
        if m == "anvil":
            return f'<g transform="translate({f(fx)} {f(fy)}) scale({f(r / 5)})">{self.emblem("anvil")}</g>'
        if m == "wheel":
            return (f'<circle cx="{f(fx)}" cy="{f(fy)}" r="{f(r * 1.5)}" fill="#a0968a" stroke="{ink}" stroke-width="1"/>'
                    f'<circle cx="{f(fx)}" cy="{f(fy)}" r="{f(r * 0.4)}" fill="{ink}"/>')
        if m == "rug":
            return (f'<rect x="{f(x - r * 2)}" y="{f(fy - r)}" width="{f(r * 4)}" height="{f(r * 2.6)}" rx="3" fill="#c9a46a" '
                    f'stroke="{ink}" stroke-width="0.8"/>' + "".join(
                        f'<circle cx="{f(x - r + i * r)}" cy="{f(fy + r * 0.3)}" r="1.2" fill="{ink}"/>' for i in range(3)))
        if m in ("rock", "boulders"):
            k = 4 if m == "boulders" else 1
            rng = random.Random(q.n)
            return "".join(f'<circle cx="{f(fx + rng.uniform(-r * 2, r * 2) * (k > 1))}" '
                           f'cy="{f(fy + rng.uniform(-r, r) * (k > 1) + (s * 0.2 if k > 1 else 0))}" '
                           f'r="{f(r * rng.uniform(0.8, 1.3))}" fill="#8a8076" stroke="#1a1410" stroke-width="1"/>'
                           for _ in range(k))
        if m == "bath":
            return (f'<rect x="{f(fx - r * 2)}" y="{f(fy - r * 1.4)}" width="{f(r * 4)}" height="{f(r * 2.8)}" rx="2" '
                    f'fill="{p["water"]}" stroke="{ink}" stroke-width="1.2"/>')
        if m == "seaweed":
            return "".join(f'<path d="M{f(fx + i * 4)} {f(fy + r)} q-2 -4 1 -8" stroke="{p["green"]}" stroke-width="1.6" '
                           f'fill="none"/>' for i in range(-1, 2))
        if m == "bull":
            return (f'<path d="M{f(fx - r * 1.6)} {f(fy - r)} Q{f(fx)} {f(fy + r * 1.4)} {f(fx + r * 1.6)} {f(fy - r)}" '
                    f'fill="none" stroke="{ink}" stroke-width="1.8"/><circle cx="{f(fx)}" cy="{f(fy)}" r="{f(r * 0.7)}" '
                    f'fill="{p["roof"]}" stroke="{ink}"/>')
        if m == "shields":
            return "".join(f'<circle cx="{f(fx + i * r * 1.5)}" cy="{f(fy)}" r="{f(r * 0.8)}" fill="{acc}" '
                           f'stroke="{ink}" stroke-width="0.9"/>' for i in (-1, 0, 1))
        if m == "well":
            return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(s * 0.16)}" fill="{p["roof"]}" stroke="{ink}" stroke-width="1.6"/>'
                    f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(s * 0.1)}" fill="#26424a"/>')
        if m == "oyster":
            ox, oy = q.x - 12, q.y + 6
            return (f'<ellipse cx="{f(ox)}" cy="{f(oy)}" rx="9" ry="6" fill="#d8d0c0" stroke="{ink}" stroke-width="1"/>'
                    f'<path d="M{f(ox - 7)} {f(oy)} Q{f(ox)} {f(oy - 4)} {f(ox + 7)} {f(oy)}" fill="none" stroke="{ink}" '
                    f'stroke-width="0.7"/>')
        if m == "snake":
            return (f'<path d="M{f(x - 12)} {f(q.top + 22)} q6 -8 12 0 q6 8 12 0" fill="none" stroke="{p["green"]}" '
                    f'stroke-width="3"/><circle cx="{f(x + 12)}" cy="{f(q.top + 22)}" r="2.4" fill="{p["green"]}"/>')
        if m == "hatch":
            return (f'<rect x="{f(x - 8)}" y="{f(q.top + 14)}" width="16" height="12" fill="#7a5a3a" stroke="{ink}" '
                    f'stroke-width="1"/><path d="M{f(x - 8)} {f(q.top + 20)} h16" stroke="{ink}"/>')
        if m in ("ladder", "stairs", "steps"):
            out = []
            if m == "steps":
                for i in range(6):
                    yy = q.top + 10 + i * (q.h - 20) / 5
                    out.append(f'<path d="M{f(x - self.street * 0.45)} {f(yy)} h{f(self.street * 0.9)}" stroke="{ink}" '
                               f'stroke-opacity="0.5" stroke-width="0.8"/>')
            else:
                for i in range(5):
                    out.append(f'<path d="M{f(fx - 5)} {f(fy - 8 + i * 4)} h10" stroke="{ink}" stroke-width="0.9"/>')
                out.append(f'<path d="M{f(fx - 5)} {f(fy - 9)} v18 M{f(fx + 5)} {f(fy - 9)} v18" stroke="{ink}" '
                           f'stroke-width="1.1"/>')
            return "".join(out)
        if m == "rings":
            return "".join(f'<circle cx="{f(fx)}" cy="{f(fy)}" r="{f(r * k)}" fill="none" stroke="{acc}" '
                           f'stroke-width="1.1"/>' for k in (0.5, 1, 1.5))
        if m == "roof":
            return (f'<rect x="{f(q.left + 8)}" y="{f(q.top + 8)}" width="{f(q.w - 16)}" height="{f(q.h - 16)}" '
                    f'fill="url(#hatch)"/>')
        return ""

    # ---- the two sheets --------------------------------------------------------------------------------------

    def svg(self, body, note, shift=(0, 0)):
        """The sheet, its drawing moved left and up by `shift` design units where a tile's edge falls between two
        of them, so that the baker's whole-unit cut takes exactly that tile's part of the drawing."""
        W, H, s = self.W, self.H, self.plan["scale"]
        if shift != (0, 0):
            body = f'<g transform="translate({f(-shift[0] / s)} {f(-shift[1] / s)})">\n{body}\n</g>'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}" width="{f(W * s)}" height="{f(H * s)}">\n'
                f'<!-- {note} Written by draw.py beside it: change the plan there and run it again. -->\n'
                f'{self.defs()}\n{body}\n</svg>\n')

    def shared(self):
        return [self.paper(), self.land(), self.walls()]

    def town(self):
        """The city in ink, its lines wavering a little as a hand draws them."""
        body = "\n".join([self.fabric(), self.streets(), self.open_places(), self.rooms(), self.doors(),
                          self.landmarks()])
        return f'<g filter="url(#hand)">\n{body}\n</g>'


    def full(self, shift=(0, 0)):
        parts = self.shared()[:2] + [self.town(), self.walls(), self.aged(), self.border()]
        moved = f" moved by {f(shift[0])}, {f(shift[1])} of a unit" if shift != (0, 0) else ""
        return self.svg("\n".join(parts), f"Chapter {self.ch}'s part of the city, every place drawn{moved}: tiles "
                                           f"are cut from it.", shift)

    def base(self):
        """The plan in faint outline under a drifting fog, as a surveyor left it before anyone walked it."""
        hull = " ".join(f"{f(x)},{f(y)}" for x, y in self.hull())
        parts = self.shared()[:2] + [
            f'<g filter="url(#ghost)" opacity="0.42">{self.town()}</g>',
            f'<clipPath id="inside"><polygon points="{hull}"/></clipPath>',
            f'<rect width="{self.W}" height="{self.H}" filter="url(#clouds)" clip-path="url(#inside)" opacity="0.8"/>',
            self.walls(), self.aged(), self.border()]
        return self.svg("\n".join(parts), f"Chapter {self.ch}'s part of the city before any place is known: land, "
                                           f"walls, and the plan in faint outline under fog.")


def shift_of(q, s):
    """How far a tile's top-left corner lies past a whole design unit: 0 or a half in chapter 1's scale."""
    return (q.left * s - math.floor(q.left * s), q.top * s - math.floor(q.top * s))


def sheet_name(ch, shift):
    return f"map{ch}" + ("x" if shift[0] else "") + ("y" if shift[1] else "")


def recipes(ch, d):
    """One recipe a sheet: the tiles whose corners share a shift are cut from the sheet drawn with that shift."""
    s = d.plan["scale"]
    W, H = round(d.W * s), round(d.H * s)
    sheets = {}
    for q in sorted(d.places.values(), key=lambda q: q.n):
        shift = shift_of(q, s)
        lines = sheets.setdefault(shift, [f"# Tiles of chapter {ch}'s map, one a place, cut from its whole drawing so "
                                          f"that they join.", ""])
        lines += ["[[yield]]", f'name = "images/map/map{ch}/{q.n}.png"', f"size = [{W}, {H}]",
                  f"crop = [{math.floor(q.left * s)}, {math.floor(q.top * s)}, {round(q.w * s)}, {round(q.h * s)}]", ""]
    base = [f"# Chapter {ch}'s map before any place is known: the picture the tiles are laid on.", "",
            "[[yield]]", f'name = "images/map/map{ch}/mapBG.jpg"', f"size = [{W}, {H}]", ""]
    return {shift: "\n".join(lines) for shift, lines in sheets.items()}, "\n".join(base)


def main():
    for ch, plan in CHAPTERS.items():
        d = Drawing(ch, plan)
        sheets, base = recipes(ch, d)
        for shift, tiles in sheets.items():
            name = sheet_name(ch, shift)
            (HERE / f"{name}.svg").write_text(d.full(shift))
            (HERE / f"{name}.toml").write_text(tiles)
        (HERE / f"map{ch}base.svg").write_text(d.base())
        (HERE / f"map{ch}base.toml").write_text(base)


if __name__ == "__main__":
    main()
