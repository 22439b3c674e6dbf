#!/usr/bin/env python3
"""Writes the split view's pictures into img/: the three tab icons (live feed: a bolt, calendar:
a sheet with rings and days, quotes: a rising line over bars) in white for idle tabs and orange
for the selected one, and the title bar's expert button (a person).

The pictures are the project's own, drawn here from plain shapes with 4 x 4 supersampling so
they can be rebuilt and changed at will. Run it from this folder."""
import math
from pngwrite import write_png

SAMPLES = 4
WHITE = (250, 250, 250)
ORANGE = (255, 121, 0)
TITLE = (60, 120, 210)


def render(name, size, colour, inside):
    """inside(x, y) tells whether a point (in pixels, origin top left) is covered."""
    pixels = []
    for py in range(size):
        for px in range(size):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    if inside(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES):
                        hits += 1
            alpha = round(255 * hits / (SAMPLES * SAMPLES))
            pixels.append((*colour, alpha))
    write_png(name, size, size, pixels)


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def polygon(points):
    def inside(x, y):
        hit = False
        for i in range(len(points)):
            (ax, ay), (bx, by) = points[i], points[i - 1]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


bolt = polygon([(18, 2), (6, 17), (14, 17), (11, 28), (24, 12), (16, 12), (20, 2)])


def calendar(x, y):
    sheet = 3 <= x <= 27 and 6 <= y <= 27
    inner = 5.5 <= x <= 24.5 and 12 <= y <= 24.5
    rings = any(abs(x - rx) <= 1.5 and 2 <= y <= 9 for rx in (9, 21))
    days = any(abs(x - dx) <= 1.6 and abs(y - dy) <= 1.6
               for dx in (10, 15, 20) for dy in (16, 21))
    return rings or (sheet and not inner) or days


def quotes(x, y):
    bars = any(bx <= x <= bx + 4 and top <= y <= 27 for bx, top in ((4, 20), (11, 16), (18, 22)))
    line = (segment_distance(x, y, 3, 14, 11, 8) <= 1.6 or segment_distance(x, y, 11, 8, 17, 12) <= 1.6
            or segment_distance(x, y, 17, 12, 27, 3) <= 1.6)
    return bars or line


def person(x, y):
    head = math.hypot(x - 15, y - 10) <= 6
    body = math.hypot(x - 15, y - 30) <= 11 and y <= 28
    return head or body


for key, shape in (('kuaixunzhibo', bolt), ('caijingrili', calendar), ('hangqingzhongxin', quotes)):
    render('img/mini_item_%s_white.png' % key, 30, WHITE, shape)
    render('img/mini_item_%s_orange.png' % key, 30, ORANGE, shape)
render('img/item_minimoshi_qian.png', 30, TITLE, person)
