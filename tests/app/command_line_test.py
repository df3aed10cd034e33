#!/usr/bin/env python3
"""The command line, from outside: what it prints, and the status that it exits with."""
import json
import os
import pathlib
import random
import struct
import subprocess
import tempfile
import unittest

from game import PROGRAM

NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")}
# A graphics driver keeps a few bytes to the end, which a sanitized build would report as leaks.
DRAWING = {**NO_DISPLAY, "LSAN_OPTIONS": "detect_leaks=0"}
LAMP = {"objects": [{"name": "Lamp", "active": False}]}


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.scene = ["--scene", self.write("Room.json", LAMP)]

    def write(self, name, content):
        path = self.folder / name
        path.write_text(content if isinstance(content, str) else json.dumps(content))
        return path

    def play(self, *options, status=0, environment=NO_DISPLAY):
        command = [PROGRAM, "--data-dir", self.folder / "data", *options]
        run = subprocess.run(list(map(str, command)), env=environment, capture_output=True, text=True)
        self.assertEqual(run.returncode, status, run.stderr)
        return run

    def test_help_names_every_option(self):
        text = self.play("--help").stdout
        for option in "scene content data-dir headless frames fps seed replay watch screenshot outlines describe".split():
            self.assertIn(f"--{option} ", text)

    def test_describe_lists_settings_and_calls(self):
        described = json.loads(self.play("--describe").stdout)
        button = described["Button"]
        self.assertIs(button["fields"]["interactable"]["default"], True)
        # The mask -5: every layer but the ignore-raycast one, the camera's own included.
        self.assertEqual(described["EntityController"]["fields"]["collisionLayer"]["default"],
                         [layer for layer in range(32) if layer != 2])
        self.assertIn("Click", button["calls"])

    def test_watch_prints_a_line_after_each_frame_of_a_replay(self):
        replay = self.write("replay.json", [{"frame": 2, "set": "/Lamp.active", "value": True}])
        run = self.play(*self.scene, "--headless", "--frames", 2, "--fps", 16, "--replay", replay,
                        "--watch", "/Lamp.active", "--watch", "/Nobody:Transform.position")
        self.assertEqual([json.loads(line) for line in run.stdout.splitlines()], [
            {"frame": 1, "time": 1 / 16, "scene": "Room", "/Lamp.active": False, "/Nobody:Transform.position": None},
            {"frame": 2, "time": 2 / 16, "scene": "Room", "/Lamp.active": True, "/Nobody:Transform.position": None}])

    def test_bad_input_is_refused_before_the_first_frame_with_the_place_and_the_reason(self):
        misspelt = {"objects": [{"name": "Sign", "components": [{"type": "Text", "txet": "Hello"}]}]}
        unknown_action = [{"frame": 1, "action": "Jump", "value": 1}, {"frame": 2, "action": "Fly", "value": 1}]
        cases = [
            (["--fly"], ["--fly"]),
            (["--fps", 0], ["--fps", "above 0"]),
            (["--seed", "lucky"], ["--seed", "lucky"]),
            (["--watch", "Lamp"], ["--watch", "starts with /"]),
            (["--content", self.folder / "nowhere"], ["--content", "nowhere"]),
            (["--scene", "Nowhere"], ["scenes/Nowhere.json"]),
            (["--scene", "../settings"], ["inside the content folder"]),
            (["--scene", self.write("Torn.json", '{\n"objects": [')], ["Torn.json", "line 2"]),
            (["--scene", self.write("Misspelt.json", misspelt)], ["Misspelt.json", "/Sign:Text", "txet"]),
            ([*self.scene, "--replay", self.folder / "lost.json"], ["cannot read", "lost.json"]),
            ([*self.scene, "--replay", self.write("fly.json", unknown_action)], ["fly.json", "entry 2", "Fly"]),
        ]
        for options, phrases in cases:
            with self.subTest(options=options):
                run = self.play("--headless", "--frames", 1, "--watch", "/Lamp.active", *options, status=2)
                self.assertEqual(run.stdout, "")
                for phrase in phrases:
                    self.assertIn(phrase, run.stderr)

    def test_an_error_while_running_gives_status_1_and_the_frames_go_on(self):
        replay = self.write("replay.json", [{"frame": 1, "set": "/Nobody.active", "value": True}])
        run = self.play(*self.scene, "--headless", "--frames", 3, "--replay", replay, "--watch", "/Lamp.active", status=1)
        self.assertIn("/Nobody", run.stderr)
        self.assertEqual(len(run.stdout.splitlines()), 3)

    def test_the_same_seed_and_replay_play_the_same_game_twice(self):
        chooser = random.Random(5)
        moves = [{"frame": 60 + 20 * i, "action": chooser.choice(["Movement", "Look"]),
                  "value": [chooser.uniform(-1, 1), chooser.uniform(-1, 1)]} for i in range(60)]
        presses = [{"frame": 70 + 25 * i, "action": chooser.choice(["Jump", "Spin", "Dash", "Run", "Crouch"]),
                    "value": i % 2} for i in range(48)]
        replay = self.write("mash.json", sorted(moves + presses, key=lambda entry: entry["frame"]))
        traces = []
        for run in range(2):
            self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
            traces.append(self.play("--scene", "Practice", "--headless", "--frames", 1300, "--seed", 9, "--replay",
                                    replay, "--watch", "/Hero:Transform.position", "--watch", "/Patroller:Transform.position",
                                    "--watch", "/Level:LevelScore.coins").stdout)
        self.assertEqual(traces[0], traces[1])
        places = {json.dumps(json.loads(line)["/Hero:Transform.position"]) for line in traces[0].splitlines()}
        self.assertGreater(len(places), 500)

    def test_without_a_display_it_points_to_headless(self):
        self.assertIn("--headless", self.play(*self.scene, "--frames", 1, status=1, environment=DRAWING).stderr)

    def test_the_showcase_is_drawn_without_a_display(self):
        picture = self.folder / "picture.png"
        self.play("--scene", "tests/host/showcase.json", "--frames", 2, "--size", "400x180", "--screenshot", picture,
                  environment=DRAWING)
        self.assertEqual(struct.unpack(">II", picture.read_bytes()[16:24]), (400, 180))


if __name__ == "__main__":
    unittest.main()
