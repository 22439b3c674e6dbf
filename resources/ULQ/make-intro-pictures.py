#!/usr/bin/env python3
"""Writes the three pictures of the new-version introduction into
images/update_intro_zh_cn/: what is new, drawn without words so that one set suits every
language (the overlay's button carries the only text).

1. Expert columns roll: the newest opinion comes in at the top of the list.
2. Experts by language area, and one's own subscriptions: area tabs over a grid of experts,
   starred ones gathered in a list of their own.
3. The event trigger: a released figure crosses its mark and a click follows at once.

The pictures are the project's own, drawn here from plain shapes with anti-aliased edges, so
they can be rebuilt and changed at will. Run it from this folder."""
import math
import os
from pngwrite import write_png

WIDTH, HEIGHT = 800, 480

CARD = (250, 251, 253)
BLUE = (37, 104, 192)
LIGHT_BLUE = (120, 172, 232)
PALE_BLUE = (220, 233, 249)
GREY = (196, 201, 209)
DARK_GREY = (120, 128, 140)
GOLD = (242, 178, 36)
GREEN = (46, 170, 110)
RED = (222, 76, 64)
WHITE = (255, 255, 255)


class Canvas:
    """Straight-alpha RGBA pixels; shapes are signed distance functions (negative inside),
    painted over what is there with one pixel of soft edge."""

    def __init__(self):
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(WIDTH * HEIGHT)]

    def paint(self, box, distance, colour, opacity=1.0):
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0) - 1), min(HEIGHT, int(y1) + 2)):
            for x in range(max(0, int(x0) - 1), min(WIDTH, int(x1) + 2)):
                d = distance(x + 0.5, y + 0.5)
                cover = min(1.0, max(0.0, 0.5 - d)) * opacity
                if cover <= 0.0:
                    continue
                p = self.pixels[y * WIDTH + x]
                out_a = cover + p[3] * (1.0 - cover)
                for i in range(3):
                    p[i] = (colour[i] * cover + p[i] * p[3] * (1.0 - cover)) / out_a
                p[3] = out_a

    def save(self, name):
        write_png(name, WIDTH, HEIGHT,
                  [(round(p[0]), round(p[1]), round(p[2]), round(p[3] * 255)) for p in self.pixels])

    # Shapes -------------------------------------------------------------------------------

    def rounded_rect(self, x, y, w, h, r, colour, opacity=1.0):
        cx, cy, hx, hy = x + w / 2, y + h / 2, w / 2, h / 2

        def d(px, py):
            qx, qy = abs(px - cx) - hx + r, abs(py - cy) - hy + r
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
        self.paint((x, y, x + w, y + h), d, colour, opacity)

    def circle(self, cx, cy, r, colour, opacity=1.0):
        self.paint((cx - r, cy - r, cx + r, cy + r), lambda px, py: math.hypot(px - cx, py - cy) - r, colour, opacity)

    def ring(self, cx, cy, r, width, colour, opacity=1.0):
        self.paint((cx - r - width, cy - r - width, cx + r + width, cy + r + width),
                   lambda px, py: abs(math.hypot(px - cx, py - cy) - r) - width / 2, colour, opacity)

    def line(self, points, width, colour, opacity=1.0):
        """A polyline with round ends and joins."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        half = width / 2

        def d(px, py):
            best = 1e9
            for (ax, ay), (bx, by) in zip(points, points[1:]):
                dx, dy = bx - ax, by - ay
                t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
                best = min(best, math.hypot(px - ax - t * dx, py - ay - t * dy))
            return best - half
        self.paint((min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half), d, colour, opacity)

    def polygon(self, points, colour, opacity=1.0):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        edges = list(zip(points, points[1:] + points[:1]))

        def d(px, py):
            best = 1e9
            inside = False
            for (ax, ay), (bx, by) in edges:
                dx, dy = bx - ax, by - ay
                t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
                best = min(best, math.hypot(px - ax - t * dx, py - ay - t * dy))
                if (ay > py) != (by > py) and px < ax + (py - ay) * dx / dy:
                    inside = not inside
            return -best if inside else best
        self.paint((min(xs), min(ys), max(xs), max(ys)), d, colour, opacity)

    def star(self, cx, cy, outer, colour, opacity=1.0):
        inner = outer * 0.45
        points = []
        for i in range(10):
            radius = outer if i % 2 == 0 else inner
            angle = -math.pi / 2 + i * math.pi / 5
            points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
        self.polygon(points, colour, opacity)

    # Pieces shared by the pictures --------------------------------------------------------

    def card(self):
        """The picture's card: a blue band over a light body, the band marked "new" by a burst."""
        self.rounded_rect(0, 0, WIDTH, HEIGHT, 18, CARD)
        self.rounded_rect(0, 0, WIDTH, 110, 18, BLUE)
        self.paint((0, 60, WIDTH, 110), lambda px, py: max(60 - py, py - 110), BLUE)
        self.star(70, 55, 26, GOLD)
        self.circle(70, 55, 7, WHITE)
        for i in range(3):
            self.rounded_rect(120 + i * 26, 47, 14, 14, 7, WHITE, 0.55 - i * 0.15)

    def expert_row(self, x, y, width, tone, opacity=1.0):
        """An expert's line in a list: portrait, name and opinion."""
        self.rounded_rect(x, y, width, 64, 10, WHITE, opacity)
        self.circle(x + 36, y + 32, 20, tone, opacity)
        self.circle(x + 36, y + 26, 7, WHITE, opacity)
        self.rounded_rect(x + 24, y + 36, 24, 9, 4, WHITE, opacity)
        self.rounded_rect(x + 70, y + 16, width * 0.35, 11, 5, DARK_GREY, opacity)
        self.rounded_rect(x + 70, y + 37, width * 0.62, 10, 5, GREY, opacity)

    def expert_tile(self, x, y, tone, starred):
        self.rounded_rect(x, y, 110, 118, 12, WHITE)
        self.circle(x + 55, y + 46, 28, tone)
        self.circle(x + 55, y + 38, 10, WHITE)
        self.rounded_rect(x + 38, y + 53, 34, 13, 6, WHITE)
        self.rounded_rect(x + 22, y + 88, 66, 10, 5, GREY)
        if starred:
            self.circle(x + 96, y + 14, 16, WHITE)
            self.star(x + 96, y + 14, 14, GOLD)


def rolling_experts():
    c = Canvas()
    c.card()
    # The list's frame.
    c.rounded_rect(150, 140, 420, 320, 16, PALE_BLUE)
    # The newest opinion comes in at the top, the others move down.
    c.rounded_rect(162, 150, 396, 76, 12, LIGHT_BLUE)
    c.expert_row(168, 156, 384, BLUE)
    c.circle(538, 168, 8, RED)
    for i, tone in enumerate([GREEN, LIGHT_BLUE, GOLD]):
        c.expert_row(168, 240 + i * 72, 384, tone, 1.0 - i * 0.22)
    # Arrows of the roll.
    for x in (610, 660):
        c.line([(x, 420), (x, 190)], 10, BLUE)
        c.polygon([(x - 22, 200), (x, 164), (x + 22, 200)], BLUE)
    return c


def experts_by_area():
    c = Canvas()
    c.card()
    # Area tabs: globes, the chosen one filled.
    for i in range(5):
        x = 60 + i * 96
        chosen = i == 1
        c.rounded_rect(x, 134, 84, 44, 22, BLUE if chosen else PALE_BLUE)
        tone = WHITE if chosen else BLUE
        c.ring(x + 42, 156, 13, 3, tone)
        c.line([(x + 29, 156), (x + 55, 156)], 3, tone)
        c.paint((x + 33, 142, x + 51, 170),
                lambda px, py, cx=x + 42: abs(math.hypot((px - cx) * 2.2, py - 156) - 13) - 1.5, tone)
    # A funnel: the list is filtered by the chosen area.
    c.polygon([(560, 134), (640, 134), (610, 166), (610, 186), (590, 178), (590, 166)], DARK_GREY)
    # The experts of the area, two of them subscribed.
    tones = [BLUE, GREEN, GOLD, LIGHT_BLUE, RED, GREEN]
    for i, tone in enumerate(tones):
        col, row = i % 3, i // 3
        c.expert_tile(60 + col * 120, 200 + row * 132, tone, starred=i in (0, 4))
    # One's own list: the starred experts gathered.
    c.rounded_rect(470, 200, 290, 250, 16, PALE_BLUE)
    c.star(500, 228, 16, GOLD)
    c.rounded_rect(526, 222, 120, 12, 6, DARK_GREY)
    c.expert_row(486, 256, 258, BLUE)
    c.expert_row(486, 330, 258, RED)
    c.line([(420, 254), (446, 254)], 8, GOLD)
    c.polygon([(442, 240), (464, 254), (442, 268)], GOLD)
    return c


def event_trigger():
    c = Canvas()
    c.card()
    # The figure's chart: bars of earlier releases and the mark it has to cross.
    c.rounded_rect(60, 140, 450, 310, 16, PALE_BLUE)
    for i, h in enumerate([70, 96, 84, 110, 92]):
        c.rounded_rect(90 + i * 58, 420 - h, 36, h, 6, GREY)
    for x in range(84, 490, 28):
        c.line([(x, 250), (x + 14, 250)], 4, RED)
    # The release: a pulse that jumps over the mark.
    c.line([(84, 330), (150, 330), (175, 300), (205, 362), (240, 330), (300, 330), (330, 196),
            (360, 362), (390, 300), (486, 300)], 8, BLUE)
    c.circle(330, 196, 14, GOLD)
    # The lightning of the trigger.
    c.polygon([(560, 150), (620, 150), (596, 228), (640, 228), (548, 360), (574, 260), (530, 260)], GOLD)
    # And the click that follows: a button pressed by the pointer.
    c.rounded_rect(570, 330, 170, 70, 16, GREEN)
    c.rounded_rect(600, 356, 110, 16, 8, WHITE, 0.8)
    for r, opacity in ((48, 0.35), (68, 0.2)):
        c.ring(700, 380, r, 5, GREEN, opacity)
    c.polygon([(690, 370), (690, 450), (708, 432), (722, 462), (734, 456), (720, 426), (746, 426)], WHITE)
    c.line([(690, 370), (690, 450), (708, 432), (722, 462), (734, 456), (720, 426), (746, 426), (690, 370)],
           4, (40, 40, 40))
    return c


def main():
    folder = os.path.join('images', 'update_intro_zh_cn')
    for number, draw in enumerate([rolling_experts, experts_by_area, event_trigger], start=1):
        draw().save(os.path.join(folder, 'win_updateintro_%d.png' % number))


if __name__ == '__main__':
    main()
