#!/usr/bin/env python3
"""Writes the settings window's four pictures into img/: the navigation icons of the basic page
(a gear), the time-zone page (a clock) and the subscription page (a star), and the search
button's magnifier.

The pictures are the project's own, drawn here from plain shapes with 4 x 4 supersampling so
they can be rebuilt and changed at will. Run it from this folder."""
import math
from pngwrite import write_png

SAMPLES = 4
BLUE = (60, 120, 210)
GREY = (120, 120, 120)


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


def gear(x, y, c=18.0):
    r = math.hypot(x - c, y - c)
    if r < 5:
        return False
    if r <= 11:
        return True
    angle = math.atan2(y - c, x - c)
    tooth = (angle % (math.pi / 4)) - math.pi / 8  # eight teeth
    return r <= 15 and abs(tooth) * r < 3


def clock(x, y, c=18.0):
    r = math.hypot(x - c, y - c)
    if 13 <= r <= 16:
        return True
    return (segment_distance(x, y, c, c, c, c - 9) <= 1.5
            or segment_distance(x, y, c, c, c + 7, c + 3) <= 1.5)


STAR = [(18 + (16 if i % 2 == 0 else 7) * math.sin(i * math.pi / 5),
         19 - (16 if i % 2 == 0 else 7) * math.cos(i * math.pi / 5)) for i in range(10)]


def star(x, y):
    inside = False
    for i in range(len(STAR)):
        (ax, ay), (bx, by) = STAR[i], STAR[i - 1]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def magnifier(x, y):
    r = math.hypot(x - 13, y - 13)
    return 8 <= r <= 11 or segment_distance(x, y, 21, 21, 28, 28) <= 2.5


render('img/item_gongnengdingzhi.png', 36, BLUE, gear)
render('img/item_timezone.png', 36, BLUE, clock)
render('img/item_subscribe.png', 36, BLUE, star)
render('img/Btn_Search.png', 32, GREY, magnifier)
