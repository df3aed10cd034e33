"""Plays the game headless for the scripts in this folder, which are given the program as their first argument, and
writes the input that they play it with."""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

PROGRAM = sys.argv.pop(1)


def play(frames, *watches, scene=None, replay=None, data=None, content=None):
    """Plays for some frames and returns a line of the watched addresses after each, read from its JSON. The replay is
    a file or a list of entries; without a data folder the game gets an empty one that is thrown away after. Fails
    unless the game exits with 0 and writes nothing on standard error."""
    with tempfile.TemporaryDirectory() as folder:
        command = [PROGRAM, "--headless", "--frames", str(frames), "--data-dir", data or folder]
        if scene:
            command += ["--scene", scene]
        if content:
            command += ["--content", content]
        if isinstance(replay, list):
            path = pathlib.Path(folder) / "replay.json"
            path.write_text(json.dumps(replay))
            replay = path
        if replay:
            command += ["--replay", replay]
        run = subprocess.run(command + [f"--watch={address}" for address in watches], capture_output=True, text=True)
    if (run.returncode, run.stderr) != (0, ""):
        raise AssertionError(f"the game exited with {run.returncode}:\n{run.stderr}")
    return [json.loads(line) for line in run.stdout.splitlines()]


def content_with(folder, **scenes):
    """Copies the game's content into the folder, with the given scenes in the place of those of their names."""
    content = shutil.copytree("content", pathlib.Path(folder) / "content")
    for name, scene in scenes.items():
        (content / f"scenes/{name}.json").write_text(json.dumps(scene))
    return content


def press(key, frame, frames=2):
    """A key or gamepad control held down for some frames."""
    return [{"frame": frame, "key": key, "down": True}, {"frame": frame + frames, "key": key, "down": False}]


def click(point, frame, frames=2):
    """The first mouse button held down for some frames at a point, in pixels from the bottom left."""
    return [{"frame": frame, "pointer": point, "down": True}, {"frame": frame + frames, "pointer": point, "down": False}]


def changes(lines, address):
    """The values that an address had, in order, without repeats and without the frames where it had none."""
    values = [line[address] for line in lines if line[address] is not None]
    return [value for before, value in zip([None, *values], values) if value != before]
