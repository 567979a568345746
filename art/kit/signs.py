"""Signs for SVG drawings: carved marks, painted emblems and ink copies of them, each drawn in a box of 100 by 100
about the origin, so that a puzzle, its clue page and the wall that tells it use the very same drawing.

    from signs import sign, MARKS, EMBLEMS
    sign("sun", x, y, size, ink="#3a2414", width=9)

Marks are plain strokes that read at twenty design units (rings, dials, tiles); emblems are silhouettes of the
city's goods and gods' things that read at thirty and more (doors, walls, seals). A mark is stroked; an emblem is
filled, with its inner lines cut out in the ground's colour, `ground`.
"""

import math


def _star(n, r1, r2, turn=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append(f"{r * math.cos(a):.1f},{r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + "Z"


def _rays(n, r1, r2):
    out = []
    for i in range(n):
        a = math.radians(i * 360 / n - 90)
        out.append(f"M{r1 * math.cos(a):.1f},{r1 * math.sin(a):.1f} L{r2 * math.cos(a):.1f},{r2 * math.sin(a):.1f}")
    return " ".join(out)


# Stroked marks: path data, and what is filled rather than stroked.
MARKS = {
    # the four that a lock's answer is made of: none of the others has rays, a crescent, points or a leaf
    "sun": ("M-17,0 A17,17 0 1 1 17,0 A17,17 0 1 1 -17,0Z " + _rays(8, 27, 42), ""),
    "moon": ("M16,-36 A40,40 0 1 0 16,36 A32,32 0 1 1 16,-36Z", "fill"),
    "star": (_star(5, 44, 18), "fill"),
    "sprig": ("M0,44 L0,-44 M0,22 Q-26,14 -30,-6 Q-8,-2 0,14 M0,4 Q26,-4 30,-24 Q8,-20 0,-6 M0,-16 Q-22,-22 -22,-40 "
              "Q-4,-36 0,-26", ""),
    # the others
    "triangle": ("M0,-38 L38,30 L-38,30Z", ""),
    "square": ("M-32,-32 H32 V32 H-32Z", ""),
    "diamond": ("M0,-42 L34,0 L0,42 L-34,0Z", ""),
    "cross": ("M0,-40 V40 M-40,0 H40", ""),
    "saltire": ("M-32,-32 L32,32 M32,-32 L-32,32", ""),
    "spiral": ("M0,0 A6,6 0 0 1 12,0 A12,12 0 0 1 -12,0 A18,18 0 0 1 24,0 A24,24 0 0 1 -24,0 A30,30 0 0 1 36,2", ""),
    "zigzag": ("M-42,20 L-21,-20 L0,20 L21,-20 L42,20", ""),
    "arrow": ("M0,42 V-38 M-24,-14 L0,-40 L24,-14", ""),
    "chevrons": ("M-34,-4 L0,-34 L34,-4 M-34,30 L0,0 L34,30", ""),
    "hourglass": ("M-30,-38 H30 L-30,38 H30Z", ""),
    "dots": ("M0,-26 m-11,0 a11,11 0 1 0 22,0 a11,11 0 1 0 -22,0 M-24,18 m-11,0 a11,11 0 1 0 22,0 a11,11 0 1 0 -22,0 "
             "M24,18 m-11,0 a11,11 0 1 0 22,0 a11,11 0 1 0 -22,0", "fill"),
    "bars": ("M-36,-20 H36 M-36,20 H36", ""),
    "trident": ("M0,44 V-40 M-28,-40 V-12 Q-28,4 0,4 Q28,4 28,-12 V-40", ""),
    "key": ("M-36,0 m-0,0 a14,14 0 1 0 28,0 a14,14 0 1 0 -28,0 M-8,0 H40 M26,0 V18 M38,0 V14", ""),
    "fish": ("M-40,0 Q-10,-30 22,0 Q-10,30 -40,0 M22,0 L42,-18 V18Z", ""),
    "eye": ("M-42,0 Q0,-36 42,0 Q0,36 -42,0Z M0,-11 a11,11 0 1 0 0.1,0Z", ""),
    "axe": ("M0,-44 V44 M0,-30 Q-34,-44 -36,-10 Q-20,-18 0,-6 M0,-30 Q34,-44 36,-10 Q20,-18 0,-6", ""),
    "meander": ("M-36,36 V-36 H36 V20 H-12 V-12 H12", ""),
    "comb": ("M-38,-28 H38 M-30,-28 V32 M-10,-28 V32 M10,-28 V32 M30,-28 V32", ""),
    "ladder": ("M-20,-42 V42 M20,-42 V42 M-20,-22 H20 M-20,0 H20 M-20,22 H20", ""),
    "gate": ("M-38,-34 H38 M-24,-34 V40 M24,-34 V40", ""),
    "fork": ("M0,42 V0 L-30,-38 M0,0 L30,-38", ""),
    "tau": ("M-38,-36 H38 M0,-36 V42", ""),
}

MARK_ANSWERS = ["sun", "moon", "star", "sprig"]
MARK_OTHERS = [k for k in MARKS if k not in MARK_ANSWERS]


def mark(name, x, y, size, ink, width=9, extra=""):
    """The mark `name` centred on (x, y), `size` units across, in `ink`; `width` in the 100 box."""
    d, how = MARKS[name]
    s = size / 100
    if how == "fill":
        style = f'fill="{ink}" stroke="{ink}" stroke-width="{width * 0.4}" stroke-linejoin="round"'
    else:
        style = (f'fill="none" stroke="{ink}" stroke-width="{width}" stroke-linecap="round" '
                 f'stroke-linejoin="round"')
    return f'<path transform="translate({x:.2f} {y:.2f}) scale({s:.4f})" d="{d}" {style} {extra}/>'


# Filled emblems: the outline, then inner lines cut in the ground's colour.
EMBLEMS = {
    "owl": ("M-26,-30 L-30,-46 L-14,-36 Q0,-40 14,-36 L30,-46 L26,-30 Q34,-14 30,8 Q28,34 10,42 L12,48 H-12 "
            "L-10,42 Q-28,34 -30,8 Q-34,-14 -26,-30Z",
            "M-13,-20 m-9,0 a9,9 0 1 0 18,0 a9,9 0 1 0 -18,0 M13,-20 m-9,0 a9,9 0 1 0 18,0 a9,9 0 1 0 -18,0 "
            "M-4,-8 L0,2 L4,-8Z M-16,10 Q0,30 16,10 M-12,20 Q0,34 12,20"),
    "lyre": ("M-30,-44 Q-40,-10 -22,16 L-22,40 H22 L22,16 Q40,-10 30,-44 L22,-40 Q28,-12 14,8 H-14 Q-28,-12 -22,-40Z "
             "M-32,-40 H32 V-32 H-32Z", "M-8,-30 V4 M0,-30 V4 M8,-30 V4 M-14,22 H14"),
    "ship": ("M-46,10 H46 Q36,34 10,36 H-20 Q-40,32 -46,10Z M-4,10 V-44 L34,-4 H-4Z M-46,10 Q-52,-6 -42,-10 L-38,8Z",
             "M-30,22 H30"),
    "amphora": ("M-10,-44 H10 V-34 Q10,-28 16,-24 Q34,-12 30,12 Q26,34 6,44 H-6 Q-26,34 -30,12 Q-34,-12 -16,-24 "
                "Q-10,-28 -10,-34Z M-12,-36 Q-30,-40 -26,-16 L-22,-18 Q-24,-32 -12,-30Z "
                "M12,-36 Q30,-40 26,-16 L22,-18 Q24,-32 12,-30Z", "M-26,-2 H26 M-22,18 H22"),
    "olive": ("M-38,40 Q0,10 30,-40 L34,-36 Q6,14 -34,44Z "
              "M-22,26 Q-44,14 -40,-4 Q-20,4 -18,22Z M-8,10 Q-24,-10 -14,-26 Q2,-12 -4,8Z "
              "M6,-8 Q-4,-30 10,-42 Q20,-26 8,-6Z M-12,22 Q10,30 22,14 Q4,8 -10,18Z "
              "M2,4 Q26,6 34,-12 Q14,-16 0,0Z M16,-20 Q36,-20 42,-36 Q26,-40 14,-24Z", ""),
    "helmet": ("M-38,-30 Q-30,-62 4,-60 Q34,-58 42,-28 L34,-24 Q26,-48 2,-48 Q-24,-48 -30,-26Z "
               "M-30,-18 Q-30,-44 0,-44 Q30,-44 30,-18 L32,36 L12,44 L10,6 H-10 L-12,44 L-32,36Z",
               "M-22,-10 H-5 M5,-10 H22"),
    "grapes": ("M0,-44 V-34 M0,-36 Q14,-46 26,-40 Q18,-30 2,-34Z" + "".join(
        f" M{x},{y} m-10,0 a10,10 0 1 0 20,0 a10,10 0 1 0 -20,0" for x, y in
        [(-18, -22), (0, -22), (18, -22), (-9, -5), (9, -5), (-18, 12), (0, 12), (18, 12), (-9, 28), (9, 28),
         (0, 42)]), ""),
    "wheat": ("M-2,46 V-20 H2 V46Z" + "".join(
        f" M{s * 2},{y} Q{s * 20},{y - 4} {s * 16},{y - 20} Q{s * 4},{y - 16} {s * 2},{y}Z" for s in (-1, 1)
        for y in (0, -16, -32)) + " M0,-48 Q8,-40 0,-28 Q-8,-40 0,-48Z", ""),
    "lamp": ("M-40,6 Q-40,-12 -6,-12 H20 L46,-6 Q44,4 30,6 Q20,22 -6,22 Q-40,22 -40,6Z "
             "M-4,-12 Q-4,-22 4,-22 Q10,-22 10,-12Z M40,-10 Q30,-30 42,-46 Q58,-28 46,-10Z",
             "M-40,10 m-5,0 a0,0 0 0 0 0,0 M-18,4 H14"),
    "shield": ("M0,-44 A44,44 0 1 1 -0.1,-44Z", "M0,-32 A32,32 0 1 1 -0.1,-32Z M0,-10 A10,10 0 1 0 0.1,-10Z"),
    "scroll": ("M-30,-36 H30 V36 H-30Z M-40,-42 m0,0 a8,8 0 0 0 0,16 H40 a8,8 0 0 0 0,-16Z "
               "M-40,26 a8,8 0 0 0 0,16 H40 a8,8 0 0 0 0,-16Z", "M-18,-12 H18 M-18,0 H18 M-18,12 H10"),
    "column": ("M-30,-44 H30 V-34 H-30Z M-24,-34 Q-30,-38 -36,-32 L-28,-28 H28 L36,-32 Q30,-38 24,-34Z "
               "M-18,-28 H18 V34 H-18Z M-26,34 H26 V44 H-26Z", "M-8,-24 V30 M0,-24 V30 M8,-24 V30"),
}

# The vault's twelve, by their number on its door: clockwise round the outer ring from the top, then the inner.
VAULT = ["owl", "lyre", "ship", "amphora", "olive", "helmet", "grapes", "wheat", "lamp", "shield", "scroll", "column"]


def emblem(name, x, y, size, ink, ground="none", extra=""):
    """The emblem `name` centred on (x, y), `size` units across, filled with `ink`, its inner lines in `ground`."""
    body, inner = EMBLEMS[name]
    s = size / 100
    out = f'<g transform="translate({x:.2f} {y:.2f}) scale({s:.4f})" {extra}>'
    out += f'<path d="{body}" fill="{ink}" fill-rule="nonzero"/>'
    if inner:
        out += (f'<path d="{inner}" fill="none" stroke="{ground}" stroke-width="5" stroke-linecap="round" '
                f'stroke-linejoin="round"/>')
    return out + "</g>"


def sign(name, x, y, size, ink, **kw):
    """A mark or an emblem, by its name."""
    if name in MARKS:
        return mark(name, x, y, size, ink, **{k: v for k, v in kw.items() if k in ("width", "extra")})
    return emblem(name, x, y, size, ink, **{k: v for k, v in kw.items() if k in ("ground", "extra")})
