#!/usr/bin/env python3
"""The archipelago played by input alone: its replay takes the three crowns on the way; from the end of the pier, where
that replay passes, the boat takes the hero to the hill and the music changes with it; and the gun boats
patrol out of reach of the moored boat. When the level's replay is made again, check AT_THE_PIER."""
import json
import pathlib
import tempfile
import unittest

from game import play, press

REPLAY = pathlib.Path("tests/app/replays/Level0.json")
MARKER = "/Guide/Marker:Transform.position"
BOAT = "/Boat/Hull:BoatController.Health"
GUNBOATS = ["/SouthGunboat:Transform.position", "/WestGunboat:Transform.position"]
HERO = "/Hero:Transform.position"
FOURTH_POINT = (-103.82, 11.58, 128.671)  # where the guide's marker stands on the hill, over its third terrace
SEA_MUSIC = "/Music/Sea:AudioSource.volume"
AT_THE_PIER = 3100  # the replay's hero stands at the end of the pier by then


def to_the_boat():
    """The level's replay as far as the end of the pier, and aboard the boat there."""
    walk = [entry for entry in json.loads(REPLAY.read_text()) if entry["frame"] < AT_THE_PIER]
    return [*walk, {"frame": AT_THE_PIER, "action": "Movement", "value": [0, 0]}, *press("B", 3130, frames=3)]


class Archipelago(unittest.TestCase):
    def test_the_replay_takes_every_crown_and_the_guide_leads_on(self):
        frames = max(entry["frame"] for entry in json.loads(REPLAY.read_text())) + 240
        with tempfile.TemporaryDirectory() as data:
            lines = play(frames, MARKER, scene="Level0", replay=REPLAY, data=data)
            preferences = json.loads((pathlib.Path(data) / "preferences.json").read_text())
        self.assertEqual(preferences["CrownSave"], 3)
        # The marker starts ahead of the hero; once touched, it waits at the north of the home island.
        marker = [line[MARKER] for line in lines if line["scene"] == "Level0"]
        self.assertEqual(marker[0], [-10, 4.5, 50])
        self.assertEqual([round(x, 2) for x in marker[-1]], [-9.96, 2.86, 102.54])

    def test_boarding_brings_in_the_sea_music_and_leaving_takes_it_away(self):
        lines = play(3700, SEA_MUSIC, scene="Level0", replay=[*to_the_boat(), *press("B", 3400, frames=3)])
        aboard = {line[SEA_MUSIC] for line in lines if 3300 < line["frame"] < 3400}
        self.assertEqual(aboard, {0.5}, "the sea's tune settles at half volume once faded in")
        self.assertEqual(lines[-1][SEA_MUSIC], 0, "and fades out again ashore")

    def test_the_boat_takes_the_hero_to_the_hill_whose_terraces_climb_to_the_guides_fourth_point(self):
        drive = [{"frame": 3160, "key": "W", "down": True}, {"frame": 3200, "key": "D", "down": True},
                 {"frame": 3215, "key": "D", "down": False}, {"frame": 3400, "key": "W", "down": False}]
        climb = [{"frame": 3560, "action": "Movement", "value": [0, 1]},
                 *[entry for frame in range(3770, 4131, 60) for entry in (
                     {"frame": frame, "action": "Jump", "value": 1}, {"frame": frame + 2, "action": "Jump", "value": 0})],
                 {"frame": 4325, "action": "Movement", "value": [0, 0]}]
        lines = play(4400, HERO, scene="Level0", replay=[*to_the_boat(), *drive, *press("B", 3520, frames=3), *climb])
        x, y, z = lines[-1][HERO]
        self.assertLess(((x - FOURTH_POINT[0]) ** 2 + (z - FOURTH_POINT[2]) ** 2) ** 0.5, 1.5)
        self.assertGreater(y, 10)

    def test_the_gun_boats_patrol_out_of_reach_of_the_pier(self):
        lines = play(3600, BOAT, *GUNBOATS, scene="Level0")
        self.assertEqual({line[BOAT] for line in lines}, {100})
        for boat in GUNBOATS:
            start, end = lines[0][boat], lines[-1][boat]
            self.assertGreater(sum((a - b) ** 2 for a, b in zip(start, end)) ** 0.5, 20, boat)


if __name__ == "__main__":
    unittest.main()
