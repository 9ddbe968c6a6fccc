#!/usr/bin/env python3
"""Compares two PNG screenshots pixel by pixel (8-bit RGB/RGBA, as the game writes them).

    tools/png_diff.py BEFORE.png AFTER.png [BEFORE2.png AFTER2.png ...]
    tools/png_diff.py --dirs BEFORE_DIR AFTER_DIR

Prints, per pair: pixels that differ at all, pixels with a channel more than 40 apart (what the picture
checks call a difference), and the largest channel difference. Exit status 1 when sizes differ or a file
cannot be read.
"""
import struct
import sys
import zlib
from pathlib import Path


def read_png(path):
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB or RGBA PNGs")
            bpp = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, bpp, rows


def compare(a_path, b_path):
    wa, ha, bpa, ra = read_png(a_path)
    wb, hb, bpb, rb = read_png(b_path)
    if (wa, ha) != (wb, hb):
        print(f"{b_path}: size {wb}x{hb}, before {wa}x{ha}")
        return False
    any_diff = big = worst = 0
    for y in range(ha):
        la, lb = ra[y], rb[y]
        if la == lb and bpa == bpb:
            continue
        for x in range(wa):
            d = max(abs(la[x * bpa + k] - lb[x * bpb + k]) for k in range(3))
            if d:
                any_diff += 1
                worst = max(worst, d)
                if d > 40:
                    big += 1
    total = wa * ha
    print(f"{Path(b_path).name}: {any_diff} px differ ({100.0 * any_diff / total:.3f} %), "
          f"{big} by more than 40 ({100.0 * big / total:.3f} %), largest channel difference {worst}")
    return True


def main(args):
    if args[:1] == ["--dirs"]:
        before, after = Path(args[1]), Path(args[2])
        pairs = [(p, after / p.name) for p in sorted(before.glob("*.png")) if (after / p.name).exists()]
    else:
        pairs = list(zip(args[0::2], args[1::2]))
    ok = True
    for a, b in pairs:
        try:
            ok = compare(a, b) and ok
        except (OSError, ValueError, zlib.error) as e:
            print(e)
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
