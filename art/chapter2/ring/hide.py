#!/usr/bin/env python3
"""Draws the hide of the rug room and its fifteen spots: the hide with its spots and without them (the scene's
pigments), a sheet of the spots lit and a sheet of their glows, and the symbol wall's five carved spots. Every
spot has a shape of its own, drawn in the part of its touch rectangle that no spot above it covers, so that a
finger on a spot switches that spot. Run it after changing a shape; it writes the SVG files beside it."""
import math
from pathlib import Path

HERE = Path(__file__).parent
# Spot: centre, picture size, glow size (design units), as the scene places them.
SPOTS = {
    1: ((190, 275), (46, 46), (52, 56)), 2: ((217, 220), (80, 66), (84, 68)), 3: ((222, 165), (60, 84), (70, 90)),
    4: ((118, 146), (56, 74), (60, 76)), 5: ((75, 185), (66, 92), (70, 100)), 6: ((40, 100), (62, 88), (70, 90)),
    7: ((145, 210), (54, 60), (58, 66)), 8: ((300, 210), (78, 78), (82, 80)), 9: ((26, 208), (46, 72), (46, 74)),
    10: ((175, 145), (60, 80), (64, 82)), 11: ((24, 157), (42, 50), (44, 50)), 12: ((285, 146), (66, 62), (68, 68)),
    13: ((250, 280), (72, 52), (78, 58)), 14: ((120, 245), (78, 78), (82, 78)), 15: ((92, 100), (70, 70), (74, 74)),
}
ORDER = [1, 2, 3, 5, 4, 6, 14, 7, 8, 9, 10, 11, 12, 13, 15]  # drawn bottom to top; the upper takes the touch
# What the game draws over the hide and what takes touches there: the owl, the back arrow, the backpack.
COVERED = [(0, 0, 74, 108), (0, 246, 76, 74), (402, 248, 78, 72)]
SOLUTION = [3, 5, 7, 8, 11]


def rect(n):
    (x, y), (w, h), _ = SPOTS[n]
    return (x - w / 2, y - h / 2, w, h)


def free_place(n):
    """The centre and radius of the largest circle inside spot n's rectangle that no later spot, nor the game's
    own controls, covers."""
    x0, y0, w, h = rect(n)
    above = [rect(m) for m in ORDER[ORDER.index(n) + 1:]] + COVERED
    best = (0, x0, y0)
    step = 0.5
    pts = []
    yy = y0
    while yy <= y0 + h:
        xx = x0
        while xx <= x0 + w:
            if not any(a <= xx <= a + c and b <= yy <= b + d for a, b, c, d in above):
                pts.append((xx, yy))
            xx += step
        yy += step
    blocked = []
    for a, b, c, d in above:
        blocked.append((a, b, c, d))

    def clearance(px, py):
        r = min(px - x0, x0 + w - px, py - y0, y0 + h - py)
        for a, b, c, d in blocked:
            dx = max(a - px, 0, px - (a + c))
            dy = max(b - py, 0, py - (b + d))
            r = min(r, math.hypot(dx, dy))
        return r

    for px, py in pts:
        r = clearance(px, py)
        if r > best[0]:
            best = (r, px, py)
    return best[1], best[2], best[0]


def poly(points):
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points) + " Z"


def star(k, inner):
    return [(math.sin(math.pi * i / k) * (1 if i % 2 == 0 else inner), -math.cos(math.pi * i / k) * (1 if i % 2 == 0 else inner)) for i in range(2 * k)]


def circle_pts(r, n=36, cx=0, cy=0, a0=0, a1=360):
    return [(cx + r * math.sin(math.radians(a0 + (a1 - a0) * i / n)), cy - r * math.cos(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


# Fifteen shapes, each within the unit circle: (path in unit coordinates, fill rule).
def shape(n):
    if n == 1:  # a plain round spot
        return poly(circle_pts(0.8, 40)[:-1])
    if n == 2:  # a crescent moon
        outer = [(0.9 * math.cos(math.radians(t)), 0.9 * math.sin(math.radians(t))) for t in range(60, 301, 8)]
        inner = [(0.35 + 0.786 * math.cos(math.radians(t)), 0.786 * math.sin(math.radians(t)))
                 for t in [277.3 - (277.3 - 82.7) * i / 30 for i in range(31)]]
        return poly(outer + inner)
    if n == 3:  # a five-pointed star
        return poly(star(5, 0.42))
    if n == 4:  # a triangle, point down
        return poly([(-0.85, -0.6), (0.85, -0.6), (0, 0.9)])
    if n == 5:  # a spearhead, point up, on a short shaft
        return poly([(0, -1), (0.42, -0.2), (0.14, 0.15), (0.14, 1), (-0.14, 1), (-0.14, 0.15), (-0.42, -0.2)])
    if n == 6:  # a ring
        return poly(circle_pts(0.85, 40)[:-1]) + " " + poly(list(reversed(circle_pts(0.45, 40)[:-1])))
    if n == 7:  # a cross with equal arms
        a, b = 0.28, 0.9
        return poly([(-a, -b), (a, -b), (a, -a), (b, -a), (b, a), (a, a), (a, b), (-a, b), (-a, a), (-b, a), (-b, -a), (-a, -a)])
    if n == 8:  # a sun: a disc with eight rays
        return poly(star(8, 0.62))
    if n == 9:  # a tall diamond
        return poly([(0, -1), (0.5, 0), (0, 1), (-0.5, 0)])
    if n == 10:  # a square
        return poly([(-0.62, -0.62), (0.62, -0.62), (0.62, 0.62), (-0.62, 0.62)])
    if n == 11:  # a horseshoe, open below
        outer = circle_pts(0.85, 30, a0=-130, a1=130)
        inner = list(reversed(circle_pts(0.42, 30, a0=-130, a1=130)))
        return poly(outer + inner)
    if n == 12:  # a hexagon
        return poly([(0.85 * math.cos(math.pi / 3 * i), 0.85 * math.sin(math.pi / 3 * i)) for i in range(6)])
    if n == 13:  # a wave, two bends
        top = [(-0.95 + 1.9 * i / 30, -0.2 + 0.35 * math.sin(i / 30 * 2 * math.pi)) for i in range(31)]
        bot = [(x, y + 0.38) for x, y in reversed(top)]
        return poly(top + bot)
    if n == 14:  # an eye, with its pupil
        up = [(x, -0.55 * math.cos(x * math.pi / 2)) for x in [-1 + 2 * i / 30 for i in range(31)]]
        lo = [(x, 0.55 * math.cos(x * math.pi / 2)) for x, _ in reversed(up)]
        return poly(up + lo) + " " + poly(list(reversed(circle_pts(0.24, 24)[:-1])))
    if n == 15:  # an arrowhead pointing right, with a notch
        return poly([(1, 0), (-0.7, -0.75), (-0.3, 0), (-0.7, 0.75)])
    raise ValueError(n)


def placed(n, at=None, scale=0.92):
    cx, cy, r = free_place(n)
    if at is not None:
        cx, cy = at
    return f'transform="translate({cx:.2f} {cy:.2f}) scale({r * scale:.2f})"'


def spot_group(n, fill, stroke, width, at=None, extra="", scale=0.92):
    r = free_place(n)[2] * scale
    return (f'<path d="{shape(n)}" {placed(n, at, scale)} fill="{fill}" fill-rule="evenodd" stroke="{stroke}" '
            f'stroke-width="{width / r:.4f}" {extra}/>')


HEAD = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{pw}" height="{ph}">'


# The pelt's head at its right end, flattened as a hide is: a ragged dark mane round a tawny face, its eyes shut.
MANE = " ".join(f"{'M' if i == 0 else 'L'}{410 + (62 if i % 2 else 50) * math.cos(math.radians(i * 12)):.1f} "
                f"{162 + (70 if i % 2 else 58) * math.sin(math.radians(i * 12)):.1f}" for i in range(30)) + " Z"
LION_HEAD = f"""<g filter="url(#fur)" stroke="#3a1c0a" stroke-width="2" stroke-linejoin="round">
 <path d="{MANE}" fill="#8a4e1e"/>
 <path d="M372 132 L362 108 L384 122 Z M448 132 L458 108 L436 122 Z" fill="#b87a3a"/>
 <path d="M372 140 C372 112 448 112 448 140 C452 170 440 196 410 206 C380 196 368 170 372 140 Z" fill="#d7a05a"/>
 <path d="M384 148 L400 152 M420 152 L436 148" fill="none" stroke-width="2.4"/>
 <path d="M402 172 L418 172 L410 182 Z" fill="#3a1c0a"/>
 <path d="M410 182 L410 190 M398 194 L410 190 L422 194" fill="none"/>
</g>"""


def hide_svg(with_spots):
    # The hide lies across the floor: a tawny lion's pelt, its legs spread to the corners.
    outline = ("M40 30 C120 10 200 40 240 26 C300 8 380 24 440 14 C470 40 460 80 478 110 C460 160 470 220 478 262 "
               "C440 280 420 300 400 318 C330 300 290 312 240 306 C180 300 130 316 80 318 C60 296 30 280 4 262 "
               "C10 220 2 170 4 120 C8 80 2 50 40 30 Z")
    out = [HEAD.format(w=480, h=320, pw=1920, ph=1280),
           f'<!-- The hide of the rug room seen from above: a tawny pelt on red paving{", with its fifteen spots" if with_spots else ""}. -->',
           '''<defs>
 <filter id="fur" x="0" y="0" width="100%" height="100%">
  <feTurbulence type="fractalNoise" baseFrequency="0.9 0.18" numOctaves="3" seed="5"/>
  <feColorMatrix values="0 0 0 0 0.25  0 0 0 0 0.14  0 0 0 0 0.05  0 0 0 -1.3 0.85"/>
  <feComposite in2="SourceGraphic" operator="in"/>
  <feBlend in2="SourceGraphic" mode="multiply"/>
 </filter>
 <filter id="mottle" x="0" y="0" width="100%" height="100%">
  <feTurbulence type="fractalNoise" baseFrequency="0.02" numOctaves="3" seed="11"/>
  <feColorMatrix values="0 0 0 0 0.5  0 0 0 0 0.3  0 0 0 0 0.1  0 0 0 -1.4 0.9"/>
  <feComposite in2="SourceGraphic" operator="in"/>
  <feBlend in2="SourceGraphic" mode="multiply"/>
 </filter>
 <radialGradient id="pelt" cx=".5" cy=".5" r=".65">
  <stop offset="0" stop-color="#e8bd78"/><stop offset=".7" stop-color="#d39a52"/><stop offset="1" stop-color="#9c6430"/>
 </radialGradient>
 <pattern id="paving" width="80" height="40" patternUnits="userSpaceOnUse">
  <rect width="80" height="40" fill="#7a3222"/><path d="M0 0 H80 M0 20 H80 M20 0 V20 M60 20 V40" stroke="#4a1c12" stroke-width="1.5"/>
 </pattern>
</defs>
<rect width="480" height="320" fill="url(#paving)"/>''',
           f'<path d="{outline}" fill="#5a2e14" transform="translate(3 5)" opacity=".6"/>',
           f'<g filter="url(#mottle)"><path d="{outline}" fill="url(#pelt)" stroke="#6a3c18" stroke-width="3"/></g>',
           f'<path d="{outline}" fill="url(#pelt)" opacity=".001"/>',
           f'<g filter="url(#fur)"><path d="{outline}" fill="#d9a560" opacity=".55"/></g>',
           LION_HEAD]
    if with_spots:
        for n in ORDER:
            out.append(spot_group(n, "#4a2610", "#2c1406", 1.2, extra='opacity=".92"'))
    out.append("</svg>")
    return "\n".join(out)


CELL = 100


def cell(n):
    i = n - 1
    return (i % 5) * CELL, (i // 5) * CELL


def sheet_svg(glow):
    out = [HEAD.format(w=5 * CELL, h=3 * CELL, pw=5 * CELL, ph=3 * CELL),
           f'<!-- The hide\'s spots {"glowing" if glow else "lit"}, each in a cell of its own, placed in the cell as on the hide: the cell\'s'
           ' corner is the corner of the spot\'s picture. -->',
           '<defs><filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="3"/></filter></defs>']
    for n in range(1, 16):
        (cx, cy), size, gsize = SPOTS[n]
        w, h = (gsize if glow else size)
        ox, oy = cell(n)
        fx, fy, r = free_place(n)
        # Cell coordinates: the picture's top-left at the cell's corner.
        at = (ox + fx - (cx - w / 2), oy + fy - (cy - h / 2))
        if glow:
            out.append('<g filter="url(#soft)" opacity=".95">' + spot_group(n, "#ffcf5a", "#ffb030", 6, at) + '</g>')
            out.append(spot_group(n, "none", "#fff2c0", 1.6, at))
        else:
            out.append(spot_group(n, "#c8281c", "#ffd36a", 2.2, at))
            out.append(f'<path d="{shape(n)}" transform="translate({at[0]:.2f} {at[1] - 0.8:.2f}) scale({r * 0.92 * 0.7:.2f})" '
                       f'fill="none" stroke="#ff7a50" stroke-width="{1 / (r * 0.92 * 0.7):.4f}" fill-rule="evenodd" opacity=".8"/>')
    out.append("</svg>")
    return "\n".join(out)


def sheet_toml(glow):
    lines = [f'# The hide\'s fifteen spots {"glowing" if glow else "lit"}, cut from one sheet.']
    for n in range(1, 16):
        (cx, cy), size, gsize = SPOTS[n]
        w, h = gsize if glow else size
        ox, oy = cell(n)
        lines += ["", "[[yield]]", f'name = "images/chapter2/2-21_spot-{n}{"-glow" if glow else ""}.png"',
                  f"size = [{5 * CELL}, {3 * CELL}]", "alpha = true", f"crop = [{ox}, {oy}, {w}, {h}]"]
    return "\n".join(lines) + "\n"


def carved(n, cx, cy, r):
    return f'<path d="{shape(n)}" transform="translate({cx} {cy}) scale({r})" fill-rule="evenodd"'


def symbols_svg():
    """The symbol wall's carving, in greys for a height field: five square panels sunk into the stone, each with
    one of the answer's spots standing proud in it."""
    out = [HEAD.format(w=500, h=100, pw=2000, ph=400),
           "<!-- The carving of the symbol wall: the five spots of the hide's answer, each in a sunken square. -->",
           '<defs><filter id="round"><feGaussianBlur stdDeviation="1.4"/></filter></defs>',
           '<rect width="500" height="100" fill="#b0b0b0"/>', '<g filter="url(#round)">']
    for i, n in enumerate(SOLUTION):
        x = 10 + i * 98
        out.append(f'<rect x="{x}" y="10" width="84" height="80" fill="#505050"/>')
        out.append(f'<path d="{shape(n)}" transform="translate({x + 42} 50) scale(34)" fill="#ffffff" fill-rule="evenodd"/>')
    out.append("</g></svg>")
    return "\n".join(out)


def clue_svg():
    """The notepad's copy of the symbol wall: the five outlines in ink on a card of parchment."""
    out = [HEAD.format(w=340, h=300, pw=340, ph=300),
           "<!-- The notepad's copy of the symbol wall: the outlines of the five carved spots. -->",
           """<defs>
<filter id="shadow" x="-30%" y="-30%" width="160%" height="160%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/><feOffset dx="2" dy="3"/>
  <feComponentTransfer><feFuncA type="linear" slope=".55"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
<linearGradient id="parch" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f8eed2"/><stop offset=".6" stop-color="#eedfb8"/><stop offset="1" stop-color="#d8bf8c"/>
</linearGradient>
<pattern id="meander" width="12" height="8" patternUnits="userSpaceOnUse">
  <path d="M0 7 V1 H10 V5 H4 V3 H7" fill="none" stroke="#a4471f" stroke-width="1.2"/>
</pattern>
</defs>
<g transform="translate(170 150) rotate(4)">
 <path d="M-125 -115 H125 V115 H-125 Z" fill="url(#parch)" stroke="#3a2414" stroke-width="1.5" filter="url(#shadow)"/>
 <rect x="-113" y="-107" width="226" height="8" fill="url(#meander)"/>
 <rect x="-113" y="99" width="226" height="8" fill="url(#meander)"/>"""]
    places = [(-72, -40), (0, -40), (72, -40), (-36, 42), (36, 42)]
    for (x, y), n in zip(places, SOLUTION):
        out.append(f'<path d="{shape(n)}" transform="translate({x} {y}) scale(30)" fill="#3a2414" fill-opacity=".08" '
                   f'fill-rule="evenodd" stroke="#3a2414" stroke-width="{2.2 / 30:.4f}" stroke-linejoin="round"/>')
    out.append("</g></svg>")
    return "\n".join(out)


def main():
    (HERE / "hide-spots.svg").write_text(hide_svg(True))
    (HERE / "hide-plain.svg").write_text(hide_svg(False))
    (HERE / "spots.svg").write_text(sheet_svg(False))
    (HERE / "spots.toml").write_text(sheet_toml(False))
    (HERE / "spotglows.svg").write_text(sheet_svg(True))
    (HERE / "spotglows.toml").write_text(sheet_toml(True))
    (HERE / "symbols.svg").write_text(symbols_svg())
    (HERE / "clue2-41.svg").write_text(clue_svg())
    for n in range(1, 16):
        print(n, [round(v, 1) for v in free_place(n)])


if __name__ == "__main__":
    main()
