#!/usr/bin/env python3
"""Writes the four faces of the assistant's sights (364 x 84 RGBA PNG files) into img/.

large_* (orange, ">") are the sights for a release above expectation, small_* (blue, "<") those
for one below. *_left.png has the body at the left and the crosshair centred at (315, 40);
*_right.png has the body at the right and the crosshair at (50, 40). The arrow-button marks sit
where the assistant places the sight's buttons. Everything outside the drawing is fully clear:
the sight's window takes its input shape from the alpha. The faces are the project's own, made
here so they can be rebuilt and changed at will. Run it from this folder."""
import math
import struct
import zlib

WIDTH, HEIGHT = 364, 84
SAMPLES = 4  # per axis, for anti-aliased edges

COLOURS = {
    'large': {'top': (252, 176, 86), 'bottom': (236, 124, 22), 'edge': (178, 84, 8)},
    'small': {'top': (112, 172, 242), 'bottom': (42, 112, 214), 'edge': (22, 72, 160)},
}
WHITE = (255, 255, 255)


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def segment(ax, ay, bx, by, half_width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half_width * half_width
    return inside


def triangle(points):
    (ax, ay), (bx, by), (cx, cy) = points

    def side(px, py, qx, qy, x, y):
        return (qx - px) * (y - py) - (qy - py) * (x - px)

    def inside(x, y):
        d1 = side(ax, ay, bx, by, x, y)
        d2 = side(bx, by, cx, cy, x, y)
        d3 = side(cx, cy, ax, ay, x, y)
        negative = d1 < 0 or d2 < 0 or d3 < 0
        positive = d1 > 0 or d2 > 0 or d3 > 0
        return not (negative and positive)
    return inside


def chevron(cx, cy, pointing_right):
    # A thick ">" or "<" centred on (cx, cy).
    tip = 16 if pointing_right else -16
    a = segment(cx - tip, cy - 20, cx + tip, cy, 4.5)
    b = segment(cx + tip, cy, cx - tip, cy + 20, 4.5)
    return lambda x, y: a(x, y) or b(x, y)


def arrow_mark(rect, pointing_right):
    x, y, w, h = rect
    cx, cy = x + w / 2, y + h / 2
    d = 6 if pointing_right else -6
    return triangle([(cx - d, cy - 7), (cx + d, cy), (cx - d, cy + 7)])


def face(size, crosshair_right):
    c = COLOURS[size]
    pointing_right = size == 'large'
    if crosshair_right:
        body = (6, 8, 280, 76)
        crosshair = (315, 40)
        symbol = (50, 42)
        buttons = [(101, 50, 41, 23), (164, 50, 41, 23)]
        connector = box(276, 37, 288, 43)
    else:
        body = (84, 8, 358, 76)
        crosshair = (50, 40)
        symbol = (320, 42)
        buttons = [(161, 50, 41, 23), (220, 50, 41, 23)]
        connector = box(76, 37, 88, 43)
    bx0, by0, bx1, by1 = body
    hx, hy = crosshair
    outline = rounded_rect(bx0, by0, bx1, by1, 12)
    fill = rounded_rect(bx0 + 2, by0 + 2, bx1 - 2, by1 - 2, 10)
    # Layers, bottom first: (shape, colour function or colour, opacity).
    gradient = lambda x, y: tuple(
        round(c['top'][i] + (c['bottom'][i] - c['top'][i]) * (y - by0) / (by1 - by0)) for i in range(3))
    layers = [
        (outline, c['edge'], 1.0),
        (fill, gradient, 1.0),
        (connector, c['edge'], 1.0),
        (ring(hx, hy, 33, 27), c['edge'], 1.0),
        (ring(hx, hy, 31.5, 28.5), WHITE, 0.9),
        (segment(hx - 38, hy, hx - 8, hy, 1.2), c['edge'], 1.0),
        (segment(hx + 8, hy, hx + 38, hy, 1.2), c['edge'], 1.0),
        (segment(hx, hy - 38, hx, hy - 8, 1.2), c['edge'], 1.0),
        (segment(hx, hy + 8, hx, hy + 38, 1.2), c['edge'], 1.0),
        (disc(hx, hy, 2.5), c['edge'], 1.0),
        (chevron(symbol[0], symbol[1], pointing_right), WHITE, 0.95),
    ]
    for rect, right in zip(buttons, (False, True)):
        x, y, w, h = rect
        layers.append((rounded_rect(x + 1, y + 1, x + w - 1, y + h - 1, 5), (0, 0, 0), 0.2))
        layers.append((arrow_mark(rect, right), WHITE, 1.0))

    pixels = bytearray()
    step = 1.0 / SAMPLES
    offsets = [(i + 0.5) * step for i in range(SAMPLES)]
    for py in range(HEIGHT):
        pixels.append(0)  # PNG filter: none
        for px in range(WIDTH):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for oy in offsets:
                for ox in offsets:
                    x, y = px + ox, py + oy
                    r = g = b = a = 0.0
                    for shape, colour, opacity in layers:
                        if shape(x, y):
                            col = colour(x, y) if callable(colour) else colour
                            r = col[0] * opacity + r * (1 - opacity)
                            g = col[1] * opacity + g * (1 - opacity)
                            b = col[2] * opacity + b * (1 - opacity)
                            a = opacity + a * (1 - opacity)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha <= 0:
                pixels += bytes(4)
            else:
                pixels += bytes([min(255, round(acc[i] / n / alpha)) for i in range(3)] + [round(alpha * 255)])
    return bytes(pixels)


def write_png(path, raw):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    header = struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    for size in ('large', 'small'):
        write_png('img/%s_left.png' % size, face(size, True))
        write_png('img/%s_right.png' % size, face(size, False))
