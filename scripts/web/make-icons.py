#!/usr/bin/env python3
"""Draws the home-screen icons (icon-192.png, icon-512.png) into the given folder: the digger of icon.svg
- a yellow body and arm with a bucket on two dark wheels, on the game's blue - without any image library."""
import struct
import sys
import zlib

BLUE, YELLOW, DARK, GREY, LIGHT = (29, 42, 58), (245, 184, 0), (40, 40, 46), (120, 128, 140), (255, 222, 120)


def shapes():
    # In a 100x100 square, the same as icon.svg.
    yield 'rect', (0, 0, 100, 100), BLUE
    yield 'rect', (18, 44, 62, 68), YELLOW        # body
    yield 'rect', (22, 30, 44, 46), YELLOW        # cab
    yield 'rect', (26, 33, 40, 42), LIGHT         # window
    yield 'line', (56, 48, 74, 26, 6), YELLOW     # arm
    yield 'line', (74, 26, 84, 44, 5), YELLOW     # small arm
    yield 'rect', (78, 44, 92, 54), GREY          # bucket
    yield 'circle', (32, 72, 10), DARK            # wheels
    yield 'circle', (66, 72, 10), DARK
    yield 'circle', (32, 72, 4), GREY
    yield 'circle', (66, 72, 4), GREY


def colour_at(x, y):
    colour = BLUE
    for kind, g, c in shapes():
        if kind == 'rect' and g[0] <= x <= g[2] and g[1] <= y <= g[3]:
            colour = c
        elif kind == 'circle' and (x - g[0]) ** 2 + (y - g[1]) ** 2 <= g[2] ** 2:
            colour = c
        elif kind == 'line':
            x0, y0, x1, y1, width = g
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            if (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (width / 2) ** 2:
                colour = c
    return colour


def png(size):
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            # 2x2 samples a pixel for smooth edges.
            samples = [colour_at((px + sx) * 100 / size, (py + sy) * 100 / size) for sx in (0.25, 0.75) for sy in (0.25, 0.75)]
            row += bytes(sum(s[i] for s in samples) // 4 for i in range(3))
        rows.append(bytes(row))
    raw = zlib.compress(b''.join(rows), 9)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0)) + chunk(b'IDAT', raw) + chunk(b'IEND', b'')


for size in (192, 512):
    with open(f'{sys.argv[1]}/icon-{size}.png', 'wb') as f:
        f.write(png(size))
