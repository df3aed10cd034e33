#!/usr/bin/env python3
"""One process earns and spends in the main menu and a level, in several orders; a second finds all of it kept."""
import json
import pathlib
import shutil
import tempfile
import unittest

import game

# Five coins of 100 each, the three crowns in a row and the finish, straight ahead of the hero; back to the menu after.
LEVEL = {"objects": [
    {"template": "Game"},
    {"name": "Level", "template": "Level", "set": {".:LevelFinisher.nextScene": "MainMenu"}},
    {"name": "Hero", "template": "Hero", "position": [0, 1.01, 0]},
    {"template": "terrain/Block", "position": [0, -0.5, 15], "scale": [8, 1, 40]},
    *[{"template": "props/Coin", "position": [0, 1, z],
       "set": {".:Collectable.onCollect": [{"call": "/Level:LevelController.AddCoins", "with": 100}]}}
      for z in (2, 3, 4, 5, 6)],
    {"template": "props/Crowns", "set": {"1:Transform.position": [0, 1, 9], "2:Transform.position": [0, 1, 12],
                                         "3:Transform.position": [0, 1, 15]}},
    {"template": "props/Volume", "position": [0, 0, 19],
     "set": {".:Toggle.onActivate": [{"call": "/Level:LevelController.Finish"}]}}]}

# Screen points of the menu's buttons, in pixels from the bottom left.
PLAY, THROW = [340, 510], [340, 206]
SHOP, TAP = [340, 358], [340, 282]
GOLDEN, CHOOSE, BACK = [640, 245], [640, 157], [1080, 66]
COIN = [640, 360]

GOLDEN_MODEL = "/Hero/Skin/Lean/GoldenGorilla"
WATCHES = {"wallet": "/Shop/Wallet/Value:Text.text", "choice": "/Shop:SelectCharacter.Tiv",
           "bought": "/Shop:SelectCharacter.boughtVruk2", "money": "/TapReward:Point.money",
           "crowns": "/ModeSelect:UnlockCrown.Crown", "levelsLocked": "/ModeSelect/Modes/Gates/Levels/Lock.active",
           "golden": f"{GOLDEN_MODEL}.active", "plain": "/Hero/Skin/Lean/Gorilla.active",
           "pose": f"{GOLDEN_MODEL}:Animator.state", "driven": "/Hero:PlayerAnimator.animator"}


def click(point, frame):
    return game.click(point, frame, frames=1)


def screen(button, frame):
    """Opens a screen of the main menu, presses the button in it and comes back."""
    return frame + 90, click(button[0], frame) + click(button[1], frame + 30) + click(BACK, frame + 60)


def level(frame):
    return frame + 720, click(PLAY, frame) + [{"frame": frame + 240, "key": "W", "down": True},
                                              {"frame": frame + 480, "key": "W", "down": False}]


def throws(frame):
    return frame + 40, [entry for i in range(3) for entry in click(THROW, frame + 10 * i)]


def buy(frame):
    return frame + 120, click(SHOP, frame) + click(GOLDEN, frame + 30) + click(CHOOSE, frame + 60) + click(BACK, frame + 90)


def taps(frame):
    return frame + 90, click(TAP, frame) + click(COIN, frame + 30) + click(COIN, frame + 40) + click(BACK, frame + 70)


STEPS = {"level": level, "throws": throws, "buy": buy, "taps": taps}


class Features(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content = game.content_with(self.folder, Level0=LEVEL)

    def play(self, frames, replay, *watches):
        return game.play(frames, *watches, scene="MainMenu", replay=replay, data=self.folder / "data",
                         content=self.content)

    def test_what_is_earned_and_bought_outlives_the_process_in_any_order(self):
        # The gorilla costs 500, which only the level pays, so the purchase comes after it.
        for order in (["level", "throws", "buy", "taps"], ["throws", "taps", "level", "buy"],
                      ["level", "buy", "throws", "taps"]):
            with self.subTest(order=order):
                shutil.rmtree(self.folder / "data", ignore_errors=True)
                frame, replay = 20, []
                for step in order:
                    frame, entries = STEPS[step](frame)
                    replay += entries
                frames = self.play(frame + 30, replay, WATCHES["choice"])
                self.assertEqual(frames[-1]["scene"], "MainMenu")

                # A new process: the menu, then the first level, walking a little.
                frames = self.play(400, click(PLAY, 30) + [{"frame": 300, "key": "W", "down": True}],
                                   *WATCHES.values())
                menu = {name: frames[20][address] for name, address in WATCHES.items()}
                self.assertEqual({name: menu[name] for name in ("wallet", "choice", "bought", "money", "crowns")},
                                 {"wallet": "030", "choice": 1, "bought": True, "money": 10, "crowns": 3})
                self.assertFalse(menu["levelsLocked"])

                end = {name: frames[-1][address] for name, address in WATCHES.items()}
                self.assertEqual((end["golden"], end["plain"]), (True, False))
                self.assertEqual(end["driven"], GOLDEN_MODEL)
                poses = {frame[WATCHES["pose"]] for frame in frames}
                self.assertTrue(poses & {"Walk", "Gallop"}, poses)

                preferences = json.loads((self.folder / "data/preferences.json").read_text())
                self.assertEqual({key: preferences[key] for key in ("player_money", "Vruk", "BoughtVruk2", "CrownSave")},
                                 {"player_money": 10, "Vruk": 1, "BoughtVruk2": 1, "CrownSave": 3})


if __name__ == "__main__":
    unittest.main()
