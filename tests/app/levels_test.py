#!/usr/bin/env python3
"""Each level's replay of player input finishes it from its start with every star, and all show every state.

The replays are made by tools/make_replays.py from the routes in tools/routes/: when a level changes, run it again."""
import json
import math
import pathlib
import re
import unittest

from game import play

REPLAYS = pathlib.Path("tests/app/replays")
SCENES = pathlib.Path("content/scenes")
PLAYER_INPUT = {"action", "key", "axis", "pointer"}
# The hero's states, numbered as its state machine lists them.
STATES = re.findall(r"VORDANE\.Trellwick\.(\w+)PlayerState", pathlib.Path("content/templates/Hero.json").read_text())
STATE = "/Hero:PlayerStateManager.index"
LEVELS = "/Game:Game.levels"


class Levels(unittest.TestCase):
    def test_each_replay_finishes_its_level_with_every_star_and_together_they_show_every_state(self):
        replays = sorted(REPLAYS.glob("*.json"))
        self.assertTrue(replays)
        shown = set()
        for replay in replays:
            with self.subTest(level=replay.stem):
                entries = json.loads(replay.read_text())
                self.assertEqual([entry for entry in entries if not PLAYER_INPUT & entry.keys()], [])

                # Time for the finish to load the next scene after the last input.
                frames = max(entry["frame"] for entry in entries) + 240
                lines = play(frames, LEVELS, STATE, scene=replay.stem, replay=replay)
                scenes = [line["scene"] for line in lines]
                self.assertEqual(scenes[0], replay.stem)
                self.assertEqual(scenes[-1], "LevelSelect")
                record = next(level for level in lines[-1][LEVELS] if level["scene"] == replay.stem)
                self.assertEqual(record["stars"], [True, True, True])
                self.assertGreater(record["coins"], 0)
                shown |= {STATES[line[STATE]] for line in lines if line[STATE] is not None}
        self.assertEqual(len(STATES), 20)
        self.assertEqual(sorted(set(STATES) - shown), [])

    def test_each_sign_has_a_text_to_type(self):
        # The sign's typewriter replaces whatever the sign showed, so a sign that set only its own text would go blank.
        for scene in sorted(SCENES.glob("*.json")):
            with self.subTest(scene=scene.stem):
                text = scene.read_text()
                self.assertEqual(text.count('"props/Sign"'), text.count('"Bubble/Text:TypewriterEffect.fullText"'))

    def test_the_practice_islands_signs_teach_each_combined_move_where_it_can_be_tried(self):
        lines = [line for line in (SCENES / "Practice.json").read_text().splitlines() if not line.strip().startswith("//")]
        objects = {item.get("name"): item for item in json.loads("\n".join(lines))["objects"]}
        signs = [(item["set"]["Bubble/Text:TypewriterEffect.fullText"], item["position"])
                 for item in objects.values() if item.get("template") == "props/Sign"]
        places = {"backflip": objects["Hero"]["position"], "pole": objects["Pole"]["position"],
                  "ledge": objects["Ledge"]["position"], "wall": objects["RightWall"]["position"],
                  "rail": objects["Rail"]["set"][".:SplineContainer.points"][0]}
        for move, place in places.items():
            with self.subTest(move=move):
                near = [text for text, where in signs if move in text.lower() and math.dist(where, place) < 9]
                self.assertTrue(near, f"no sign about the {move} within 9 m of {place}")


if __name__ == "__main__":
    unittest.main()
