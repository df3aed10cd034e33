#!/usr/bin/env python3
"""A purchase in the shop, with the process killed at each write of it in turn: a new process then finds either
nothing spent, or the gorilla bought. The kill comes from strace, which sends it as the process enters the call that
puts the written file in place, so every moment between two writes is tried."""
import pathlib
import shutil
import subprocess
import tempfile
import unittest

import features_test
import game

RENAMES = "rename,renameat,renameat2"


class Purchase(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content = game.content_with(self.folder, Level0=features_test.LEVEL)
        self.earned = self.folder / "earned"
        frames, replay = features_test.level(20)
        game.play(frames + 30, scene="MainMenu", replay=replay, data=self.earned, content=self.content)
        self.assertEqual(self.stored(self.earned), ("500", False))

    def stored(self, data):
        """The wallet and whether the golden gorilla is bought, as a new process finds them."""
        watches = features_test.WATCHES["wallet"], features_test.WATCHES["bought"]
        last = game.play(30, *watches, scene="MainMenu", data=data, content=self.content)[-1]
        return tuple(last[address] for address in watches)

    def test_a_kill_at_any_write_never_takes_the_coins_alone(self):
        frames, replay = features_test.buy(20)
        replay_file = self.folder / "buy.json"
        replay_file.write_text(game.json.dumps(replay))
        outcomes = []
        for write in range(1, 20):
            data = self.folder / f"killed_at_{write}"
            shutil.copytree(self.earned, data)
            run = subprocess.run(["strace", "-f", "-qq", "-o", "/dev/null", "-e", f"trace={RENAMES}",
                                  "-e", f"inject={RENAMES}:signal=SIGKILL:when={write}",
                                  game.PROGRAM, "--headless", "--frames", str(frames + 30), "--data-dir", data,
                                  "--scene", "MainMenu", "--content", self.content, "--replay", replay_file],
                                 capture_output=True, text=True)
            outcomes.append(self.stored(data))
            with self.subTest(killed_at_write=write if run.returncode else None):
                self.assertIn(outcomes[-1][1] or outcomes[-1], (True, ("500", False)))
            if run.returncode == 0:
                break
        self.assertEqual(outcomes[-1], ("000", True), "the purchase runs to its end without a kill")
        self.assertGreaterEqual(len(outcomes), 3, "a purchase is more than one write")


if __name__ == "__main__":
    unittest.main()
