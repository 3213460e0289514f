#!/usr/bin/env python3
"""Draws the program's icon for the desktop's hicolor theme into hicolor/NxN/apps/ (run by
hand after a change): a white keyfob sending radio waves on a plum tile.

Shapes are laid out on a 48 x 48 grid and scaled to each size; the painting rules are those
of the controls' icons.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "src", "controls", "resources"))
from draw_icons import PLUM, WHITE, covered, write_png  # noqa: E402

APP_ID = "pl.voren.DEzozi"
SIZES = (16, 24, 32, 48, 64, 128, 256)

TILE = [("rect", 2, 2, 44, 44, 9, 0)]
FOB = [("rect", 11, 20, 15, 23, 5, 2.8), ("circle", 18.5, 27.5, 2.8, 0), ("circle", 18.5, 35.5, 2.8, 0)]
WAVES = [("arc", 26, 20, r, 2.8, 15, 75) for r in (6, 11, 16)]


def scaled(shape, k):
    kind = shape[0]
    if kind == "arc":  # the last two values are angles
        return (kind,) + tuple(v * k for v in shape[1:5]) + shape[5:]
    return (kind,) + tuple(v * k for v in shape[1:])


def coverage(shapes, px, py):
    return any(covered(s, px, py) for s in shapes)


def render(size):
    """Rows of RGBA pixels: the tile in plum with the keyfob and waves in white over it."""
    k = size / 48
    tile = [scaled(s, k) for s in TILE]
    mark = [scaled(s, k) for s in FOB + WAVES]
    n = 4 if size <= 64 else 2
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            t = m = 0
            for sy in range(n):
                for sx in range(n):
                    px, py = x + (sx + 0.5) / n, y + (sy + 0.5) / n
                    on_tile = coverage(tile, px, py)
                    t += on_tile
                    m += on_tile and coverage(mark, px, py)
            alpha = t / (n * n)
            white = m / t if t else 0
            colour = [round(p + (w - p) * white) for p, w in zip(PLUM, WHITE)]
            row += bytes(colour) + bytes([round(255 * alpha)])
        rows.append(bytes(row))
    return rows


if __name__ == "__main__":
    for size in SIZES:
        folder = os.path.join(HERE, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, APP_ID + ".png"), (size, size), render(size))
