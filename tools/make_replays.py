#!/usr/bin/env python3
"""Makes the replays that play the default game's levels, from routes written as a list of legs.

    tools/make_replays.py [LEVEL ...]      (default: every route in tools/routes/)

A route (tools/routes/LEVEL.json) says where the hero goes and what it presses; this script turns it into player input
alone by playing the level headless, again and again: it extends the input a few frames at a time, reads the hero back
by --watch, and steers the stick towards the next point as a player would. The game is deterministic, so the replay
plays the same way on every run. It is written to tests/app/replays/LEVEL.json.

Legs, each a list [kind, ...]:
    ["go", [x, y, z], {options}]  steer to a point; options: "run" (hold Run), "jump" (hold Jump on the way), "glide"
                                  (hold Glide on the way), "within" (how near counts as there: 0.6), "3d" (near in
                                  space, not in the plane of the hero's up: round a little world), "frames" (the most),
                                  "until" (a condition that ends it sooner)
    ["hold", ACTION] / ["release", ACTION] / ["tap", ACTION]    a button: held until released, or pressed for 2 frames
    ["taps", ACTION, {condition}] press a button three times a second until the condition holds
    ["stick", [x, y]]             hold the stick at a value, as seen from the camera (hanging, forward climbs)
    ["wait", FRAMES]              keep the input as it is
    ["until", {condition}, FRAMES] keep the input until the condition holds
    ["walljumps", {condition}]    jump off every wall the hero slides down, steering along the leap, until the condition
    ["deaths", true or false]     whether the hero may lose its last hit point (else that fails the leg)
Conditions, all of whose parts must hold: "state" (a name), "grounded", "above" and "below" (heights), "star" (an
index), "near" [[x, y, z], d], "watched" {NAME: [[x, y, z], d]} (a position that the route watches, by a name that its
"watches" gives an address: {NAME: ADDRESS}); or alone, "scene" (a scene name) or "any" [{condition}, ...].
Each leg fails loudly when it cannot be done within its frames, naming the leg and where the hero was.
"""
import hashlib
import json
import math
import pathlib
import re
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ROOT / "build/release/trellwick"
ROUTES = ROOT / "tools/routes"
REPLAYS = ROOT / "tests/app/replays"
CACHE = ROOT / "build/replay-cache"

# The hero's states, numbered as its state machine lists them.
STATES = re.findall(r"VORDANE\.Trellwick\.(\w+)PlayerState", (ROOT / "content/templates/Hero.json").read_text())
WATCHES = {"position": "/Hero:Transform.position", "up": "/Hero:Transform.up", "velocity": "/Hero:Player.velocity",
           "state": "/Hero:PlayerStateManager.index", "grounded": "/Hero:Player.isGrounded",
           "health": "/Hero:Health.current", "stars": "/Level:LevelScore.stars",
           "forward": "/HeroCamera/Camera:Transform.forward", "cameraUp": "/HeroCamera/Camera:Transform.up"}
STEER_FRAMES = 6  # how often the stick is set again while steering: 0.1 s


def sub(a, b):
    return [x - y for x, y in zip(a, b)]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def scaled(a, s):
    return [x * s for x in a]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def flat(v, up):
    """v without its part along up."""
    return sub(v, scaled(up, dot(v, up)))


def turned(v, start, end):
    """v turned by the shortest arc that takes the unit direction start to end."""
    axis, cosine = cross(start, end), dot(start, end)
    if cosine < -0.99999:  # Opposite: any half turn will do.
        axis = unit(cross(start, [1, 0, 0])) or unit(cross(start, [0, 1, 0]))
        return sub(scaled(axis, 2 * dot(axis, v)), v)
    # Rodrigues' formula with the unnormalised axis, whose length is the sine.
    return [a + b + c for a, b, c in zip(scaled(v, cosine), cross(axis, v), scaled(axis, dot(axis, v) / (1 + cosine)))]


def unit(v):
    length = math.sqrt(dot(v, v))
    return scaled(v, 1 / length) if length > 1e-6 else [0.0] * len(v)


class Failure(Exception):
    pass


class Player:
    """Input laid down frame by frame, and the game run to see what it did."""

    def __init__(self, scene, watches):
        self.scene = scene
        self.watches = {**WATCHES, **watches}
        self.entries = []
        self.frame = 1  # the next frame whose input is decided
        self.held = {}
        self.deaths = False  # whether the hero may die

    def run(self, frames):
        """The hero after each of the first `frames` frames."""
        if frames < 1:
            return []
        path = CACHE / f"{self.scene}-input.json"
        path.write_text(json.dumps(self.entries))
        shutil.rmtree(CACHE / "data", ignore_errors=True)  # Each run starts with no saves, as the test does.
        command = [GAME, "--headless", "--scene", self.scene, "--frames", str(frames), "--replay", path,
                   "--data-dir", CACHE / "data"] + [f"--watch={address}" for address in self.watches.values()]
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0 or done.stderr:
            raise Failure(f"the game said (status {done.returncode}):\n{done.stderr}")
        heroes = [self.named(json.loads(line)) for line in done.stdout.splitlines()]
        for hero in heroes[self.frame - 1:]:
            if not self.deaths and (hero["state"] == "Die" or hero["health"] == 0):
                raise Failure(f"the hero died at frame {hero['frame']}, at {hero['position']}")
        return heroes

    def named(self, line):
        hero = {key: line.get(address) for key, address in self.watches.items()}
        hero["frame"], hero["scene"] = line["frame"], line["scene"]
        hero["state"] = STATES[hero["state"]] if hero["state"] is not None else None
        return hero

    def now(self):
        """The hero as the next frame's input finds it."""
        frames = self.run(self.frame - 1)
        return frames[-1] if frames else None

    def set(self, control, value):
        if self.held.get(control) != value:
            self.entries.append({"frame": self.frame, "action": control, "value": value})
            self.held[control] = value

    def advance_until(self, condition, most):
        """Keeps the input until the first frame after which the condition holds, or fails after `most` frames."""
        start = self.frame
        step = 30
        while self.frame - start < most:
            frames = self.run(min(self.frame - 1 + step, start - 1 + most))
            for hero in frames[self.frame - 1:]:
                if condition(hero):
                    self.frame = hero["frame"] + 1
                    return hero
            self.frame = frames[-1]["frame"] + 1
        raise Failure(f"not within {most} frames; the hero ended at {frames[-1]}")

    def steer(self, hero, target):
        """Sets the stick towards target, judged in the plane of the hero's up, and returns the distance left."""
        # As the hero's input does: the camera's forward brought onto the hero's up.
        up = unit(hero["up"])
        way = flat(sub(target, hero["position"]), up)
        forward = unit(flat(turned(hero["forward"], unit(hero["cameraUp"]), up), up))
        right = cross(up, forward)
        self.set("Movement", [round(x, 4) for x in unit([dot(way, right), dot(way, forward)])])
        return math.sqrt(dot(way, way))

    def tap_until(self, button, done, most):
        """Presses a button three times a second until done."""
        start = self.frame
        while self.frame - start < most:
            self.set(button, 1)
            self.frame += 2
            self.set(button, 0)
            try:
                return self.advance_until(done, 18)
            except Failure:
                pass
        raise Failure(f"still pressing {button} after {most} frames; the hero ended at {self.now()}")

    def wall_jumps(self, done, most):
        """From wall to wall: jumps off each wall that the hero slides down, and steers along the leap, until done."""
        start = self.frame
        while self.frame - start < most:
            hero = self.advance_until(lambda hero: done(hero) or hero["state"] == "WallDrag", most)
            if done(hero):
                return
            self.set("Jump", 1)
            self.frame += 2
            self.set("Jump", 0)
            hero = self.advance_until(lambda hero: hero["state"] != "WallDrag", 30)
            self.steer(hero, [p + v for p, v in zip(hero["position"], hero["velocity"])])
        raise Failure(f"still climbing after {most} frames")

    def go(self, target, options):
        within = options.get("within", 0.6)
        done = condition(options["until"]) if "until" in options else lambda hero: False
        for button, option in [("Run", "run"), ("Jump", "jump"), ("Glide", "glide")]:
            if option in options:
                self.set(button, 1 if options[option] else 0)

        def left(hero):
            """How far the hero still is from target: in the plane of its up, or straight ("3d") round a world."""
            if options.get("3d"):
                return math.dist(hero["position"], target)
            up = unit(hero["up"])
            return math.dist(flat(hero["position"], up), flat(target, up))

        start = self.frame
        while self.frame - start < options.get("frames", 900):
            hero = self.now()
            if hero["position"] is None or left(hero) < within or done(hero):
                return
            self.steer(hero, target)
            frames = self.run(self.frame - 1 + STEER_FRAMES)
            for hero in frames[self.frame - 1:]:
                if hero["position"] is None or left(hero) < within or done(hero):  # There, or the level is over.
                    self.frame = hero["frame"] + 1
                    return
            self.frame += STEER_FRAMES
        raise Failure(f"did not reach {target}; the hero ended at {self.now()}")


def condition(wanted):
    tests = []
    if "state" in wanted:
        tests.append(lambda hero: hero["state"] == wanted["state"])
    if "grounded" in wanted:
        tests.append(lambda hero: bool(hero["grounded"]) == wanted["grounded"])
    if "above" in wanted:
        tests.append(lambda hero: hero["position"][1] > wanted["above"])
    if "below" in wanted:
        tests.append(lambda hero: hero["position"][1] < wanted["below"])
    if "star" in wanted:
        tests.append(lambda hero: hero["stars"] is not None and hero["stars"][wanted["star"]])
    if "near" in wanted:
        tests.append(lambda hero: math.dist(hero["position"], wanted["near"][0]) < wanted["near"][1])
    for name, (point, distance) in wanted.get("watched", {}).items():
        tests.append(lambda hero, name=name, point=point, distance=distance: math.dist(hero[name], point) < distance)
    if "scene" in wanted:
        return lambda hero: hero["scene"] == wanted["scene"]
    if "any" in wanted:
        alternatives = [condition(each) for each in wanted["any"]]
        return lambda hero: any(alternative(hero) for alternative in alternatives)
    return lambda hero: hero["position"] is not None and all(test(hero) for test in tests)


def play(player, leg):
    kind, *args = leg
    if kind == "go":
        player.go(args[0], args[1] if len(args) > 1 else {})
    elif kind == "hold":
        player.set(args[0], 1)
    elif kind == "release":
        player.set(args[0], 0)
    elif kind == "tap":
        player.set(args[0], 1)
        player.frame += 2
        player.set(args[0], 0)
    elif kind == "stick":
        player.set("Movement", args[0])
    elif kind == "deaths":
        player.deaths = args[0]
    elif kind == "wait":
        player.frame += args[0]
    elif kind == "taps":
        player.tap_until(args[0], condition(args[1]), args[2] if len(args) > 2 else 300)
    elif kind == "walljumps":
        player.wall_jumps(condition(args[0]), args[1] if len(args) > 1 else 900)
    elif kind == "until":
        player.advance_until(condition(args[0]), args[1] if len(args) > 1 else 600)
    else:
        raise Failure(f"no such leg: {kind}")


def content_hash():
    digest = hashlib.sha256()
    for path in sorted((ROOT / "content").rglob("*.json")):
        digest.update(path.read_bytes())
    digest.update(GAME.read_bytes())
    digest.update(pathlib.Path(__file__).read_bytes())
    return digest


def write(path, entries):
    lines = ",\n".join("  " + json.dumps(entry) for entry in entries)
    path.write_text(f"[\n{lines}\n]\n")


def make(level):
    """Plays a level's route, keeping what was planned after each leg so that a changed leg replans from there."""
    route = json.loads((ROUTES / f"{level}.json").read_text())
    player = Player(level, route.get("watches", {}))
    digest = content_hash()
    for number, leg in enumerate(route["legs"]):
        digest.update(json.dumps(leg).encode())
        saved = CACHE / f"{level}-{digest.hexdigest()[:20]}.json"
        if saved.exists():
            player.entries, player.frame, player.held, player.deaths = json.loads(saved.read_text())
            continue
        try:
            play(player, leg)
        except Failure as failure:
            write(CACHE / f"{level}-failed.json", player.entries)
            raise Failure(f"{level}, leg {number} {json.dumps(leg)}: {failure}\n"
                          f"The input so far is in {CACHE / f'{level}-failed.json'}.") from None
        saved.write_text(json.dumps([player.entries, player.frame, player.held, player.deaths]))
        print(f"{level}: leg {number} done at frame {player.frame}", file=sys.stderr)
    REPLAYS.mkdir(parents=True, exist_ok=True)
    write(REPLAYS / f"{level}.json", player.entries)
    print(f"{level}: {len(player.entries)} entries over {player.frame} frames", file=sys.stderr)


def main():
    CACHE.mkdir(parents=True, exist_ok=True)
    levels = sys.argv[1:] or sorted(path.stem for path in ROUTES.glob("*.json"))
    try:
        for level in levels:
            make(level)
    except Failure as failure:
        sys.exit(str(failure))


if __name__ == "__main__":
    main()
