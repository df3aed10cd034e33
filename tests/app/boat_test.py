#!/usr/bin/env python3
"""The boat bay played by keys in one process, in each control mode: aboard, out, round, back and ashore again."""
import unittest

from game import changes, play, press

SPEED = "/Boat/Hull:BoatController.CurrentSpeed"
ABOARD = "/Boat/Buttons/Leave.active"
INSIDE = "/Boat/Hull/CockpitCamera.active"
HEIGHT = "/Boat/Hull:Transform.position"


class BoatBay(unittest.TestCase):
    def sail(self, mode, camera_key):
        replay = [{"frame": 1, "set": "/Boat:BoatSystemManager.controllerType", "value": mode},
                  {"frame": 80, "action": "Movement", "value": [0, 1]}, {"frame": 110, "action": "Movement", "value": [0, 0]},
                  *press("B", 120),
                  *press("W", 140, frames=600), *press("A", 300, frames=120), *press(camera_key, 500),
                  *press("D", 760, frames=200), *press("B", 1100)]
        return play(1300, SPEED, ABOARD, INSIDE, HEIGHT, scene="BoatBay", replay=replay)

    def test_both_control_modes(self):
        for mode, camera_key in [("KeyboardMouse", "C"), ("Mobile", "Gamepad/North")]:
            with self.subTest(mode=mode):
                frames = self.sail(mode, camera_key)
                self.assertEqual(changes(frames, ABOARD), [False, True, False])
                self.assertEqual(changes(frames, INSIDE), [False, True])
                self.assertGreater(max(frame[SPEED] for frame in frames), 70)
                self.assertEqual(frames[-1][SPEED], 0, "ashore, the boat rests where it was left")
                heights = [frame[HEIGHT][1] for frame in frames]
                self.assertTrue(all(1.1 < height < 1.3 for height in heights), (min(heights), max(heights)))


if __name__ == "__main__":
    unittest.main()
