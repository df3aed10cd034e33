#!/usr/bin/env python3
"""What the game draws, read back from its screenshots."""
import json
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

GAME = sys.argv.pop(1)
# Drawn offscreen, without a display. A graphics driver keeps a few bytes to the end, which a sanitized build would
# report as leaks.
OFFSCREEN = {**{name: value for name, value in os.environ.items()
                if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")},
             "LSAN_OPTIONS": "detect_leaks=0"}


def read_png(path):
    """The rows of an 8-bit RGB or RGBA picture, top first, each a list of (r, g, b) tuples."""
    data = path.read_bytes()
    position, packed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, _, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            packed += body
    step = {2: 3, 6: 4}[colour]
    raw, stride, rows, above = zlib.decompress(packed), width * step, [], bytearray(width * step)
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = row[x - step] if x >= step else 0
            corner = above[x - step] if x >= step else 0
            guess = left + above[x] - corner
            nearest = min((abs(guess - left), 0, left), (abs(guess - above[x]), 1, above[x]),
                          (abs(guess - corner), 2, corner))[2]
            row[x] = (row[x] + (0, left, above[x], (left + above[x]) // 2, nearest)[kind]) & 255
        rows.append([tuple(row[x:x + 3]) for x in range(0, stride, step)])
        above = row
    return rows


def mean(rows):
    pixels = [pixel for row in rows for pixel in row]
    return tuple(sum(pixel[channel] for pixel in pixels) / len(pixels) for channel in range(3))


class Drawing(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def draw(self, scene, size="320x180"):
        path, picture = self.folder / "Scene.json", self.folder / "picture.png"
        path.write_text(json.dumps(scene))
        run = subprocess.run([GAME, "--scene", path, "--frames", "3", "--size", size, "--screenshot", picture,
                              "--data-dir", self.folder], env=OFFSCREEN, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        return read_png(picture)

    def test_below_the_seas_surface_the_camera_sees_water(self):
        # Looking down at the sand of the sea bed from halfway down.
        red, green, blue = mean(self.draw({"objects": [
            {"name": "Camera", "position": [0, -4, 0], "rotation": [30, 0, 0],
             "components": [{"type": "Camera", "main": True}, {"type": "Environment"}]},
            {"name": "Sea", "template": "boat/Sea", "scale": [100, 1, 100]}]}))
        self.assertGreater(blue, red + 60, (red, green, blue))

    def test_a_clouds_edge_stands_out_against_the_clouds_beyond_it(self):
        # From just behind the hero at the start of the sky, the far edge of the first cloud against a white one that
        # drifts below and beyond it: a line darker than both, straight ahead.
        sky = {"type": "Environment", "sunElevation": 40, "sunHeading": 120, "clouds": 0.8,
               "skyColor": [0.36, 0.42, 0.92, 1], "horizonColor": [0.98, 0.84, 0.9, 1],
               "groundColor": [0.7, 0.62, 0.95, 1]}  # Level2's
        rows = self.draw({"objects": [
            {"name": "Camera", "position": [0, 2.5, 3], "rotation": [20, 0, 0],
             "components": [{"type": "Camera", "main": True}, sky]},
            {"name": "Landing", "template": "terrain/Cloud", "position": [0, -2, 2], "scale": [12, 4, 14]},
            {"name": "Below", "template": "terrain/Puff", "position": [0, -5, 24], "scale": [40, 10, 24]}]},
            size="640x360")
        brightness = [sum(row[320]) / 3 for row in rows]
        lines = [y for y in range(8, len(rows) - 8)
                 if brightness[y] < 200 and min(brightness[y - 8], brightness[y + 8]) > 230]
        self.assertTrue(lines, [round(value) for value in brightness[::6]])


if __name__ == "__main__":
    unittest.main()
