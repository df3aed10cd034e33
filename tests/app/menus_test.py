#!/usr/bin/env python3
"""From a fresh data folder, player input alone goes through the menus into a level; every menu screen has a way back."""
import pathlib
import tempfile
import unittest

from game import changes, click, play, press


# The same way in, by each kind of device: to the main menu's last button, "Saved games"; to the second card, which is
# empty, and its "New game"; its "Play"; then the second level's card and its "Play". Mouse points are in pixels from
# the bottom left.
KEYS = {"down": lambda frame: press("Down", frame), "right": lambda frame: press("Right", frame),
        "press": lambda frame: press("Enter", frame)}
GAMEPAD = {"down": lambda frame: press("Gamepad/Down", frame), "right": lambda frame: press("Gamepad/Right", frame),
           "press": lambda frame: press("Gamepad/South", frame)}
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


class Menus(unittest.TestCase):
    def test_input_alone_goes_from_the_main_menu_through_a_new_saved_game_into_the_course(self):
        for device, replay in [("keys", by(KEYS)), ("gamepad", by(GAMEPAD)), ("mouse", by_mouse())]:
            with self.subTest(device=device):
                self.assertEqual([entry for entry in replay if not {"key", "pointer"} & entry.keys()], [])
                with tempfile.TemporaryDirectory() as data:
                    frames = play(1000, "/Level:LevelScore.time", replay=replay, data=data)
                    saves = sorted(path.name for path in pathlib.Path(data).glob("save_*"))
                self.assertEqual(changes(frames, "scene"), ["MainMenu", "FileSelect", "LevelSelect", "Level1"])
                # The menu's shop keeps its wallet in the first slot, so the new game went into the second.
                self.assertEqual(saves, ["save_0.data", "save_1.data"])
                self.assertGreater(frames[-1]["/Level:LevelScore.time"], 0)

    def test_every_screen_goes_back_by_escape_or_the_gamepad(self):
        main, modes, shop = "/Main:WidgetGroup.opacity", "/ModeSelect/Modes:WidgetGroup.opacity", "/Shop:WidgetGroup.opacity"
        tap_screen = "/TapReward:WidgetGroup.opacity"
        # Modes, the shop and the tap reward, each opened from the main menu and left again. Back on the main menu,
        # the selection is on "Play" again.
        replay = (press("Down", 20) + press("Enter", 30) + press("Escape", 70)
                  + press("Down", 100) + press("Down", 105) + press("Enter", 120) + press("Gamepad/East", 160)
                  + press("Down", 190) + press("Down", 195) + press("Down", 200) + press("Enter", 210) + press("Escape", 250))
        frames = play(300, main, modes, shop, tap_screen, scene="MainMenu", replay=replay)
        for frame, shown in [(60, modes), (150, shop), (240, tap_screen), (299, main)]:
            with self.subTest(frame=frame):
                opacities = {address: frames[frame][address] for address in (main, modes, shop, tap_screen)}
                self.assertEqual({address for address, opacity in opacities.items() if opacity == 1}, {shown})

        # The saved games lead back to the main menu, and the levels to the saved games.
        for scene, back in [("FileSelect", "MainMenu"), ("LevelSelect", "FileSelect")]:
            with self.subTest(scene=scene):
                frames = play(200, "/Game:Transform.position", scene=scene, replay=press("Escape", 20))
                self.assertEqual(changes(frames, "scene"), [scene, back])

    def test_ten_thrown_coins_open_the_bonus_round_whose_clock_runs_and_whose_coin_pays(self):
        frame, replay = 20, []
        for control in ["Down"] * 4 + ["Enter"] * 10 + ["Up"] * 3:  # Ten throws, then up to "Modes".
            replay += press(control, frame)
            frame += 6
        replay += press("Enter", frame) + press("Right", frame + 40) + press("Enter", frame + 50)  # The bonus gate.
        replay += press("Enter", frame + 120) + press("Enter", frame + 130)                     # Its coin, twice.
        replay += press("Escape", frame + 200)                                                 # Leave.
        clock, money = "/ModeSelect:CountdownTimer.timeRemaining", "/TapReward:Point.money"
        bonus = "/ModeSelect/Modes/Bonus.active"
        frames = play(frame + 260, clock, money, bonus, scene="MainMenu", replay=replay)
        opened = frames[frame + 110]
        self.assertTrue(opened[bonus])
        self.assertTrue(28 < opened[clock] < 30)
        self.assertEqual(frames[frame + 190][money], 10)
        self.assertFalse(frames[-1][bonus])
        self.assertEqual(frames[-1][clock], frames[frame + 230][clock], "the clock stops on leaving")


if __name__ == "__main__":
    unittest.main()
