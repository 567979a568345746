#!/usr/bin/env python3
"""Writes the drawings of chapter 1's puzzles of signs, and their recipes, from the geometry the game places them
by: the gate's ring lock, the servants' jigsaw and its clue page, the library's vault, the bath-house map and the
carved wall behind it with its clue page. The servants' wall, the vault, the map and the carved wall are rendered
(`1-14.pov`, `1-47.pov`, `1-47parts.pov`, `1-51.pov`, `1-52.pov`); for them this writes the heights of the board's
scoring and of the carving, `1-14scoring.svg`, `1-47signs.svg` and `carving.svg`. The signs come
from `art/kit/signs.py`, so a lock, its clue and the wall that tells it are one drawing.

    python3 art/chapter1/signs/draw.py        (then scripts/bake 1-14 1-47 1-51 1-52 1-54 clue)
"""

import math
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "kit"))
from paint import tinted_noise  # noqa: E402
from signs import MARK_ANSWERS, MARK_OTHERS, VAULT, emblem, mark  # noqa: E402

INK = "#3a2414"
SVG = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
       'viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n')

# Shared paint: the grain of stone and plaster, bronze and gold, soft shadows.
DEFS = ("<defs>\n"
        + tinted_noise("grain", 0.9, 2, 4, (0.35, 0.27, 0.18), (-1.1, 1.0))
        + tinted_noise("mottle", 0.018, 4, 9, (0.45, 0.36, 0.24), (-2.2, 1.25))
        + tinted_noise("grime", 0.035, 5, 21, (0.26, 0.22, 0.12), (-1.6, 1.55))
        + """<filter id="blur1"><feGaussianBlur stdDeviation="1"/></filter>
<filter id="blur2"><feGaussianBlur stdDeviation="2.5"/></filter>
<filter id="blur6" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>
<filter id="shadow" x="-30%" y="-30%" width="160%" height="160%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/><feOffset dx="2" dy="3"/>
  <feComponentTransfer><feFuncA type="linear" slope=".55"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<filter id="rim" x="0" y="0" width="100%" height="100%">
  <feMorphology in="SourceAlpha" operator="erode" radius="1.2" result="in"/>
  <feComposite in="SourceAlpha" in2="in" operator="out" result="edge"/>
  <feFlood flood-color="#2a1a0c" flood-opacity=".75"/><feComposite in2="edge" operator="in" result="line"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="line"/></feMerge>
</filter>
<linearGradient id="bronze" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f2d08a"/><stop offset=".45" stop-color="#b9853c"/><stop offset="1" stop-color="#6a4418"/>
</linearGradient>
<linearGradient id="stone" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f6efe0"/><stop offset=".55" stop-color="#ded2b8"/><stop offset="1" stop-color="#b7a786"/>
</linearGradient>
<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#a9743f"/><stop offset=".5" stop-color="#8a5a2c"/><stop offset="1" stop-color="#6e4420"/>
</linearGradient>
<linearGradient id="blue" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#2f5f92"/><stop offset=".5" stop-color="#3f76ad"/><stop offset="1" stop-color="#2c5785"/>
</linearGradient>
<radialGradient id="gold" cx=".38" cy=".32" r=".75">
  <stop offset="0" stop-color="#fff2b8"/><stop offset=".5" stop-color="#e9b94c"/><stop offset="1" stop-color="#8c5a12"/>
</radialGradient>
<radialGradient id="boss" cx=".38" cy=".32" r=".8">
  <stop offset="0" stop-color="#f7eedb"/><stop offset=".6" stop-color="#d9caa6"/><stop offset="1" stop-color="#9c8a66"/>
</radialGradient>
<radialGradient id="halo" cx=".5" cy=".5" r=".5">
  <stop offset="0" stop-color="#fff6c8" stop-opacity="1"/><stop offset=".45" stop-color="#ffd86a" stop-opacity=".8"/>
  <stop offset="1" stop-color="#ffb830" stop-opacity="0"/>
</radialGradient>
<pattern id="meander" width="12" height="8" patternUnits="userSpaceOnUse">
  <path d="M0 7 V1 H10 V5 H4 V3 H7" fill="none" stroke="#a4471f" stroke-width="1.2"/>
</pattern>
<linearGradient id="parch" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f8eed2"/><stop offset=".6" stop-color="#eedfb8"/><stop offset="1" stop-color="#d8bf8c"/>
</linearGradient>
<radialGradient id="age" cx=".5" cy=".5" r=".7">
  <stop offset=".6" stop-color="#b08850" stop-opacity="0"/><stop offset="1" stop-color="#8a6230" stop-opacity=".45"/>
</radialGradient>
</defs>
""")


def write(name, w, h, body, comment):
    (HERE / name).write_text(SVG.format(w=w, h=h) + f"<!-- {comment} -->\n" + DEFS + body + "</svg>\n")


def recipe(name, comment, yields):
    out = [f"# {comment}"]
    for y in yields:
        out.append("[[yield]]")
        for k, v in y.items():
            if isinstance(v, bool):
                out.append(f"{k} = {'true' if v else 'false'}")
            elif isinstance(v, str) and v.startswith("{"):
                out.append(f"{k} = {v}")
            elif isinstance(v, str):
                out.append(f'{k} = "{v}"')
            else:
                out.append(f"{k} = {v}")
        out.append("")
    (HERE / name).write_text("\n".join(out))


def grained(x, y, w, h, fill, grain=.22, mottle=.5):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" filter="url(#mottle)" opacity="{mottle}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" filter="url(#grain)" opacity="{grain}"/>')


def blocks(x0, y0, w, h, courses, seed, tint=("#eae0c8", "#e2d6ba", "#efe6d2", "#dccfb0")):
    """Ashlar: courses of limestone blocks with their joints lit from the upper left."""
    rnd = random.Random(seed)
    out = [f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="#d9cdb0"/>']
    y = y0
    for i, ch in enumerate(courses):
        x = x0 - rnd.uniform(0, 40)
        while x < x0 + w:
            bw = rnd.uniform(60, 110)
            out.append(f'<rect x="{x + 1:.1f}" y="{y + 1:.1f}" width="{bw - 2:.1f}" height="{ch - 2:.1f}" '
                       f'fill="{rnd.choice(tint)}" rx="1.5"/>')
            out.append(f'<path d="M{x + 1:.1f},{y + ch - 1:.1f} H{x + bw - 1:.1f} V{y + 1:.1f}" fill="none" '
                       f'stroke="#8f7f60" stroke-width="1" opacity=".7"/>')
            out.append(f'<path d="M{x + 1:.1f},{y + ch - 1:.1f} V{y + 1:.1f} H{x + bw - 1:.1f}" fill="none" '
                       f'stroke="#fffaf0" stroke-width=".8" opacity=".7"/>')
            x += bw
        y += ch
    out.append(f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" filter="url(#mottle)" opacity=".45"/>')
    out.append(f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" filter="url(#grain)" opacity=".2"/>')
    return "".join(out)


def leaf_open():
    """The notepad's leaf, as the blank page lies: 340 by 300, the leaf turned 8 degrees about (135, 150)."""
    return ('<g transform="translate(135 150) rotate(8) scale(.92)">'
            '<path d="M-115-130 H115 V130 H-115 Z" fill="#000" filter="url(#shadow)" opacity=".5"/>'
            '<path d="M-115-130 H115 V130 H-115 Z" fill="url(#parch)" stroke="#3a2414" stroke-width="2"/>'
            '<path d="M-115-130 H115 V130 H-115 Z" fill="url(#age)"/>'
            '<rect x="-103" y="-118" width="206" height="8" fill="url(#meander)"/>'
            '<rect x="-103" y="110" width="206" height="8" fill="url(#meander)"/>'
            '<path d="M-103-106 H103 M-103 106 H103" stroke="#a4471f" stroke-width="1"/>')


def olive_branch(x, y, length, angle, leaf="#6f7d32", stem="#5a4424", n=7, seed=1):
    rnd = random.Random(seed)
    a = math.radians(angle)
    out = [f'<path d="M{x:.1f},{y:.1f} L{x + length * math.cos(a):.1f},{y + length * math.sin(a):.1f}" '
           f'stroke="{stem}" stroke-width="2" stroke-linecap="round"/>']
    for i in range(n):
        t = (i + 1) / (n + 1)
        px, py = x + length * t * math.cos(a), y + length * t * math.sin(a)
        for side in (-1, 1):
            b = a + side * math.radians(rnd.uniform(35, 55))
            ll = rnd.uniform(9, 13)
            out.append(f'<ellipse cx="{px + ll / 2 * math.cos(b):.1f}" cy="{py + ll / 2 * math.sin(b):.1f}" '
                       f'rx="{ll / 2:.1f}" ry="2" transform="rotate({math.degrees(b):.1f} '
                       f'{px + ll / 2 * math.cos(b):.1f} {py + ll / 2 * math.sin(b):.1f})" fill="{leaf}"/>')
        if i % 3 == 1:
            out.append(f'<circle cx="{px + 3:.1f}" cy="{py + 4:.1f}" r="2.4" fill="#3d4420"/>')
    return "".join(out)


# ---------------------------------------------------------------------------------------------------------------
# The ring lock of the gate: four rings round the medallion's hollow; at home the answer of each ring stands at
# three o'clock, under the glass pointer.

CX, CY = 240, 160
RING_OUT = [59, 88, 117, 146]
RING_IN = [31, 59, 88, 117]
POSITIONS = [8, 12, 16, 24]


def ring_signs():
    """Each ring's signs from three o'clock clockwise: its answer first, then others that are nothing like it."""
    rnd = random.Random(54)
    out = []
    for k, n in enumerate(POSITIONS):
        others = MARK_OTHERS[:]
        rnd.shuffle(others)
        out.append([MARK_ANSWERS[k]] + others[:n - 1])
    return out


def ring(k, cx, cy, at_home_angle=0.0):
    """Ring k (0 innermost) about (cx, cy): alternately pale stone and bronze, a sign upright at home at each
    position, a bead between them."""
    r0, r1 = RING_IN[k], RING_OUT[k]
    rm = (r0 + r1) / 2
    stone = k % 2 == 0
    fill = "url(#stone)" if stone else "url(#bronze)"
    ink = "#3b2a18" if stone else "#2e1c08"
    lit = "#fffaf0" if stone else "#ffe9b0"
    out = [f'<g transform="rotate({at_home_angle} {cx} {cy})">']
    # the band, with its two grooves
    out.append(f'<path d="M{cx - r1},{cy} a{r1},{r1} 0 1 0 {2 * r1},0 a{r1},{r1} 0 1 0 {-2 * r1},0Z '
               f'M{cx - r0},{cy} a{r0},{r0} 0 1 1 {2 * r0},0 a{r0},{r0} 0 1 1 {-2 * r0},0Z" fill="{fill}" '
               f'fill-rule="evenodd"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r1 - .8}" fill="none" stroke="#2a1a0c" stroke-width="1.6"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r1 - 2.4}" fill="none" stroke="{lit}" stroke-width=".8" opacity=".8"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r0 + 1.2}" fill="none" stroke="#5a4020" stroke-width="1" opacity=".8"/>')
    n = POSITIONS[k]
    for i, name in enumerate(ring_signs()[k]):
        a = i * 360 / n
        x = cx + rm * math.cos(math.radians(a))
        y = cy + rm * math.sin(math.radians(a))
        size = 23 if k else 20
        g = f'<g transform="rotate({a:.2f} {x:.2f} {y:.2f})">'
        g += mark(name, x + .7, y + .7, size, lit, width=11, extra='opacity=".9"')
        g += mark(name, x, y, size, ink, width=11)
        out.append(g + "</g>")
        b = math.radians(a + 180 / n)
        out.append(f'<circle cx="{cx + rm * math.cos(b):.2f}" cy="{cy + rm * math.sin(b):.2f}" r="1.4" '
                   f'fill="{ink}" opacity=".6"/>')
    out.append("</g>")
    return "".join(out)


def gate_wall():
    """The gate's face round the lock: blue leaves of the door in bronze studs, the lock's plate let into them."""
    out = [f'<rect width="480" height="320" fill="url(#blue)"/>']
    out.append(grained(0, 0, 480, 320, "#34679b", grain=.25, mottle=.25))
    rnd = random.Random(53)
    for x in range(0, 481, 60):
        # the grain of each plank showing through its paint, worn pale along the edges
        for _ in range(9):
            gx = x + rnd.uniform(4, 56)
            out.append(f'<path d="M{gx:.1f},0 q{rnd.uniform(-5, 5):.1f},160 {rnd.uniform(-3, 3):.1f},320" '
                       f'stroke="#24507e" stroke-width="{rnd.uniform(.6, 1.6):.1f}" fill="none" opacity=".6"/>')
        out.append(f'<path d="M{x},0 V320" stroke="#1f3f62" stroke-width="2"/>'
                   f'<path d="M{x + 2},0 V320" stroke="#8fb4d8" stroke-width="1.2" opacity=".5"/>')
    for y in (14, 306, 70, 250):
        out.append(f'<rect x="0" y="{y - 6}" width="480" height="12" fill="url(#bronze)" stroke="#3a2408" '
                   f'stroke-width=".8"/>')
        for x in range(10, 480, 30):
            out.append(f'<circle cx="{x}" cy="{y}" r="3" fill="url(#gold)" stroke="#5a3a10" stroke-width=".5"/>')
    out.append('<path d="M240,0 V320" stroke="#142c46" stroke-width="3"/>')
    # the plate: a broad bronze round with a meander rim, olive sprays painted beside it
    out.append(f'<circle cx="{CX + 3}" cy="{CY + 5}" r="160" fill="#000" opacity=".35" filter="url(#blur6)"/>')
    out.append(f'<circle cx="{CX}" cy="{CY}" r="156" fill="url(#bronze)" stroke="#3a2408" stroke-width="2"/>')
    out.append(f'<circle cx="{CX}" cy="{CY}" r="150" fill="#5a3a14" stroke="#f2d08a" stroke-width="1"/>')
    for i in range(48):
        a = math.radians(i * 7.5)
        out.append(f'<circle cx="{CX + 153 * math.cos(a):.1f}" cy="{CY + 153 * math.sin(a):.1f}" r="1.3" '
                   f'fill="#fff0c0" opacity=".8"/>')
    for k in range(4):
        out.append(f'<circle cx="{CX}" cy="{CY}" r="{RING_OUT[k] - 1}" fill="none" stroke="#2a1806" stroke-width="2.5"/>'
                   f'<circle cx="{CX}" cy="{CY}" r="{RING_OUT[k] - 3}" fill="none" stroke="#8a6430" stroke-width="1"/>')
    # the hollow for the medallion: a deep round socket with a lit lip
    out.append(f'<circle cx="{CX}" cy="{CY}" r="33" fill="url(#bronze)"/>'
               f'<circle cx="{CX}" cy="{CY}" r="30" fill="#1a0e04"/>'
               f'<circle cx="{CX + 3}" cy="{CY + 3}" r="24" fill="#3a2410" filter="url(#blur2)"/>'
               f'<path d="M{CX - 30},{CY} a30,30 0 0 1 60,0" fill="none" stroke="#000" stroke-width="4" opacity=".6"/>')
    return "".join(out)


def ring_lock():
    write("1-54.svg", 480, 320, gate_wall(), "The gate's lock, its rings not yet come: the plate and its hollow.")
    recipe("1-54.toml", "The gate's lock before the medallion: the plate with the empty hollow at its centre.",
           [{"name": "images/chapter1/1-54_noMedallion.jpg"}])

    # the rings and the pointer on one sheet, cut apart
    body = []
    spots = []
    x = 0
    for k in (3, 2, 1, 0):
        r = RING_OUT[k]
        body.append(ring(k, x + r, r))
        spots.append((k, [x, 0, 2 * r, 2 * r]))
        x += 2 * r
    # the glass pointer, 164 by 54: a lens of glass in a bronze mount at the right, pointing left along the line
    ax, ay = 702, 200
    body.append(f'<g transform="translate({ax} {ay})">'
                f'<path d="M2,27 L40,6 H150 Q162,6 162,18 V36 Q162,48 150,48 H40Z" fill="#000" opacity=".35" '
                f'filter="url(#blur2)" transform="translate(2 3)"/>'
                f'<path d="M2,27 L40,7 H150 Q160,7 160,17 V37 Q160,47 150,47 H40Z" fill="#cfe8f4" '
                f'fill-opacity=".28" stroke="#e8f6ff" stroke-width="1.6"/>'
                f'<path d="M8,27 L42,11 H148" fill="none" stroke="#ffffff" stroke-width="1.4" opacity=".85"/>'
                f'<path d="M42,43 H148" fill="none" stroke="#6d8fa0" stroke-width="1" opacity=".7"/>'
                f'<path d="M2,27 H60" stroke="#b82a1e" stroke-width="1.6" opacity=".9"/>'
                f'<rect x="132" y="3" width="32" height="48" rx="5" fill="url(#bronze)" stroke="#3a2408"/>'
                f'<circle cx="148" cy="15" r="3" fill="url(#gold)"/><circle cx="148" cy="39" r="3" fill="url(#gold)"/>'
                f'</g>')
    write("1-54parts.svg", 880, 292, "".join(body), "The lock's four rings, at home, and its glass pointer.")
    yields = []
    for k, rect in sorted(spots):
        yields.append({"name": f"images/chapter1/1-54_ring{k + 1}.png", "size": [880, 292], "alpha": True,
                       "crop": rect})
    yields.append({"name": "images/chapter1/1-54_glassArrow.png", "size": [880, 292], "alpha": True,
                   "crop": [ax, ay, 164, 54]})
    recipe("1-54parts.toml", "The rings, each drawn at home: its answer at three o'clock, upright; the pointer over "
           "three o'clock.", yields)

    # the shading over all, and the glow of the opening
    body = [f'<radialGradient id="vign" cx="240" cy="160" r="300" gradientUnits="userSpaceOnUse">'
            f'<stop offset=".45" stop-color="#fff"/><stop offset="1" stop-color="#9a8a78"/></radialGradient>'
            f'<rect width="480" height="320" fill="url(#vign)"/>',
            # the line that the pointer reads along is left in full light, and the rest of the lock a shade darker
            f'<path d="M{CX},{CY} m0,-152 a152,152 0 1 1 -0.1,0Z" fill="#e4ddd4"/>',
            f'<path d="M{CX + 30},{CY - 12} H480 V{CY + 12} H{CX + 30}Z" fill="#fff"/>',
            f'<path d="M{CX + 32},{CY - 13} H318 M{CX + 32},{CY + 13} H318" stroke="#b8a890" stroke-width="1"/>',
            f'<g transform="translate(480 0)"><rect width="480" height="320" fill="none"/>'
            f'<circle cx="{CX}" cy="{CY}" r="150" fill="url(#halo)"/>'
            f'<circle cx="{CX}" cy="{CY}" r="70" fill="#fffbe8" opacity=".7" filter="url(#blur6)"/></g>']
    write("1-54light.svg", 960, 320, "".join(body), "The shading over the lock, and the glow of its opening.")
    recipe("1-54light.toml", "The lock's shading (laid on by multiplying: white changes nothing) and its glow.",
           [{"name": "images/chapter1/1-54_shadow.png", "size": [960, 320], "alpha": True, "crop": [0, 0, 480, 320]},
            {"name": "images/chapter1/1-54_winGlow.png", "size": [960, 320], "alpha": True,
             "crop": [480, 0, 480, 320]}])

    # the opened lock: the gate's leaves parted down the middle with the plate, rings at home, the day between
    body = ['<linearGradient id="day" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#bfe0f4"/>'
            '<stop offset=".55" stop-color="#fff6dc"/><stop offset="1" stop-color="#e8cf98"/></linearGradient>'
            '<rect width="480" height="320" fill="url(#day)"/>'
            '<path d="M150,190 L210,120 L240,140 L280,96 L340,190Z" fill="#c9d6e0" opacity=".8"/>'
            '<path d="M200,320 L232,190 H248 L280,320Z" fill="#e9dcb8"/>'
            f'<circle cx="{CX}" cy="{CY}" r="60" fill="#fffbe8" filter="url(#blur6)"/>']
    for side in (-1, 1):
        clip = f'<clipPath id="half{side}"><rect x="{0 if side < 0 else CX}" y="0" width="240" height="320"/></clipPath>'
        body.append(clip + f'<g transform="translate({side * 40} 0)"><g clip-path="url(#half{side})">' + gate_wall() +
                    "".join(ring(k, CX, CY) for k in range(4)) +
                    f'<circle cx="{CX}" cy="{CY}" r="31" fill="url(#gold)"/>'
                    + emblem("owl", CX, CY, 40, "#8c6a2a", ground="#f0d890") +
                    f'<rect x="{CX - 4 if side < 0 else CX}" y="0" width="4" height="320" fill="#1a1006"/></g></g>')
    body.append(f'<rect x="{CX - 60}" y="0" width="120" height="320" fill="#fff8e0" opacity=".25" filter="url(#blur6)"/>')
    write("1-54win.svg", 480, 320, "".join(body), "The lock open: its plate parted, light through the gate.")
    recipe("1-54win.toml", "The lock opened: the plate parted down the middle, the gate's light between.",
           [{"name": "images/chapter1/1-54_win.jpg"}])


def lock_diagram(cx, cy, s, ink, paper):
    """The lock's answer as a painter or a scribe would show it: the medallion's owl at (cx, cy), and beside it the
    part of each ring round three o'clock, its places marked and only its answer drawn, where the pointer reads."""
    radii = [r * s for r in (30, 62, 96, 130, 164)]
    span = math.radians(35)
    out = []
    for r in radii:
        out.append(f'<path d="M{cx + r * math.cos(span):.1f},{cy - r * math.sin(span):.1f} '
                   f'A{r:.1f},{r:.1f} 0 0 1 {cx + r * math.cos(span):.1f},{cy + r * math.sin(span):.1f}" fill="none" '
                   f'stroke="{ink}" stroke-width="{1.8 * s:.2f}"/>')
    for k in range(4):
        rm = (radii[k] + radii[k + 1]) / 2
        step = 360 / POSITIONS[k]
        i = 1
        while i * step < 33:
            for side in (-1, 1):
                a = math.radians(side * i * step)
                out.append(f'<circle cx="{cx + rm * math.cos(a):.1f}" cy="{cy + rm * math.sin(a):.1f}" '
                           f'r="{2 * s:.1f}" fill="{ink}" opacity=".6"/>')
            i += 1
        out.append(mark(MARK_ANSWERS[k], cx + rm, cy, 24 * s, ink, width=11))
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{radii[0]:.1f}" fill="{paper}" stroke="{ink}" '
               f'stroke-width="{1.8 * s:.2f}"/>')
    out.append(emblem("owl", cx, cy, radii[0] * 1.4, ink, ground=paper))
    # the pointer, pointing back along the line of the answers
    px = cx + radii[4] + 4 * s
    out.append(f'<path d="M{px:.1f},{cy} l{10 * s:.1f},{-9 * s:.1f} h{20 * s:.1f} v{18 * s:.1f} h{-20 * s:.1f}Z" '
               f'fill="#cfe8f4" fill-opacity=".5" stroke="{ink}" stroke-width="{1.6 * s:.2f}" stroke-linejoin="round"/>'
               f'<path d="M{px + 3 * s:.1f},{cy} h{24 * s:.1f}" stroke="#b82a1e" stroke-width="{1.4 * s:.2f}"/>')
    return "".join(out)


# ---------------------------------------------------------------------------------------------------------------
# The servants' jigsaw: a fresco of the lock's answer, in fifteen pieces; the frame on the wall, the board they lie
# on, the mark of the clue.

FRAME = (7, 23, 226, 278)
PIECES = [((108, 102), (62, 200)), ((32, 128), (68, 87)), ((26, 94), (221, 70)), ((36, 46), (98, 129)),
          ((50, 54), (137, 177)), ((50, 52), (137, 228)), ((54, 54), (34, 274)), ((76, 92), (197, 221)),
          ((54, 54), (86, 274)), ((54, 52), (137, 276)), ((74, 38), (197, 283)), ((36, 46), (132, 129)),
          ((86, 90), (190, 158)), ((164, 94), (143, 63)), ((50, 128), (29, 87))]


def fresco():
    """The finished picture, 226 by 278: the lock's answer painted as a vase painter would, olive below."""
    w, h = 226, 278
    out = [grained(0, 0, w, h, "#efe2c2", grain=.25, mottle=.35)]
    out.append(f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" fill="none" stroke="#a4471f" stroke-width="2"/>')
    out.append(f'<rect x="9" y="9" width="{w - 18}" height="8" fill="url(#meander)"/>'
               f'<rect x="9" y="{h - 17}" width="{w - 18}" height="8" fill="url(#meander)"/>')
    out.append(lock_diagram(24, 112, 1, "#2a180c", "#efe2c2"))
    # a painted olive tree and two amphorae below, on a ground line
    out.append(f'<path d="M14,252 H212" stroke="#2a180c" stroke-width="1.5"/>')
    out.append('<path d="M98,252 Q94,240 102,228 Q92,220 86,226 M102,228 Q112,220 120,224" fill="none" '
               'stroke="#5a3a1c" stroke-width="4" stroke-linecap="round"/>')
    for cx, cy, rx in ((86, 222, 16), (116, 218, 15), (102, 212, 18)):
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="9" fill="#6f7d32"/>')
    for cx in (40, 190):
        out.append(emblem("amphora", cx, 234, 30, "#b9532a", ground="#efe2c2"))
    return "".join(out)


def piece_regions():
    """Each cell of the frame goes to the piece that holds it deepest within its rectangle: the pieces tile the
    picture, each inside its own rectangle (where no rectangle quite reaches, within a unit and a half, the
    nearest takes it). Returns, per piece, rows of runs (y, x0, x1) in picture units."""
    step = .5
    fx, fy, fw, fh = FRAME
    rects = [(tx - w / 2 - fx, ty - h / 2 - fy, tx + w / 2 - fx, ty + h / 2 - fy) for (w, h), (tx, ty) in PIECES]
    runs = [[] for _ in PIECES]
    ny, nx = int(fh / step), int(fw / step)
    for j in range(ny):
        y = (j + .5) * step
        row = []
        for i in range(nx):
            x = (i + .5) * step
            best, at = -1e9, None
            for p, (l, t, r, b) in enumerate(rects):
                d = min(x - l, r - x, y - t, b - y)
                if d > best:
                    best, at = d, p
            if best < -1.5:
                raise SystemExit(f"no piece covers {x}, {y}")
            row.append(at)
        i = 0
        while i < nx:
            p = row[i]
            k = i
            while k < nx and row[k] == p:
                k += 1
            runs[p].append((j * step, i * step, k * step))
            i = k
    return runs


def jigsaw():
    write("1-14picture.svg", 226, 278, fresco(), "The servants' fresco: the gate lock's answer, inner to outer.")
    recipe("1-14picture.toml", "The servants' fresco whole, as it shows once its pieces are in place.",
           [{"name": "images/chapter1/1-14_finished.jpg", "size": [226, 278]}])

    # the pieces: the one fresco, clipped to each piece's share and laid out on a sheet to be cut
    fx, fy = FRAME[0], FRAME[1]
    regions = piece_regions()
    body = [f'<defs><g id="pic">{fresco()}</g></defs>']
    x, y, rowh, W = 0, 0, 0, 620
    cuts = []
    for p, ((w, h), (tx, ty)) in enumerate(PIECES):
        if x + w > W:
            x, y, rowh = 0, y + rowh + 2, 0
        left, top = tx - w / 2 - fx, ty - h / 2 - fy
        rects = "".join(f'<rect x="{x0:g}" y="{yy:g}" width="{x1 - x0:g}" height=".5"/>' for yy, x0, x1 in regions[p])
        body.append(f'<clipPath id="cut{p}">{rects}</clipPath>')
        body.append(f'<g transform="translate({x - left:g} {y - top:g})" filter="url(#rim)">'
                    f'<g clip-path="url(#cut{p})"><use xlink:href="#pic"/></g></g>')
        cuts.append([int(x), int(y), w, h])
        x += w + 2
        rowh = max(rowh, h)
    sheet_h = y + rowh
    write("1-14pieces.svg", W, sheet_h, "".join(body), "The fresco cut into its fifteen pieces, laid out apart.")
    recipe("1-14pieces.toml", "The fifteen pieces of the servants' fresco, each its share of the one picture.",
           [{"name": "images/chapter1/1-14_piece{}.png", "size": [W, sheet_h], "alpha": True, "pieces": cuts}])

    # The wall is rendered (1-14.pov); its board is scored where the pieces meet: each piece's share drawn white
    # and drawn in a little, so that black grooves are left between them, as heights for the board.
    g = ['<rect width="226" height="278" fill="#000"/>']
    for p in range(len(PIECES)):
        rects = "".join(f'<rect x="{x0:g}" y="{yy:g}" width="{x1 - x0:g}" height=".5"/>' for yy, x0, x1 in regions[p])
        g.append(f'<g filter="url(#inset)" fill="#fff">{rects}</g>')
    (HERE / "1-14scoring.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 226 278" width="904" height="1112">\n'
        '<!-- The servants\' board as heights: the place of each piece raised, the scoring between them sunk. -->\n'
        '<defs><filter id="inset" x="0" y="0" width="100%" height="100%"><feMorphology operator="erode" radius=".7"/>'
        '<feGaussianBlur stdDeviation=".25"/></filter></defs>\n' + "".join(g) + "</svg>\n")

    # the clue's mark in the corner and its glow: a little scroll, sealed
    body = ('<g transform="translate(54 25)">'
            '<path d="M-40,-14 H40 V14 H-40Z" fill="url(#parch)" stroke="#3a2414" stroke-width="1.5"/>'
            '<ellipse cx="-40" cy="0" rx="5" ry="14" fill="#d8bf8c" stroke="#3a2414" stroke-width="1.2"/>'
            '<ellipse cx="40" cy="0" rx="5" ry="14" fill="#d8bf8c" stroke="#3a2414" stroke-width="1.2"/>'
            + "".join(mark(MARK_ANSWERS[k], -21 + 14 * k, 0, 10, INK, width=13) for k in range(4)) +
            '</g>'
            '<g transform="translate(108 0)"><rect width="108" height="50" rx="22" fill="url(#halo)"/></g>')
    write("1-14mark.svg", 216, 50, body, "The servants' clue mark, and its glow.")
    recipe("1-14mark.toml", "The mark of the servants' clue: a small scroll of the four signs, and its glow.",
           [{"name": "images/chapter1/1-14_clue.png", "size": [216, 50], "alpha": True, "crop": [0, 0, 108, 50]},
            {"name": "images/chapter1/1-14_clueGlow.png", "size": [216, 50], "alpha": True,
             "crop": [108, 0, 108, 50]}])

    body = leaf_open() + lock_diagram(-96, -8, .98, INK, "#f1e4c4") + \
        olive_branch(-70, 96, 140, -4, leaf="#6f7d32", seed=5) + "</g>"
    write("clue1-14.svg", 340, 300, body, "The notepad's copy of the servants' fresco.")
    recipe("clue1-14.toml", "The notepad page of the servants' fresco: the lock's answer copied in ink.",
           [{"name": "images/notepad/clue 1-14.png", "size": [340, 300], "alpha": True}])


# ---------------------------------------------------------------------------------------------------------------
# The library's vault: a round door of twelve signs, five of them the combination that the carved wall shows.

COMBINATION = [1, 4, 5, 6, 9]


def vault():
    # The twelve signs as heights, laid out as the sheet of their bosses (1-47parts.pov) cuts them: each boss a low
    # dome, its sign standing proud of it and the sign's inner lines cut back in; the row below, the same bosses lit.
    # Drawn four times over, so that the height field has the grain of the sprites it makes.
    g = ['<rect width="1180" height="190" fill="#000"/>']
    for n, name in enumerate(VAULT, 1):
        s = 90 if n <= 8 else 64
        r = 27 if n <= 8 else 20
        for oy in (0, 95):
            cx, cy = (n - 1) * 90 + s / 2, oy + s / 2
            g.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#dome)"/>'
                     f'<g filter="url(#soften)">' + emblem(name, cx, cy, r * 1.35, "#f4f4f4", ground="#9a9a9a") + '</g>')
    defs = ('<radialGradient id="dome" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#a8a8a8"/>'
            '<stop offset=".8" stop-color="#8c8c8c"/><stop offset=".93" stop-color="#686868"/>'
            '<stop offset="1" stop-color="#3c3c3c"/></radialGradient>'
            '<filter id="soften"><feGaussianBlur stdDeviation=".35"/></filter>')
    (HERE / "1-47signs.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1180 190" width="4720" height="760">\n'
        '<!-- The vault\'s twelve signs as heights: white stands out, black is nothing. -->\n<defs>' + defs +
        '</defs>\n' + "".join(g) + "</svg>\n")


# ---------------------------------------------------------------------------------------------------------------
# The bath-house map: four by four fields as a diamond, four trees, a stud at each place a line can go.

def on_map(u, v):
    return 241 + 32 * (u - v), 28 + 32.1 * (u + v)


BETWEEN_ROWS = [[1, 3, 6, 9], [2, 5, 8, 11], [4, 7, 10, 12]]
BETWEEN_COLUMNS = [[13, 14, 16, 19], [15, 17, 20, 22], [18, 21, 23, 24]]


def hit_points():
    pts = {}
    for k in range(1, 4):
        for j in range(1, 5):
            pts[BETWEEN_ROWS[k - 1][j - 1]] = on_map(j - .5, k)
            pts[BETWEEN_COLUMNS[k - 1][j - 1]] = on_map(k, j - .5)
    return pts


def map_division():
    # The map itself is rendered (1-51.pov); this draws what lies over it, on the same points.
    top, right, bottom, left = on_map(0, 0), on_map(4, 0), on_map(4, 4), on_map(0, 4)
    diamond = f"M{top[0]},{top[1]} L{right[0]},{right[1]} L{bottom[0]},{bottom[1]} L{left[0]},{left[1]}Z"

    # the lit studs and the glow of a divided map, and the two lines, on one sheet
    body = [f'<path d="{diamond}" fill="none" stroke="#ffd860" stroke-width="10" opacity=".55" filter="url(#blur6)"/>']
    for n, (x, y) in hit_points().items():
        body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="7" fill="url(#halo)"/>'
                    f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.2" fill="#fff6c8" stroke="#c89020" stroke-width="1"/>')
    for u in range(5):
        for v in range(5):
            x, y = on_map(u, v)
            body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.6" fill="#ffe27a" stroke="#a06a10" stroke-width=".8"/>')
    dots = "".join(body)
    glow = (f'<g transform="translate(480 0)"><path d="{diamond}" fill="#fff0b0" opacity=".35" filter="url(#blur6)"/>'
            f'<path d="{diamond}" fill="none" stroke="#fff0b0" stroke-width="16" opacity=".5" filter="url(#blur6)"/></g>')
    line = ('<path d="M{a},{b} L{c},{d}" stroke="#5a0e08" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M{a},{b} L{c},{d}" stroke="#c8321e" stroke-width="3.6" stroke-linecap="round"/>')
    rl = '<g transform="translate(960 0)">' + line.format(a=3, b=3, c=43, d=43) + '</g>'
    ll = '<g transform="translate(1010 0)">' + line.format(a=43, b=3, c=3, d=43) + '</g>'
    write("1-51parts.svg", 1060, 320, dots + glow + rl + ll, "The map's lit studs, its glow and its two lines.")
    recipe("1-51parts.toml", "The divided map's lit studs and glow, and the painted line of each direction.",
           [{"name": "images/chapter1/1-51_dots.png", "size": [1060, 320], "alpha": True, "crop": [0, 0, 480, 320]},
            {"name": "images/chapter1/1-51_glow.png", "size": [1060, 320], "alpha": True, "crop": [480, 0, 480, 320]},
            {"name": "images/chapter1/1-51_rline.png", "size": [1060, 320], "alpha": True, "crop": [960, 0, 46, 46]},
            {"name": "images/chapter1/1-51_lline.png", "size": [1060, 320], "alpha": True,
             "crop": [1010, 0, 46, 46]}])


# ---------------------------------------------------------------------------------------------------------------
# The carved wall behind the bath-house: five of the vault's signs in a frieze; dirty, soaped, rinsed.

WALL_SIGNS = [(VAULT[n - 1], 96 + 72 * i, 148) for i, n in enumerate(COMBINATION)]


def carved_wall(state):
    out = [blocks(0, 0, 480, 320, [30, 34, 36, 36, 38, 36, 40, 40, 30], seed=52)]
    # the floor of the bath-house and a step
    out.append('<rect x="0" y="262" width="480" height="58" fill="#bfb399"/>'
               '<rect x="0" y="258" width="480" height="8" fill="#d8ceb6"/>')
    for x in range(-20, 500, 48):
        out.append(f'<path d="M{x},266 L{x - 24},320" stroke="#9a8e74" stroke-width="1"/>')
    out.append('<path d="M0,290 H480" stroke="#9a8e74" stroke-width="1"/>')
    # the frieze: a long slab with a meander above and below, a roundel for each sign
    out.append('<rect x="46" y="92" width="388" height="112" fill="url(#stone)" stroke="#8a7a5a" stroke-width="2" '
               'filter="url(#shadow)"/>')
    out.append('<rect x="52" y="97" width="376" height="8" fill="url(#meander)"/>'
               '<rect x="52" y="191" width="376" height="8" fill="url(#meander)"/>')
    for name, x, y in WALL_SIGNS:
        out.append(f'<circle cx="{x}" cy="{y}" r="30" fill="#cbbd9c"/>'
                   f'<circle cx="{x + 1}" cy="{y + 1.5}" r="28" fill="#e4d9bf"/>'
                   f'<path d="M{x - 30},{y} a30,30 0 0 1 60,0" fill="none" stroke="#8a7a5a" stroke-width="2"/>')
        out.append(emblem(name, x + 1.2, y + 1.2, 40, "#fffaf0", ground="#fffaf0"))
        out.append(emblem(name, x, y, 40, "#4e3b26", ground="#e4d9bf"))
    # olive in a pot and a hanging lamp: the bath-house's life
    out.append('<path d="M18,262 L24,226 H52 L58,262Z" fill="#b9532a" stroke="#6a2a10"/>'
               + olive_branch(38, 228, 70, -100, seed=8) + olive_branch(38, 228, 60, -60, seed=9))
    out.append('<path d="M448,0 V40" stroke="#4a3a24" stroke-width="1.5"/>'
               + emblem("lamp", 448, 50, 28, "#b9853c", ground="#6a4418") +
               '<circle cx="460" cy="40" r="10" fill="#ffd860" opacity=".5" filter="url(#blur2)"/>')
    frieze = (46, 92, 388, 112)
    if state == "dirty":
        # grime thickest over the frieze and thinning out over the wall round it, in blotches with no edge
        rnd = random.Random(11)
        blots = "".join(f'<ellipse cx="{rnd.uniform(40, 440):.0f}" cy="{rnd.uniform(80, 215):.0f}" '
                        f'rx="{rnd.uniform(40, 90):.0f}" ry="{rnd.uniform(30, 60):.0f}" fill="#fff"/>' for _ in range(26))
        out.append('<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="14"/>'
                   '</filter><mask id="thick"><g filter="url(#soft)">' + blots +
                   '<rect x="0" y="0" width="480" height="258" fill="#fff" opacity=".25"/></g></mask>')
        out.append('<g mask="url(#thick)"><rect x="0" y="0" width="480" height="262" fill="#6e5e3a" opacity=".9"/>'
                   '<rect x="0" y="0" width="480" height="262" filter="url(#grime)"/></g>')
        rnd = random.Random(3)
        for _ in range(26):
            x = rnd.uniform(30, 450)
            out.append(f'<path d="M{x:.1f},{rnd.uniform(60, 110):.1f} q{rnd.uniform(-4, 4):.1f},40 '
                       f'{rnd.uniform(-6, 6):.1f},{rnd.uniform(80, 150):.1f}" stroke="#3e4a1c" '
                       f'stroke-width="{rnd.uniform(2, 5):.1f}" opacity=".35" fill="none" filter="url(#blur1)"/>')
    elif state == "soaped":
        out.append(f'<rect x="{frieze[0] - 10}" y="{frieze[1] - 10}" width="{frieze[2] + 20}" height="{frieze[3] + 24}" '
                   f'fill="#f4f6f6" opacity=".8" filter="url(#blur2)"/>')
        rnd = random.Random(5)
        for _ in range(420):
            x = rnd.uniform(frieze[0] - 14, frieze[0] + frieze[2] + 14)
            y = rnd.uniform(frieze[1] - 16, frieze[1] + frieze[3] + 18)
            r = rnd.uniform(2, 9)
            out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#ffffff" fill-opacity=".85" '
                       f'stroke="#b8c8d0" stroke-width=".7"/><circle cx="{x - r / 3:.1f}" cy="{y - r / 3:.1f}" '
                       f'r="{r / 4:.1f}" fill="#ffffff"/>')
        for _ in range(14):
            x = rnd.uniform(60, 420)
            out.append(f'<path d="M{x:.1f},214 q2,20 0,{rnd.uniform(20, 40):.1f}" stroke="#ffffff" stroke-width="4" '
                       f'stroke-linecap="round" opacity=".8"/>')
    else:
        # rinsed: wet and clean, water running down and pooling on the floor
        out.append(f'<rect x="{frieze[0]}" y="{frieze[1]}" width="{frieze[2]}" height="{frieze[3]}" fill="#6a8ea0" '
                   f'opacity=".08"/>')
        rnd = random.Random(7)
        for _ in range(22):
            x = rnd.uniform(50, 430)
            y = rnd.uniform(200, 215)
            out.append(f'<path d="M{x:.1f},{y:.1f} v{rnd.uniform(16, 44):.1f}" stroke="#e8f4fa" stroke-width="1.6" '
                       f'stroke-linecap="round" opacity=".75"/>')
        out.append('<ellipse cx="240" cy="282" rx="190" ry="12" fill="#9cc0d4" opacity=".55"/>'
                   '<ellipse cx="220" cy="280" rx="90" ry="3" fill="#e8f4fa" opacity=".6"/>')
        for name, x, y in WALL_SIGNS:
            out.append(f'<path d="M{x - 20},{y - 24} a30,30 0 0 1 26,-4" fill="none" stroke="#ffffff" stroke-width="2" '
                       f'opacity=".6"/>')
    return "".join(out)


def wall():
    # the carving as a height field: white the slab's face, the roundels a little sunk, the signs cut deep
    w, h = 388, 112
    g = ['<rect width="388" height="112" fill="#fff"/><g filter="url(#blur1)">']
    for yy in (9, 103):
        g.append(f'<path d="M8,{yy} H380" stroke="#9a9a9a" stroke-width="1.5"/>')
    g.append('<rect x="8" y="5" width="372" height="8" fill="url(#grey-meander)"/>'
             '<rect x="8" y="99" width="372" height="8" fill="url(#grey-meander)"/>')
    for name, x, y in WALL_SIGNS:
        cx, cy = x - 46, y - 92
        g.append(f'<circle cx="{cx}" cy="{cy}" r="30" fill="#d2d2d2"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="30" fill="none" stroke="#8a8a8a" stroke-width="2"/>'
                 + emblem(name, cx, cy, 40, "#3a3a3a", ground="#d2d2d2"))
    g.append('</g>')
    pattern = ('<pattern id="grey-meander" width="12" height="8" patternUnits="userSpaceOnUse">'
               '<path d="M0 7 V1 H10 V5 H4 V3 H7" fill="none" stroke="#8a8a8a" stroke-width="1.4"/></pattern>')
    write("carving.svg", w, h, pattern + "".join(g), "The carved wall's slab as heights: its five signs cut in.")
    recipe("1-52.toml", 'The carved wall behind the bath-house: caked with grime, under soap, rinsed clean with its '
           'five signs plain.\ntextures = ["carving.svg"]\n',
           [{"name": "images/chapter1/1-52a.jpg", "state": "{ Soap = 0, Water = 0 }"},
            {"name": "images/chapter1/1-52b.jpg", "state": "{ Soap = 1, Water = 0 }"},
            {"name": "images/chapter1/1-52c.jpg", "state": "{ Soap = 1, Water = 1 }"}])
    body = leaf_open()
    for i, (name, _, _) in enumerate(WALL_SIGNS):
        x = -66 + 66 * (i % 3) + (33 if i >= 3 else 0)
        y = -44 + 82 * (i // 3)
        body += (f'<circle cx="{x}" cy="{y}" r="27" fill="none" stroke="{INK}" stroke-width="1.4"/>'
                 + emblem(name, x, y, 38, INK, ground="#f1e4c4"))
    body += "</g>"
    write("clue1-52.svg", 340, 300, body, "The notepad's copy of the carved wall's five signs.")
    recipe("clue1-52.toml", "The notepad page of the carved wall: its five signs copied in ink.",
           [{"name": "images/notepad/clue 1-52.png", "size": [340, 300], "alpha": True}])


if __name__ == "__main__":
    ring_lock()
    jigsaw()
    vault()
    map_division()
    wall()
