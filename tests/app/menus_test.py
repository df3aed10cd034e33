#!/usr/bin/env python3
"""From a fresh data folder, player input alone goes through the menus into a level; every menu screen has a way back."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

GAME = sys.argv.pop(1)


def tap(control, frame):
    return [{"frame": frame, "key": control, "down": True}, {"frame": frame + 2, "key": control, "down": False}]


def click(point, frame):
    return [{"frame": frame, "pointer": point, "button": 0, "down": True},
            {"frame": frame + 2, "pointer": point, "button": 0, "down": False}]


# The same way in, by each kind of device: to the main menu's last button, "Saved games"; to the second card, which is
# empty, and its "New game"; its "Play"; then the second level's card and its "Play". Mouse points are in pixels from
# the bottom left.
KEYS = {"down": lambda frame: tap("Down", frame), "right": lambda frame: tap("Right", frame),
        "press": lambda frame: tap("Enter", frame)}
GAMEPAD = {"down": lambda frame: tap("Gamepad/Down", frame), "right": lambda frame: tap("Gamepad/Right", frame),
           "press": lambda frame: tap("Gamepad/South", frame)}
SAVED_GAMES, NEW_GAME, PLAY_SLOT, PLAY_COURSE = [340, 130], [392, 252], [392, 252], [640, 186]


def by(device):
    """The replay into the course with keys or a gamepad."""
    frame, replay = 30, []
    for _ in range(5):
        replay += device["down"](frame)
        frame += 8
    replay += device["press"](frame)
    frame += 240
    for step in ("right", "press", "press"):
        replay += device[step](frame)
        frame += 20
    frame += 220
    for step in ("right", "press"):
        replay += device[step](frame)
        frame += 20
    return replay


def by_mouse():
    return click(SAVED_GAMES, 30) + click(NEW_GAME, 300) + click(PLAY_SLOT, 330) + click(PLAY_COURSE, 600)


def play(frames, replay, *watches, scene=None):
    with tempfile.TemporaryDirectory() as data:
        path = pathlib.Path(data) / "replay.json"
        path.write_text(json.dumps(replay))
        command = [GAME, "--headless", "--frames", str(frames), "--data-dir", pathlib.Path(data) / "game",
                   "--replay", path, *(["--scene", scene] if scene else []), *(f"--watch={w}" for w in watches)]
        run = subprocess.run(command, capture_output=True, text=True)
        saves = sorted(p.name for p in (pathlib.Path(data) / "game").glob("save_*"))
    return run, [json.loads(line) for line in run.stdout.splitlines()], saves


def changes(frames, key):
    values = [frame[key] for frame in frames]
    return [value for before, value in zip([None, *values], values) if value != before]


class Menus(unittest.TestCase):
    def test_input_alone_goes_from_the_main_menu_through_a_new_saved_game_into_the_course(self):
        for device, replay in [("keys", by(KEYS)), ("gamepad", by(GAMEPAD)), ("mouse", by_mouse())]:
            with self.subTest(device=device):
                self.assertEqual([entry for entry in replay if not {"key", "pointer"} & entry.keys()], [])
                run, frames, saves = play(1000, replay, "/Level:LevelScore.time")
                self.assertEqual((run.returncode, run.stderr), (0, ""))
                self.assertEqual(changes(frames, "scene"), ["MainMenu", "FileSelect", "LevelSelect", "Level1"])
                # The menu's shop keeps its wallet in the first slot, so the new game went into the second.
                self.assertEqual(saves, ["save_0.data", "save_1.data"])
                self.assertGreater(frames[-1]["/Level:LevelScore.time"], 0)

    def test_every_screen_goes_back_by_escape_or_the_gamepad(self):
        main, modes, shop = "/Main:WidgetGroup.opacity", "/ModeSelect/Modes:WidgetGroup.opacity", "/Shop:WidgetGroup.opacity"
        tap_screen = "/TapReward:WidgetGroup.opacity"
        # Modes, the shop and the tap reward, each opened from the main menu and left again. Back on the main menu,
        # the selection is on "Play" again.
        replay = (tap("Down", 20) + tap("Enter", 30) + tap("Escape", 70)
                  + tap("Down", 100) + tap("Down", 105) + tap("Enter", 120) + tap("Gamepad/East", 160)
                  + tap("Down", 190) + tap("Down", 195) + tap("Down", 200) + tap("Enter", 210) + tap("Escape", 250))
        run, frames, _ = play(300, replay, main, modes, shop, tap_screen, scene="MainMenu")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        for frame, shown in [(60, modes), (150, shop), (240, tap_screen), (299, main)]:
            with self.subTest(frame=frame):
                opacities = {address: frames[frame][address] for address in (main, modes, shop, tap_screen)}
                self.assertEqual({address for address, opacity in opacities.items() if opacity == 1}, {shown})

        # The saved games lead back to the main menu, and the levels to the saved games.
        for scene, back in [("FileSelect", "MainMenu"), ("LevelSelect", "FileSelect")]:
            with self.subTest(scene=scene):
                run, frames, _ = play(200, tap("Escape", 20), "/Game:Transform.position", scene=scene)
                self.assertEqual((run.returncode, run.stderr), (0, ""))
                self.assertEqual(changes(frames, "scene"), [scene, back])

    def test_ten_thrown_coins_open_the_bonus_round_whose_clock_runs_and_whose_coin_pays(self):
        frame, replay = 20, []
        for control in ["Down"] * 4 + ["Enter"] * 10 + ["Up"] * 3:  # Ten throws, then up to "Modes".
            replay += tap(control, frame)
            frame += 6
        replay += tap("Enter", frame) + tap("Right", frame + 40) + tap("Enter", frame + 50)  # The bonus gate.
        replay += tap("Enter", frame + 120) + tap("Enter", frame + 130)                     # Its coin, twice.
        replay += tap("Escape", frame + 200)                                                 # Leave.
        clock, money = "/ModeSelect:CountdownTimer.timeRemaining", "/TapReward:Point.money"
        bonus = "/ModeSelect/Modes/Bonus.active"
        run, frames, _ = play(frame + 260, replay, clock, money, bonus, scene="MainMenu")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        opened = frames[frame + 110]
        self.assertTrue(opened[bonus])
        self.assertTrue(28 < opened[clock] < 30)
        self.assertEqual(frames[frame + 190][money], 10)
        self.assertFalse(frames[-1][bonus])
        self.assertEqual(frames[-1][clock], frames[frame + 230][clock], "the clock stops on leaving")


if __name__ == "__main__":
    unittest.main()
