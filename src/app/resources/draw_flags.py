#!/usr/bin/env python3
"""Draws the language dialog's flags, 20 x 12, into flags/NN_CODE.png (run by hand after a
change). NN is the language's index in the code table; the emblems are simplified.

Each flag is a function from a point (x across 0..20, y down 0..12) to a colour, averaged
over 4 x 4 samples per pixel.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "controls", "resources"))
from draw_icons import write_png  # noqa: E402

W, H = 20, 12
WHITE = (255, 255, 255)
RED = (220, 20, 60)
BLUE = (0, 56, 168)
NAVY = (1, 33, 105)
YELLOW = (255, 205, 0)
GREEN = (0, 146, 70)
BLACK = (0, 0, 0)
ORANGE = (255, 121, 0)


def stripes(*colours):
    """Horizontal bands of equal height, top first."""
    return lambda x, y: colours[min(int(y * len(colours) / H), len(colours) - 1)]


def columns(*colours):
    """Vertical bands of equal width, hoist first."""
    return lambda x, y: colours[min(int(x * len(colours) / W), len(colours) - 1)]


def nordic(field, cross, border=None):
    """An off-centre cross; an optional border of another colour around it."""
    cx, cy, half = 7.5, 6.0, 1.2

    def colour(x, y):
        d = min(abs(x - cx), abs(y - cy))
        if d <= half:
            return cross
        if border and d <= half + 0.9:
            return border
        return field
    return colour


def union(x, y):
    # St Andrew's white saltire with thin red diagonals, St George's cross on top.
    if abs(x - 10) <= 1.3 or abs(y - 6) <= 1.3:
        return RED
    if abs(x - 10) <= 2.2 or abs(y - 6) <= 2.2:
        return WHITE
    d1 = abs(y - x * H / W)
    d2 = abs(y - (H - x * H / W))
    if min(d1, d2) <= 0.5:
        return RED
    if min(d1, d2) <= 1.5:
        return WHITE
    return NAVY


def czech(x, y):
    if x <= 10 * (1 - abs(y - 6) / 6):
        return NAVY
    return WHITE if y < 6 else RED


def shield_flag(base, shield, cross):
    """Tricolour with a simple shield near the hoist (Slovakia, Slovenia)."""
    def colour(x, y):
        in_shield = 3.5 <= x <= 8.5 and 2.5 <= y <= 9.5 and (
            y <= 7 or math.hypot(x - 6, y - 7) <= 2.5)
        if in_shield:
            if cross and (abs(x - 6) <= 0.45 and 3.5 <= y <= 8.5 or abs(y - 5) <= 0.4 and abs(x - 6) <= 1.6):
                return WHITE
            if not cross and y >= 6.5 - 1.2 * (1 - abs(x - 6) / 2.5) and y <= 8:
                return WHITE
            return shield
        return base(x, y)
    return colour


def greece(x, y):
    if x < 8 and y < 6.67:
        return WHITE if abs(x - 4) <= 0.75 or abs(y - 3.33) <= 0.75 else BLUE
    return BLUE if int(y * 9 / H) % 2 == 0 else WHITE


def spain(x, y):
    return RED if y < 3 or y >= 9 else YELLOW


def portugal(x, y):
    if math.hypot(x - 8, y - 6) <= 2.6:
        return YELLOW if math.hypot(x - 8, y - 6) >= 1.6 else RED
    return (0, 102, 0) if x < 8 else (255, 0, 0)


def turkey(x, y):
    outer = math.hypot(x - 7.5, y - 6) <= 3.2
    inner = math.hypot(x - 8.3, y - 6) <= 2.6
    star = math.hypot(x - 11.6, y - 6) <= 1.1
    return WHITE if (outer and not inner) or star else (227, 10, 23)


FLAGS = [
    ("PL", stripes(WHITE, RED)),
    ("EN", union),
    ("UA", stripes((0, 87, 183), YELLOW)),
    ("RU", stripes(WHITE, BLUE, RED)),
    ("DE", stripes(BLACK, (221, 0, 0), YELLOW)),
    ("SK", shield_flag(stripes(WHITE, BLUE, RED), RED, True)),
    ("IT", columns(GREEN, WHITE, (206, 43, 55))),
    ("CZ", czech),
    ("HU", stripes((205, 42, 62), WHITE, (67, 111, 77))),
    ("NL", stripes((174, 28, 40), WHITE, (33, 70, 139))),
    ("IE", columns((22, 155, 98), WHITE, ORANGE)),
    ("NO", nordic((186, 12, 47), NAVY, WHITE)),
    ("DK", nordic((200, 16, 46), WHITE)),
    ("IS", nordic((2, 82, 156), (220, 30, 53), WHITE)),
    ("GR", greece),
    ("FR", columns(NAVY, WHITE, (237, 41, 57))),
    ("ES", spain),
    ("PT", portugal),
    ("FI", nordic(WHITE, (0, 47, 108))),
    ("SI", shield_flag(stripes(WHITE, BLUE, RED), BLUE, False)),
    ("SE", nordic((0, 106, 167), (254, 204, 0))),
    ("TR", turkey),
    ("RO", columns((0, 43, 127), (252, 209, 22), (206, 17, 38))),
    ("EE", stripes((0, 114, 206), BLACK, WHITE)),
    ("BG", stripes(WHITE, (0, 150, 110), (214, 38, 18))),
]


def render(flag):
    n = 4
    rows = []
    for y in range(H):
        row = bytearray([0])
        for x in range(W):
            total = [0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    c = flag(x + (sx + 0.5) / n, y + (sy + 0.5) / n)
                    total = [t + v for t, v in zip(total, c)]
            row += bytes(round(t / (n * n)) for t in total) + b"\xff"
        rows.append(bytes(row))
    return rows


if __name__ == "__main__":
    os.makedirs(os.path.join(HERE, "flags"), exist_ok=True)
    names = [f"{i:02d}_{code}" for i, (code, _) in enumerate(FLAGS)]
    for name, (_, flag) in zip(names, FLAGS):
        write_png(os.path.join(HERE, "flags", name + ".png"), (W, H), render(flag))
    with open(os.path.join(HERE, "flags.qrc"), "w") as f:
        f.write('<RCC>\n  <qresource prefix="/lang">\n')
        for name in names:
            f.write(f"    <file>flags/{name}.png</file>\n")
        f.write("  </qresource>\n</RCC>\n")
