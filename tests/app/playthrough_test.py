#!/usr/bin/env python3
"""One process plays from a new game to a finished level with keys alone, and a second one finds what it earned."""
import json
import pathlib
import tempfile
import unittest

import game
from game import changes, press

# A pit behind the hero; ahead of it two coins, the middle star and the finish.
LEVEL = {"objects": [
    {"template": "Game"},
    {"name": "Level", "template": "Level"},
    {"name": "Hero", "template": "Hero", "position": [0, 1.01, 0]},
    {"template": "terrain/Block", "position": [0, -0.5, 19], "scale": [8, 1, 40]},
    {"template": "props/KillZone", "position": [0, -3, 0]},
    {"template": "props/LevelCoin", "position": [0, 1, 2]},
    {"template": "props/LevelCoin", "position": [0, 1, 4]},
    {"template": "props/Star", "position": [0, 1, 7], "set": {".:Star.index": 1}},
    {"template": "props/Volume", "position": [0, 0, 12],
     "set": {".:Toggle.onActivate": [{"call": "/Level:LevelController.Finish"}]}}]}

CLOCK = "/Level:LevelScore.time"
PAUSED = "/Level:LevelPauser.paused"
HEALTH = "/Hero:Health.current"
LEVELS = "/Game:Game.levels"
CARD = "/Menu/View/Cards/Card"


class Playthrough(unittest.TestCase):
    def install(self, mode):
        """Copies the content, with our level in the place of the first and with slots stored in the given way."""
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content = game.content_with(self.folder, Level0=LEVEL)
        template = self.content / "templates/Game.json"
        template.rename(self.content / "templates/UsualGame.json")
        # A second level that finishing the first unlocks.
        levels = [{"name": "First", "scene": "Level0"}, {"name": "Second", "scene": "Level1", "locked": True}]
        template.write_text(json.dumps({"name": "Game", "template": "UsualGame",
                                        "set": {".:GameSaver.mode": mode, ".:Game.levels": levels}}))

    def play(self, frames, replay, *watches):
        return game.play(frames, *watches, scene="FileSelect", replay=replay, data=self.folder / "data",
                         content=self.content)

    def play_first_level(self):
        """Returns the time that it took."""
        replay = [*press("Enter", 10), *press("Enter", 20),  # A new game, and play it.
                  *press("Enter", 300),                      # The first level.
                  *press("Escape", 600), *press("Enter", 660),
                  *press("S", 700, frames=60),               # Into the pit.
                  *press("W", 1200, frames=240)]
        frames = self.play(1800, replay, CLOCK, PAUSED, HEALTH)

        self.assertEqual(changes(frames, "scene"), ["FileSelect", "LevelSelect", "Level0", "LevelSelect"])
        self.assertEqual(changes(frames, PAUSED), [False, True, False])
        self.assertEqual(len(changes([frame for frame in frames if frame[PAUSED]], CLOCK)), 1)
        self.assertEqual(changes(frames, HEALTH), [3, 0, 3])
        return changes(frames, CLOCK)[-1]

    def test_progress_outlives_the_process(self):
        for mode, file in [("Binary", "save_0.data"), ("JSON", "save_0.json"), ("PlayerPrefs", "preferences.json")]:
            with self.subTest(mode=mode):
                self.install(mode)
                time = self.play_first_level()
                self.assertEqual([slot.name for slot in (self.folder / "data").glob("save_*")] or ["preferences.json"], [file])

                counters = [f"{CARD}/Data/{name}/Value:Text.text" for name in ("Retries", "Stars", "Coins")]
                frames = self.play(300, press("Enter", 10), LEVELS, *counters)
                self.assertEqual([int(frames[5][counter]) for counter in counters], [2, 1, 2])
                self.assertTrue(frames[5][LEVELS][1]["locked"])

                first, second = frames[-1][LEVELS][:2]
                self.assertEqual((first["stars"], first["coins"], first["time"]), ([False, True, False], 2, time))
                self.assertFalse(second["locked"])


if __name__ == "__main__":
    unittest.main()
