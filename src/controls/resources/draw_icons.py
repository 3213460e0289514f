#!/usr/bin/env python3
"""Draws the program's simple line icons into icons/*.png, and at twice the size into
icons/*@2x.png for high-density screens (run by hand after a change).

Each icon is a few strokes and fills on a small grid, rendered with 4 x 4 supersampling.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
WHITE = (255, 255, 255)
PLUM = (103, 41, 35)
LIME = (0, 255, 0)
GREY = (90, 90, 90)


def seg_dist(px, py, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - x1 - t * dx, py - y1 - t * dy)


def rrect_sdf(px, py, x, y, w, h, r):
    cx, cy = x + w / 2, y + h / 2
    qx, qy = abs(px - cx) - w / 2 + r, abs(py - cy) - h / 2 + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def covered(shape, px, py):
    kind = shape[0]
    if kind == "line":
        _, x1, y1, x2, y2, w = shape
        return seg_dist(px, py, x1, y1, x2, y2) <= w / 2
    if kind == "circle":
        _, cx, cy, r, w = shape
        d = math.hypot(px - cx, py - cy) - r
        return d <= 0 if w == 0 else abs(d) <= w / 2
    if kind == "arc":
        _, cx, cy, r, w, a0, a1 = shape
        ang = math.degrees(math.atan2(cy - py, px - cx)) % 360
        inside = a0 <= ang <= a1 if a0 <= a1 else (ang >= a0 or ang <= a1)
        return inside and abs(math.hypot(px - cx, py - cy) - r) <= w / 2
    if kind == "rect":
        _, x, y, w, h, r, sw = shape
        d = rrect_sdf(px, py, x, y, w, h, r)
        return d <= 0 if sw == 0 else abs(d) <= sw / 2
    if kind == "clear":  # cut a rectangle out of what came before
        return False
    raise ValueError(kind)


def render(size, shapes, colour, scale=1):
    w, h = size
    rows = []
    n = 4
    for y in range(h):
        row = bytearray([0])
        for x in range(w):
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    px, py = (x + (sx + 0.5) / n) / scale, (y + (sy + 0.5) / n) / scale
                    on = False
                    for s in shapes:
                        if s[0] == "clear":
                            _, cx, cy, cw, ch = s
                            if cx <= px <= cx + cw and cy <= py <= cy + ch:
                                on = False
                        elif covered(s, px, py):
                            on = True
                    hits += on
            row += bytes(colour) + bytes([round(255 * hits / (n * n))])
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", size[0], size[1], 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def sliders(o=0):
    s = []
    for i, (y, k) in enumerate(((6.5, 15), (12.5, 8), (18.5, 13))):
        s += [("line", 4, y, 21, y, 1.6), ("circle", k, y, 2.4, 0)]
    return s


def keyfob():
    return [("rect", 7.5, 3.5, 10, 18, 3, 1.6), ("circle", 12.5, 9, 2, 0), ("circle", 12.5, 15.5, 2, 0),
            ("line", 12.5, 0.8, 12.5, 3.5, 1.6)]


def folder(oy):
    return [("rect", 4, oy + 4, 24, 17, 2, 1.6), ("line", 4, oy + 8, 28, oy + 8, 1.6),
            ("line", 5, oy + 4, 12, oy + 4, 3), ("clear", 4.9, oy + 4.9, 22.2, 2.3)]


def floppy(oy):
    return [("rect", 5, oy + 3, 22, 22, 2, 1.6), ("rect", 10, oy + 3.5, 11, 7, 0.5, 1.6),
            ("rect", 9, oy + 15, 14, 9.5, 1, 1.6)]


def plug(oy):
    return [("line", 12, oy + 3, 12, oy + 9, 1.8), ("line", 20, oy + 3, 20, oy + 9, 1.8),
            ("rect", 8, oy + 9, 16, 8, 3, 1.6), ("line", 16, oy + 17, 16, oy + 25, 1.8)]


def info(oy):
    return [("circle", 16, oy + 14, 10.5, 1.6), ("circle", 16, oy + 9, 1.4, 0),
            ("line", 16, oy + 13, 16, oy + 20, 2)]


def globe(oy):
    return [("circle", 16, oy + 14, 10.5, 1.6), ("line", 5.5, oy + 14, 26.5, oy + 14, 1.4),
            ("rect", 11, oy + 3.5, 10, 21, 5, 1.4)]


def gear(oy, cx=16, r=6.5):
    cy = oy + 14
    s = [("circle", cx, cy, r, 1.8), ("circle", cx, cy, 2.2, 1.5)]
    for k in range(8):
        a = k * math.pi / 4
        s.append(("line", cx + math.cos(a) * (r + 0.5), cy + math.sin(a) * (r + 0.5),
                  cx + math.cos(a) * (r + 3.2), cy + math.sin(a) * (r + 3.2), 2.4))
    return s


def hamburger():
    return [("line", 4, 7, 20, 7, 2), ("line", 4, 12, 20, 12, 2), ("line", 4, 17, 20, 17, 2)]


def plus16():
    return [("line", 8, 2.5, 8, 13.5, 2), ("line", 2.5, 8, 13.5, 8, 2)]


def trash16():
    return [("line", 2.5, 4, 13.5, 4, 1.5), ("line", 6, 2, 10, 2, 1.5),
            ("rect", 4, 4, 8, 10.5, 1, 1.4), ("line", 6.8, 6.5, 6.8, 12, 1.2), ("line", 9.2, 6.5, 9.2, 12, 1.2)]


def upload16():
    return [("line", 8, 2.5, 8, 11, 1.8), ("line", 4, 6, 8, 2.2, 1.8), ("line", 12, 6, 8, 2.2, 1.8),
            ("line", 2.5, 14, 13.5, 14, 1.6)]


ICONS = {
    "nav_settings": ((25, 25), sliders(), WHITE),
    "nav_settings_on": ((25, 25), sliders(), PLUM),
    "nav_remotes": ((25, 25), keyfob(), WHITE),
    "nav_remotes_on": ((25, 25), keyfob(), PLUM),
    "menu_open": ((32, 45), folder(8), WHITE),
    "menu_save": ((32, 45), floppy(8), WHITE),
    "menu_connection": ((32, 45), plug(8), WHITE),
    "menu_configuration": ((32, 45), gear(8), WHITE),
    "menu_language": ((32, 45), globe(8), WHITE),
    "menu_about": ((32, 45), info(8), WHITE),
    "header_menu": ((24, 24), hamburger(), WHITE),
    "header_menu_hover": ((24, 24), hamburger(), LIME),
    "action_add": ((16, 16), plus16(), WHITE),
    "action_delete": ((16, 16), trash16(), WHITE),
    "action_send": ((16, 16), upload16(), WHITE),
}

if __name__ == "__main__":
    os.makedirs(os.path.join(HERE, "icons"), exist_ok=True)
    for name, (size, shapes, colour) in ICONS.items():
        write_png(os.path.join(HERE, "icons", name + ".png"), size, render(size, shapes, colour))
        double = (2 * size[0], 2 * size[1])
        write_png(os.path.join(HERE, "icons", name + "@2x.png"), double, render(double, shapes, colour, 2))
    with open(os.path.join(HERE, "controls_icons.qrc"), "w") as f:
        f.write('<RCC>\n  <qresource prefix="/controls">\n')
        for name in ICONS:
            f.write(f"    <file>icons/{name}.png</file>\n")
            f.write(f"    <file>icons/{name}@2x.png</file>\n")
        f.write("  </qresource>\n</RCC>\n")
