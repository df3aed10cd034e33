#!/usr/bin/env python3
"""The boat bay played by keys in one process, in each control mode: aboard, out, round, back and ashore again."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

GAME = sys.argv.pop(1)

SPEED = "/Boat/Hull:BoatController.CurrentSpeed"
ABOARD = "/Boat/Buttons/Leave.active"
INSIDE = "/Boat/Hull/CockpitCamera.active"
HEIGHT = "/Boat/Hull:Transform.position"


def press(key, frame, frames=2):
    return [{"frame": frame, "key": key, "down": True}, {"frame": frame + frames, "key": key, "down": False}]


def changes(frames, key):
    values = [frame[key] for frame in frames if frame[key] is not None]
    return [value for before, value in zip([None, *values], values) if value != before]


class BoatBay(unittest.TestCase):
    def play(self, mode, camera_key):
        replay = [{"frame": 1, "set": "/Boat:BoatSystemManager.controllerType", "value": mode},
                  {"frame": 80, "action": "Movement", "value": [0, 1]}, {"frame": 110, "action": "Movement", "value": [0, 0]},
                  *press("B", 120),
                  *press("W", 140, frames=600), *press("A", 300, frames=120), *press(camera_key, 500),
                  *press("D", 760, frames=200), *press("B", 1100)]
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "replay.json"
            path.write_text(json.dumps(replay))
            command = [GAME, "--headless", "--scene", "BoatBay", "--frames", "1300", "--replay", path,
                       "--data-dir", folder, *[f"--watch={address}" for address in (SPEED, ABOARD, INSIDE, HEIGHT)]]
            run = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        return [json.loads(line) for line in run.stdout.splitlines()]

    def test_both_control_modes(self):
        for mode, camera_key in [("KeyboardMouse", "C"), ("Mobile", "Gamepad/North")]:
            with self.subTest(mode=mode):
                frames = self.play(mode, camera_key)
                self.assertEqual(changes(frames, ABOARD), [False, True, False])
                self.assertEqual(changes(frames, INSIDE), [False, True])
                self.assertGreater(max(frame[SPEED] for frame in frames), 70)
                self.assertEqual(frames[-1][SPEED], 0, "ashore, the boat rests where it was left")
                heights = [frame[HEIGHT][1] for frame in frames]
                self.assertTrue(all(1.1 < height < 1.3 for height in heights), (min(heights), max(heights)))


if __name__ == "__main__":
    unittest.main()
