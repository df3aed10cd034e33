#!/usr/bin/env python3
"""Every scene of the game plays for a minute, untouched, with nothing on standard error, and together the scenes and
templates use every component of the game's own."""
import json
import pathlib
import re
import subprocess
import unittest

from game import PROGRAM, play


class Scenes(unittest.TestCase):
    def test_each_scene_plays_a_minute_in_silence(self):
        for scene in sorted(path.stem for path in pathlib.Path("content/scenes").glob("*.json")):
            with self.subTest(scene=scene):
                play(3600, scene=scene)

    def test_the_content_uses_every_component_of_the_games_own(self):
        described = json.loads(subprocess.run([PROGRAM, "--describe"], capture_output=True, text=True, check=True).stdout)
        # Components take "enabled"; assets do not. The engine's own are left out: the game need not use them all.
        components = {name for name, type in described.items() if "enabled" in type["fields"]}
        registered = {name for path in pathlib.Path("src/gameplay").rglob("*.cpp")
                      for name in re.findall(r"REGISTER_TYPE\((\w+)\)", path.read_text())}
        content = "".join(path.read_text() for path in pathlib.Path("content").rglob("*.json"))
        used = set(re.findall(r'"type"\s*:\s*"(\w+)"', content))
        self.assertGreater(len(components & registered), 100)
        self.assertEqual(sorted(components & registered - used), [])

        # The enemies' states too; the hero's are shown by the levels' replays.
        states = {name for path in pathlib.Path("src/gameplay/enemy").rglob("*.cpp")
                  for name in re.findall(r"REGISTER_STATE\((\w+)\)", path.read_text())}
        self.assertEqual(sorted(states - set(re.findall(r"VORDANE\.Trellwick\.(\w+)", content))), [])


if __name__ == "__main__":
    unittest.main()
