#!/usr/bin/python3
"""Writes the SVG sources of the title sequence: the logo's three pieces, the two intro labels, the maker's
splash, the window icon and every lightning bolt of the title and the main menu.

Letters are the display fonts' own outlines turned into paths, so the pictures do not depend on installed fonts;
the bolts are grown from a fixed seed, so a run writes the same files again. Run it by hand from anywhere after
`npm install` (it needs Debian's python3-fonttools), then `scripts/bake title`:

    art/title/draw.py
"""

import math
import random
from pathlib import Path

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
FONTS = ROOT / "node_modules" / "@expo-google-fonts"
MENU_FONT = FONTS / "caesar-dressing" / "CaesarDressing_400Regular.ttf"
MAKER_FONT = FONTS / "passero-one" / "400Regular" / "PasseroOne_400Regular.ttf"


# ---------------------------------------------------------------------------------------------------- letters

class Face:
    def __init__(self, path):
        self.font = TTFont(path)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.metrics = self.font["hmtx"]

    def advance(self, ch):
        return self.metrics[self.cmap[ord(ch)]][0]

    def width(self, text, tracking=0):
        return sum(self.advance(ch) for ch in text) + tracking * (len(text) - 1)

    def path(self, text, x, baseline, size, tracking=0):
        """The outline of `text` set from x on the baseline, `size` design units to the font's em."""
        scale = size / self.font["head"].unitsPerEm
        pen = SVGPathPen(self.glyphs, ntos=lambda v: f"{v:.2f}".rstrip("0").rstrip("."))
        cursor = 0.0
        for ch in text:
            name = self.cmap[ord(ch)]
            self.glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x + cursor * scale, baseline)))
            cursor += self.metrics[name][0] + tracking
        return pen.getCommands()

    def span(self, text, size, tracking=0):
        return self.width(text, tracking) * size / self.font["head"].unitsPerEm


def svg(width, height, body, view=None):
    box = view or (0, 0, width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{box[0]} {box[1]} {box[2]} {box[3]}">\n{body}</svg>\n')


def write(name, text):
    (HERE / name).write_text(text)
    print("wrote", name)


# Metal lettering: a soft dark halo and a dark rim keep it legible over the brightest sky, a bronze edge, a gold
# face banded like polished metal, and a bevel lit from the upper left.
def metal_defs(key, top, bottom, colours):
    stops = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in colours)
    return f"""
  <linearGradient id="face-{key}" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" y2="{bottom}">{stops}</linearGradient>
  <linearGradient id="edge-{key}" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" y2="{bottom}">
    <stop offset="0" stop-color="#c98a3c"/><stop offset="0.5" stop-color="#7a4316"/><stop offset="1" stop-color="#4a240a"/>
  </linearGradient>"""


COMMON_FILTERS = """
  <filter id="halo" x="-20%" y="-40%" width="140%" height="180%"><feGaussianBlur stdDeviation="{halo}"/></filter>
  <filter id="bevel" x="-10%" y="-10%" width="120%" height="120%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="{soft}" result="soft"/>
    <feSpecularLighting in="soft" surfaceScale="{depth}" specularConstant="1.1" specularExponent="18"
        lighting-color="#fff4d0" result="shine"><feDistantLight azimuth="225" elevation="42"/></feSpecularLighting>
    <feComposite in="shine" in2="SourceAlpha" operator="in" result="lit"/>
    <feDiffuseLighting in="soft" surfaceScale="{depth}" diffuseConstant="1" lighting-color="#ffffff" result="shade">
      <feDistantLight azimuth="225" elevation="55"/></feDiffuseLighting>
    <feComposite in="SourceGraphic" in2="shade" operator="arithmetic" k1="1.25" k2="0" k3="0" k4="0" result="shaded"/>
    <feComposite in="shaded" in2="SourceAlpha" operator="in" result="face"/>
    <feComposite in="lit" in2="face" operator="arithmetic" k1="0" k2="0.75" k3="1" k4="0"/>
  </filter>"""


def metal(d, key, rim, halo_width):
    return f"""
  <path d="{d}" fill="#120803" stroke="#120803" stroke-width="{halo_width}" stroke-linejoin="round" opacity="0.75" filter="url(#halo)"/>
  <path d="{d}" fill="#1c0e05" stroke="#1c0e05" stroke-width="{rim * 2}" stroke-linejoin="round"/>
  <path d="{d}" fill="url(#edge-{key})" stroke="url(#edge-{key})" stroke-width="{rim * 0.9}" stroke-linejoin="round"/>
  <path d="{d}" fill="url(#face-{key})" filter="url(#bevel)"/>"""


GOLD = [(0, "#fff3c4"), (0.2, "#ffd866"), (0.48, "#eea93a"), (0.5, "#a85e16"), (0.62, "#d08a2a"),
        (0.85, "#f4c052"), (1, "#ffe39a")]
SPARK = [(0, "#ffffff"), (0.45, "#fff6cf"), (0.5, "#ffe38a"), (1, "#ffcf4a")]
BRONZE = [(0, "#ffe2b0"), (0.3, "#eaa866"), (0.5, "#b9672c"), (0.52, "#8a451a"), (0.8, "#c57a3a"),
          (1, "#f0b27a")]


# Where the assembled logo stands on the 480 by 320 screen, as the title screen places its three pieces; each
# piece's picture is its own window onto this one composition, so the three meet exactly.
INITIAL_BOX = (8, 143, 120, 130)
WORD_BOX = (94, 168, 370, 110)
SMALL_BOX = (105, 135, 266, 72)
BASELINE = 251


def logo(menu):
    # The rest of the name, set tight, its right end well inside its box.
    word_size = 92
    word_tracking = -55
    word_x = 118
    word = menu.path("eakhaven", word_x, BASELINE, word_size, word_tracking)
    word_end = word_x + menu.span("eakhaven", word_size, word_tracking)
    assert word_end < WORD_BOX[0] + WORD_BOX[2] - 8, word_end

    # The great initial reaches above the word and a little below its baseline; a white-gold bolt falls from its
    # bowl.
    initial_size = 150
    initial_w = menu.span("P", initial_size)
    initial_x = 62 - initial_w / 2
    initial = menu.path("P", initial_x, BASELINE + 10, initial_size)
    spark = bolt_of_gold(initial_x + 37, 197, 38, 72)

    # The smaller word, bronze, between two short meander-ended rules.
    small_size = 40
    small_tracking = 30
    small_text = "Secrets of"
    small_w = menu.span(small_text, small_size, small_tracking)
    centre_x = SMALL_BOX[0] + SMALL_BOX[2] / 2
    small_base = 176
    small = menu.path(small_text, centre_x - small_w / 2, small_base, small_size, small_tracking)
    rules = rule(centre_x - small_w / 2 - 10, small_base - 14, -1) + " " + rule(centre_x + small_w / 2 + 10,
                                                                                small_base - 14, 1)

    filters = COMMON_FILTERS
    word_defs = metal_defs("word", BASELINE - 70, BASELINE + 2, GOLD) + filters.format(halo=2.4, soft=1.3, depth=3)
    initial_defs = metal_defs("initial", BASELINE - 105, BASELINE + 12, GOLD) + filters.format(halo=3, soft=1.6,
                                                                                                 depth=3.5)
    spark_defs = metal_defs("spark", 197, 269, SPARK)
    small_defs = metal_defs("small", small_base - 30, small_base + 2, BRONZE) + filters.format(halo=1.8, soft=0.8,
                                                                                                depth=2)

    write("titleWord.svg", svg(WORD_BOX[2], WORD_BOX[3], f"<defs>{word_defs}</defs>{metal(word, 'word', 2.2, 7)}\n",
                               WORD_BOX))
    write("titleInitial.svg",
          svg(INITIAL_BOX[2], INITIAL_BOX[3],
              f"<defs>{initial_defs}{spark_defs}</defs>{metal(initial, 'initial', 2.6, 9)}{metal(spark, 'spark', 1.5, 6)}\n",
              INITIAL_BOX))
    write("titleSmallWord.svg",
          svg(SMALL_BOX[2], SMALL_BOX[3],
              f"<defs>{small_defs}</defs>{metal(rules, 'small', 1.4, 5)}{metal(small, 'small', 1.6, 5)}\n",
              SMALL_BOX))
    return initial, spark


def bolt_of_gold(x, y, w, h):
    """A flat bolt in the box at (x, y), w by h, as the vase painters drew the thunderbolt: two strokes meeting
    at a step, pointed at the foot."""
    shape = [(0.62, 0), (0.04, 0.56), (0.42, 0.53), (0.14, 1.0), (0.96, 0.4), (0.56, 0.43), (0.92, 0)]
    return "M" + " L".join(f"{x + u * w:.2f} {y + v * h:.2f}" for u, v in shape) + " Z"


def rule(x, y, direction):
    """A short rule ending in a meander hook, running away from (x, y) in `direction`."""
    w, t = 34, 2.2
    s = direction
    pts = [(x, y - t / 2), (x + s * w, y - t / 2), (x + s * w, y - 7), (x + s * (w + 7), y - 7),
           (x + s * (w + 7), y + 7), (x + s * (w - 3), y + 7), (x + s * (w - 3), y + 1.5),
           (x + s * (w + 2.5), y + 1.5), (x + s * (w + 2.5), y - 3), (x + s * (w + 1.5), y - 3),
           (x + s * (w + 1.5), y + t / 2), (x, y + t / 2)]
    return "M" + " L".join(f"{px:.2f} {py:.2f}" for px, py in pts) + " Z"


# ---------------------------------------------------------------------------------------------------- labels

def labels(menu):
    """The loading label (146 by 24) above the prompt (374 by 32), on one sheet cut by the recipe."""
    parts = []
    loading = "Loading..."
    size = 19
    w = menu.span(loading, size, 40)
    parts.append((menu.path(loading, 73 - w / 2, 19.5, size, 40), 1.5))
    prompt = "Tap anywhere to begin"
    size = 23
    w = menu.span(prompt, size, 30)
    parts.append((menu.path(prompt, 187 - w / 2, 24 + 26, size, 30), 1.7))
    for side in (-1, 1):
        cx = 187 + side * (w / 2 + 14)
        parts.append((diamond(cx, 24 + 17, 4.2), 1.2))
    body = [f"""<defs>
  <linearGradient id="parchment" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="#f1d29a"/></linearGradient>
  <filter id="halo" x="-10%" y="-50%" width="120%" height="200%"><feGaussianBlur stdDeviation="1.6"/></filter>
</defs>"""]
    for d, rim in parts:
        body.append(f'<path d="{d}" fill="#140a04" stroke="#140a04" stroke-width="{rim * 3.2}" '
                    f'stroke-linejoin="round" opacity="0.7" filter="url(#halo)"/>')
        body.append(f'<path d="{d}" fill="#2a1608" stroke="#2a1608" stroke-width="{rim * 1.6}" stroke-linejoin="round"/>')
        body.append(f'<path d="{d}" fill="url(#parchment)"/>')
    write("labels.svg", svg(374, 56, "\n".join(body) + "\n"))


def diamond(cx, cy, r):
    return f"M{cx} {cy - r} L{cx + r} {cy} L{cx} {cy + r} L{cx - r} {cy} Z"


# ---------------------------------------------------------------------------------------------------- lightning

class Channel:
    """One channel of a bolt: its points, and its width at the start and at the end."""

    def __init__(self, points, start_width, end_width, depth):
        self.points = points
        self.start_width = start_width
        self.end_width = end_width
        self.depth = depth


def jag(rng, a, b, roughness, finest=4.5):
    """Midpoint displacement: a crooked line from a to b whose kinks shrink with each halving."""
    points = [a, b]
    offset = roughness * math.dist(a, b)
    while max(math.dist(points[i], points[i + 1]) for i in range(len(points) - 1)) > finest:
        out = [points[0]]
        for p, q in zip(points, points[1:]):
            mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
            dx, dy = q[0] - p[0], q[1] - p[1]
            length = math.hypot(dx, dy) or 1
            shift = rng.gauss(0, offset)
            out += [(mx - dy / length * shift, my + dx / length * shift), q]
        points = out
        offset *= 0.52
    return points


def grow(rng, a, b, width, depth=0, roughness=0.22, branches=5, reach=0.45):
    """A channel from a to b and the forks that leave it, each fork thinner and shorter, forking again."""
    main = Channel(jag(rng, a, b, roughness), width, width * 0.45, depth)
    channels = [main]
    if depth >= 2:
        return channels
    n = len(main.points)
    for _ in range(branches):
        i = rng.randint(n // 8, n * 7 // 8)
        p, q = main.points[i], main.points[min(i + 3, n - 1)]
        heading = math.atan2(q[1] - p[1], q[0] - p[0]) + rng.choice((-1, 1)) * rng.uniform(0.35, 0.9)
        left = math.dist(p, b) + 20
        length = left * rng.uniform(0.25, reach)
        end = (p[0] + math.cos(heading) * length, p[1] + math.sin(heading) * length)
        along = 1 - i / n
        w = (main.end_width + (main.start_width - main.end_width) * along) * 0.55
        channels += grow(rng, p, end, w, depth + 1, roughness * 1.1, max(1, branches // 2), reach)
    for fork in channels[1:]:
        fork.end_width = 0.0
    return channels


def ribbon(channel, scale):
    """The channel as a filled outline whose width tapers from its start to its end."""
    pts = channel.points
    n = len(pts)
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        p = pts[max(i - 1, 0)]
        q = pts[min(i + 1, n - 1)]
        dx, dy = q[0] - p[0], q[1] - p[1]
        length = math.hypot(dx, dy) or 1
        t = i / (n - 1)
        half = max(0.08, (channel.start_width + (channel.end_width - channel.start_width) * t) * scale / 2)
        left.append((x - dy / length * half, y + dx / length * half))
        right.append((x + dy / length * half, y - dx / length * half))
    outline = left + right[::-1]
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in outline) + " Z"


BOLT_DEFS = """<defs>
  <filter id="wide" filterUnits="userSpaceOnUse" x="{x}" y="{y}" width="{w}" height="{h}"><feGaussianBlur stdDeviation="{wide}"/></filter>
  <filter id="glow" filterUnits="userSpaceOnUse" x="{x}" y="{y}" width="{w}" height="{h}"><feGaussianBlur stdDeviation="{glow}"/></filter>
  <filter id="soft" filterUnits="userSpaceOnUse" x="{x}" y="{y}" width="{w}" height="{h}"><feGaussianBlur stdDeviation="0.5"/></filter>
</defs>
"""


def draw_bolt(channels, glow=1.0, flare=None):
    """Violet air lit around the bolt, a blue-violet glow, a pale halo and a white-hot core."""
    out = []
    trunk = [c for c in channels if c.depth == 0]
    out.append('<g filter="url(#wide)" opacity="{:.2f}">'.format(0.5 * glow) +
               "".join(f'<path d="{ribbon(c, 9)}" fill="#5a46e0"/>' for c in trunk) + "</g>")
    out.append('<g filter="url(#glow)" opacity="{:.2f}">'.format(min(1, 0.85 * glow)) +
               "".join(f'<path d="{ribbon(c, 4.2)}" fill="#8f7dff"/>' for c in channels) + "</g>")
    out.append('<g filter="url(#soft)">' +
               "".join(f'<path d="{ribbon(c, 2.0)}" fill="#c9c2ff" opacity="0.9"/>' for c in channels) + "</g>")
    out.append("".join(f'<path d="{ribbon(c, 1.0)}" fill="#ffffff"/>' for c in channels))
    if flare:
        x, y, r = flare
        out.append(f'<circle cx="{x}" cy="{y}" r="{r * 2.2}" fill="#6b58ff" opacity="0.45" filter="url(#wide)"/>'
                   f'<circle cx="{x}" cy="{y}" r="{r}" fill="#d9d4ff" opacity="0.9" filter="url(#glow)"/>'
                   f'<circle cx="{x}" cy="{y}" r="{r * 0.35}" fill="#ffffff" filter="url(#soft)"/>')
    return "\n".join(out)


def intro_bolts():
    """The title's five bolts on one sheet, side by side; the recipe cuts each out at its size."""
    sizes = [(152, 62), (108, 186), (145, 258), (202, 242), (240, 210)]
    rng = random.Random(1106)
    x = 0
    groups, yields = [], []
    sheet_h = max(h for _, h in sizes)
    for i, (w, h) in enumerate(sizes):
        box = (x + 4, -12 if i else 2, x + w - 4, h - 4)
        for _ in range(200):
            if i == 0:
                # Across the clouds, from left to right, forks hanging down.
                chans = grow(rng, (x + 6, 30), (x + w - 6, 24), 2.0, roughness=0.14, branches=6, reach=0.35)
            else:
                top = (x + w * rng.uniform(0.35, 0.65), -4)
                end = (x + w * rng.uniform(0.25, 0.75), h - 12)
                chans = grow(rng, top, end, 2.6 if h > 200 else 2.2, roughness=0.13, branches=6 + i % 2, reach=0.6)
            if inside(chans, box):
                break
        else:
            raise SystemExit(f"bolt {i + 1} never grew inside its box")
        groups.append(f'<g clip-path="url(#cell{i})">{draw_bolt(chans)}</g>')
        yields.append((x, w, h))
        x += w
    clips = "".join(f'<clipPath id="cell{i}"><rect x="{cx}" y="0" width="{w}" height="{h}"/></clipPath>'
                    for i, (cx, w, h) in enumerate(yields))
    defs = BOLT_DEFS.format(x=-20, y=-20, w=x + 40, h=sheet_h + 40, wide=7, glow=2.2).replace(
        "</defs>", clips + "</defs>")
    write("introBolts.svg", svg(x, sheet_h, defs + "\n".join(groups) + "\n"))
    names = ["Loading_lightning1", "loading_Lightning2", "loading_Lightning3", "loading_Lightning4",
             "loading_Lightning5"]
    recipe = ["# The title's five bolts, cut from one sheet. Written by draw.py."]
    for name, (cx, w, h) in zip(names, yields):
        recipe.append(f'\n[[yield]]\nname = "images/intro/{name}.png"\nsize = [{x}, {sheet_h}]\nalpha = true\n'
                      f"crop = [{cx}, 0, {w}, {h}]")
    write("introBolts.toml", "\n".join(recipe) + "\n")


def inside(channels, box):
    left, top, right, bottom = box
    return all(left <= px <= right and top <= py <= bottom for c in channels for px, py in c.points)


ENTRY_YS = [99, 144, 189, 234, 279]


def menu_bolts():
    """The main menu's flash: a leader grows out of the storm in three steps, its forks feeling downwards, then
    the bolt strikes the chosen entry's bullet, and strikes again brighter. Each picture covers the screen; all
    thirteen lie on one sheet of four columns, each in its own cell."""
    rng = random.Random(1109)
    sky = (372, -8)
    knee = (318, 58)
    stem = grow(rng, sky, knee, 3.2, roughness=0.12, branches=2, reach=0.3)
    tip = stem[0].points[-1]
    feelers = []
    for reach_x, reach_y in ((-90, 70), (-20, 95), (60, 60), (-150, 40), (30, 140)):
        end = (tip[0] + reach_x + rng.uniform(-15, 15), tip[1] + reach_y + rng.uniform(-10, 10))
        feelers.append(grow(rng, tip, end, 1.8, depth=1, roughness=0.16))
    pictures = [
        cut(stem, 0.8, 0.75),
        (stem + feelers[0] + feelers[1], 0.9, None),
        (stem + [c for f in feelers for c in f], 1.0, None),
    ]
    for n, y in enumerate(ENTRY_YS):
        target = (118 + rng.uniform(-10, 10), y - 14)
        strike = random.Random(2000 + n)
        down = grow(strike, tip, target, 2.9, roughness=0.1, branches=3 + n // 2, reach=0.4)
        pictures.append((stem + down, 1.0, (target[0], target[1], 5)))
        again = grow(strike, sky, knee, 3.8, roughness=0.12, branches=2, reach=0.3)
        again += grow(strike, again[0].points[-1], target, 3.5, roughness=0.13, branches=3 + n // 2, reach=0.45)
        pictures.append((again, 1.4, (target[0], target[1], 9)))
    cells = []
    for i, (chans, glow, flare) in enumerate(pictures):
        ox, oy = (i % 4) * 480, (i // 4) * 320
        body = draw_bolt(chans, glow, flare)
        cells.append(f'<g clip-path="url(#cell{i})"><g transform="translate({ox} {oy})">{body}</g></g>')
    clips = "".join(f'<clipPath id="cell{i}"><rect x="{(i % 4) * 480}" y="{(i // 4) * 320}" width="480" '
                    f'height="320"/></clipPath>' for i in range(len(pictures)))
    # Filters in the cells' own units: every cell is drawn inside a translate, so the region covers each.
    defs = BOLT_DEFS.format(x=-40, y=-40, w=560, h=400, wide=10, glow=2.8).replace("</defs>", clips + "</defs>")
    rows = (len(pictures) + 3) // 4
    write("menuBolts.svg", svg(4 * 480, rows * 320, defs + "\n".join(cells) + "\n"))
    names = [f"lightningBolt{i}" for i in (1, 2, 3)]
    names += [f"lightningBoltChoice{n}{half}" for n in range(1, 6) for half in "ab"]
    recipe = ["# The main menu's thirteen flash pictures, cut from one sheet. Written by draw.py."]
    for i, name in enumerate(names):
        recipe.append(f'\n[[yield]]\nname = "images/menu/{name}.png"\nsize = [{4 * 480}, {rows * 320}]\n'
                      f"alpha = true\ncrop = [{(i % 4) * 480}, {(i // 4) * 320}, 480, 320]")
    write("menuBolts.toml", "\n".join(recipe) + "\n")


def cut(channels, part, glow):
    """The first `part` of the trunk and the forks that leave it there, as a growing leader looks."""
    trunk = channels[0]
    n = max(2, int(len(trunk.points) * part))
    first = Channel(trunk.points[:n], trunk.start_width, trunk.start_width * 0.7, 0)
    kept = [first]
    reached = set(first.points)
    for c in channels[1:]:
        if c.points[0] in reached:
            kept.append(c)
            reached.update(c.points)
    return (kept, glow, None)


# ---------------------------------------------------------------------------------------------------- maker

def splash(maker):
    """Oxlemark's mark: a bronze ox head of straight strokes in a ring, and the name beneath, on deep night."""
    name = "OXLEMARK"
    size = 46
    tracking = 110
    w = maker.span(name, size, tracking)
    letters = maker.path(name, 240 - w / 2, 262, size, tracking)
    body = f"""<defs>
  <radialGradient id="night" cx="240" cy="150" r="320" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#26304a"/><stop offset="0.55" stop-color="#141a2a"/><stop offset="1" stop-color="#07090f"/>
  </radialGradient>
  <linearGradient id="bronze" x1="0" y1="-80" x2="0" y2="80" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#ffe0a8"/><stop offset="0.45" stop-color="#e39a4e"/><stop offset="0.5" stop-color="#a85a22"/>
    <stop offset="1" stop-color="#e6a460"/>
  </linearGradient>
  <linearGradient id="pale" x1="0" y1="225" x2="0" y2="265" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#fbf1dc"/><stop offset="1" stop-color="#d9c4a0"/>
  </linearGradient>
  <filter id="shadow" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="5"/></filter>
</defs>
<rect width="480" height="320" fill="url(#night)"/>
<g opacity="0.55" filter="url(#shadow)"><circle cx="240" cy="128" r="86" fill="#000"/></g>
{ox_mark(240, 128, 80)}
<path d="{letters}" fill="url(#pale)"/>
<rect x="{240 - w / 2}" y="276" width="{w}" height="2" fill="#a86a34"/>
"""
    write("oxlemarkSplash.svg", svg(480, 320, body))


def ox_mark(cx, cy, r, ring=True):
    """The ox head: a broad brow under two horns that sweep up and in, a long face narrowing to the muzzle, two
    eyes, and the ring of the mark around it. Drawn in a 160 by 160 frame centred on (cx, cy)."""
    s = r / 80
    head = ("M-30 -22 L30 -22 L24 26 L14 50 L-14 50 L-24 26 Z")
    horns = ("M-30 -22 C-52 -22 -66 -36 -62 -62 C-54 -44 -44 -36 -26 -36 Z "
             "M30 -22 C52 -22 66 -36 62 -62 C54 -44 44 -36 26 -36 Z")
    ears = "M-30 -14 L-52 -4 L-28 2 Z M30 -14 L52 -4 L28 2 Z"
    face_line = "M0 -14 L0 34"
    eyes = "M-17 -4 L-7 -2 L-15 4 Z M17 -4 L7 -2 L15 4 Z"
    nose = "M-9 40 L-4 44 M9 40 L4 44"
    g = [f'<g transform="translate({cx} {cy}) scale({s})">']
    if ring:
        g.append('<circle r="74" fill="none" stroke="url(#bronze)" stroke-width="7"/>'
                 '<circle r="64" fill="none" stroke="#a86a34" stroke-width="1.6"/>')
    g.append(f'<path d="{horns} {ears} {head}" fill="url(#bronze)" stroke="#2a1406" stroke-width="2.4" '
             'stroke-linejoin="round"/>')
    g.append(f'<path d="{face_line}" stroke="#6a3510" stroke-width="3" stroke-linecap="round"/>'
             f'<path d="{eyes}" fill="#1a0c04"/>'
             f'<path d="{nose}" stroke="#2a1406" stroke-width="3" stroke-linecap="round"/>')
    g.append("</g>")
    return "".join(g)


# ---------------------------------------------------------------------------------------------------- icon

def icon(initial, spark):
    """The window's icon: the great initial and its bolt on a storm-blue tile with a bronze edge."""
    # The initial stands on the logo's screen; frame its box in the 256 by 256 tile.
    x, y, w, h = INITIAL_BOX
    scale = 200 / h
    tx = 128 - (x + w / 2) * scale
    ty = 128 - (y + h / 2) * scale + 4
    defs = metal_defs("initial", BASELINE - 105, BASELINE + 12, GOLD) + metal_defs("spark", 197, 269, SPARK)
    defs += COMMON_FILTERS.format(halo=3, soft=1.6,
                                                                                               depth=3.5)
    body = f"""<defs>{defs}
  <radialGradient id="storm" cx="128" cy="90" r="190" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#3b4f86"/><stop offset="0.6" stop-color="#1b2440"/><stop offset="1" stop-color="#0b0f1c"/>
  </radialGradient>
  <linearGradient id="rim" x1="0" y1="0" x2="0" y2="256" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#f3c37a"/><stop offset="0.5" stop-color="#9a5524"/><stop offset="1" stop-color="#d89650"/>
  </linearGradient>
</defs>
<rect x="6" y="6" width="244" height="244" rx="44" fill="url(#storm)" stroke="url(#rim)" stroke-width="8"/>
<g transform="translate({tx:.2f} {ty:.2f}) scale({scale:.4f})">{metal(initial, 'initial', 2.6, 9)}{metal(spark, 'spark', 1.5, 6)}</g>
"""
    write("icon.svg", svg(256, 256, body))


def main():
    menu = Face(MENU_FONT)
    maker = Face(MAKER_FONT)
    initial, spark = logo(menu)
    labels(menu)
    intro_bolts()
    menu_bolts()
    splash(maker)
    icon(initial, spark)


if __name__ == "__main__":
    main()
