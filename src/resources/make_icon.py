#!/usr/bin/env python3
"""Draws the program's icon (a gold padlock on a navy tile) and writes TVQVAR.ico.

Run once after a change of the drawing; the .ico is kept in the tree:
    python3 src/resources/make_icon.py src/resources/TVQVAR.ico
"""
import struct
import sys

SIZES = (16, 32, 48, 128)
NAVY = (0x1f, 0x2a, 0x66, 255)
GOLD = (0xf2, 0xb8, 0x2e, 255)
DARK = (0x6b, 0x4a, 0x08, 255)
CLEAR = (0, 0, 0, 0)


def pixel(u, v):
    """Colour at the point (u, v) of the unit square, v growing downwards."""
    r = 0.12  # corner radius of the tile
    cu, cv = min(max(u, r), 1 - r), min(max(v, r), 1 - r)
    if (u - cu) ** 2 + (v - cv) ** 2 > r * r:
        return CLEAR
    # shackle: a ring above the body
    du, dv = u - 0.5, v - 0.42
    ring = (du * du + dv * dv) ** 0.5
    if v < 0.48 and 0.15 <= ring <= 0.23:
        return GOLD
    # body
    if 0.24 <= u <= 0.76 and 0.45 <= v <= 0.84:
        ku, kv = u - 0.5, v - 0.60
        if ku * ku + kv * kv <= 0.05 ** 2 or (abs(ku) <= 0.022 and 0.60 <= v <= 0.74):
            return DARK  # keyhole
        return GOLD
    return NAVY


def image(n):
    rows = []
    for y in range(n - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(n):
            # 3x3 supersampling for smooth edges
            acc = [0, 0, 0, 0]
            for sy in range(3):
                for sx in range(3):
                    c = pixel((x + (sx + 0.5) / 3) / n, (y + (sy + 0.5) / 3) / n)
                    for i in range(4):
                        acc[i] += c[i] * c[3] // 255 if i < 3 else c[i]
            a = acc[3] // 9
            if a:
                r, g, b = (acc[i] * 255 // acc[3] for i in range(3))
            else:
                r = g = b = 0
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    xor = b"".join(rows)
    mask_stride = ((n + 31) // 32) * 4
    mask = bytes(mask_stride * n)  # alpha decides; the AND mask is all zero
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "TVQVAR.ico"
    images = [image(n) for n in SIZES]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, img in zip(SIZES, images):
        data += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    data += b"".join(images)
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
