#!/usr/bin/env python3
"""Plays in a real window on a virtual X display, with real key presses and clicks.

Every step waits for the game's own report instead of for time, so a slow machine only makes it take longer.
"""
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

GAME = sys.argv.pop(1)
PATIENCE = 300  # Seconds. Only a failing test waits this long.
WIDTH, HEIGHT = 480, 270


class RealWindow(unittest.TestCase):
    window_manager = None
    full_screen_width = WIDTH  # Without a window manager nothing grants full screen, and the window keeps its size.

    def setUp(self):
        # -noreset: the server would otherwise restart whenever its last client leaves. -r: no key repeat.
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset", "-r")
        display = server.stdout.readline().strip()
        self.assertTrue(display, "Xvfb did not start")
        # The graphics driver and D-Bus keep a few bytes to the end, which a sanitized build would report as leaks.
        self.environment = {**os.environ, "DISPLAY": f":{display}", "SDL_VIDEODRIVER": "x11",
                            "LSAN_OPTIONS": "detect_leaks=0"}
        if self.window_manager:
            self.start(self.window_manager, env=self.environment)
            self.xdotool("sleep", 1)

        self.game = self.start(GAME, "--scene", "tests/host/real_window.json", "--size", f"{WIDTH}x{HEIGHT}",
                               "--data-dir", self.enterContext(tempfile.TemporaryDirectory()),
                               "--watch", "/KeyHeld.active", "--watch", "/Clicked.active", env=self.environment)
        self.wait_for("frame", 2)
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Trellwick$")
        self.xdotool("windowfocus", "--sync", self.window)

    def start(self, *command, env=None):
        process = self.enterContext(subprocess.Popen(command, env=env, stdout=subprocess.PIPE, text=True))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.check_output(command, env=self.environment, text=True, timeout=PATIENCE).strip()

    def wait_frames(self, count):
        for _ in range(count):
            self.assertTrue(self.game.stdout.readline(), "the game ended")

    def wait_for(self, key, value):
        deadline = time.monotonic() + PATIENCE
        for line in self.game.stdout:
            if json.loads(line)[key] == value:
                return
            self.assertLess(time.monotonic(), deadline, f"{key} never became {value}")
        self.fail(f"the game ended with status {self.game.wait()} before {key} became {value}")

    def click_top_right_corner(self, width):
        self.xdotool("mousemove", "--window", self.window, width - 30, 10, "click", 1)

    def click_bottom_left_corner(self, height):
        self.xdotool("mousemove", "--window", self.window, 30, height - 10, "click", 1)

    def test_a_key_reaches_an_action_and_a_click_a_button(self):
        self.xdotool("keydown", "j")
        self.wait_for("/KeyHeld.active", True)
        self.xdotool("keyup", "j")
        self.wait_for("/KeyHeld.active", False)

        self.click_top_right_corner(WIDTH)
        self.wait_for("/Clicked.active", True)

        self.game.terminate()  # Reaches the game as a request to close its window.
        self.game.communicate(timeout=PATIENCE)
        self.assertEqual(self.game.returncode, 0)

    def test_widgets_follow_a_resize_and_no_key_sticks(self):
        self.xdotool("keydown", "j")
        self.wait_for("/KeyHeld.active", True)
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", "--sync", self.window, 800, 360, "keyup", "j")
        self.wait_for("/KeyHeld.active", False)

        self.click_top_right_corner(800)
        self.wait_for("/Clicked.active", True)

    def test_full_screen_and_back_keep_the_picture_and_the_pointer_on_the_window(self):
        for width, height in ((self.full_screen_width, self.full_screen_width * 3 // 4 if self.window_manager else HEIGHT),
                              (WIDTH, HEIGHT)):
            self.xdotool("key", "F11")
            self.wait_frames(20)
            self.assertEqual(self.xdotool("getwindowgeometry", self.window).split()[-1], f"{width}x{height}")
            self.click_top_right_corner(width)
            self.wait_for("/Clicked.active", True)
            self.click_bottom_left_corner(height)
            self.wait_for("/Clicked.active", False)

    def test_losing_the_focus_lets_go_of_a_key_that_is_still_down(self):
        self.xdotool("mousemove", 1020, 760, "keydown", "j")
        self.wait_for("/KeyHeld.active", True)
        desktop = self.xdotool("search", "--maxdepth", 0, "--name", "")
        self.xdotool("windowfocus", desktop)
        self.wait_for("/KeyHeld.active", False)


class UnderAWindowManager(RealWindow):
    window_manager = "openbox"
    full_screen_width = 1024


if __name__ == "__main__":
    unittest.main()
