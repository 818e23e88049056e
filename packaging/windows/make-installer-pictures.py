#!/usr/bin/env python3
"""Draws the installer's own pictures from the program's icon (a 8-bit RGBA
PNG): the header (150 x 57) and the welcome and finish page (164 x 314), as
24-bit BMP files on the icon's blue.
   make-installer-pictures.py ICON.png HEADER.bmp WELCOME.bmp"""
import struct
import sys
import zlib

BACKGROUND = (0x1F, 0x4E, 0x8C)
WHITE = (0xFF, 0xFF, 0xFF)


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(path + ": not a PNG")
    at, chunks, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace:
        raise SystemExit(path + ": an 8-bit RGBA picture without interlacing is needed")
    raw, stride, rows, previous = zlib.decompress(chunks), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up, corner = previous[x], previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(line)
        previous = line
    return width, height, rows


def scaled(icon, size):
    """The icon at size x size (nearest pixel), as rows of RGBA tuples."""
    width, height, rows = icon
    return [[tuple(rows[y * height // size][(x * width // size) * 4:(x * width // size) * 4 + 4])
             for x in range(size)] for y in range(size)]


def picture(width, height, background, icon, size, left, top):
    pixels = [[background] * width for _ in range(height)]
    for y, row in enumerate(scaled(icon, size)):
        for x, (r, g, b, a) in enumerate(row):
            under = pixels[top + y][left + x]
            pixels[top + y][left + x] = tuple((c * a + u * (255 - a)) // 255 for c, u in zip((r, g, b), under))
    return pixels


def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    body = b"".join(bytes(c for (r, g, b) in row for c in (b, g, r)).ljust(stride, b"\0") for row in reversed(pixels))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    open(path, "wb").write(header + info + body)


def main(icon_path, header_path, welcome_path):
    icon = read_png(icon_path)
    write_bmp(header_path, picture(150, 57, WHITE, icon, 48, 150 - 48 - 6, 4))
    write_bmp(welcome_path, picture(164, 314, BACKGROUND, icon, 128, 18, 60))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
