#!/usr/bin/env python3
"""Every scene of the game plays for a minute, untouched, with nothing on standard error."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

GAME = sys.argv.pop(1)


class Scenes(unittest.TestCase):
    def test_each_scene_plays_a_minute_in_silence(self):
        for scene in sorted(path.stem for path in pathlib.Path("content/scenes").glob("*.json")):
            with self.subTest(scene=scene), tempfile.TemporaryDirectory() as data:
                run = subprocess.run([GAME, "--headless", "--scene", scene, "--frames", "3600", "--data-dir", data],
                                     capture_output=True, text=True)
                self.assertEqual((run.returncode, run.stderr), (0, ""))


if __name__ == "__main__":
    unittest.main()
