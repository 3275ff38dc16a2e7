#!/usr/bin/env python3
"""Checks what ruvo sends against the schemas of docs/schema.

  check_messages.py --ruvo RUVO play GAME_TYPE --ends timed|goal [--set NAME=JSON]...
      plays one match by the autopilot (the game's own configuration with the members given),
      validates every statistics message and checks that exactly one GameEnded_ ends the
      match: at its duration when timed, before it when ended by its goal.
  check_messages.py --ruvo RUVO boss
      records the Drone's boss fight, which has no clock, adds the presses of pause and End,
      and replays it: its one GameEnded_ must follow the End.
  check_messages.py --ruvo RUVO sets GAME_TYPE
      records the first of two sets by the autopilot, adds startNextSet, and replays it: one
      SetEnded_, then one GameEnded_, both valid.
  check_messages.py sessions PATH...
      validates every line of the sessions given (files, or folders of *.jsonl) and of the
      *.replay outputs beside them.
"""

import argparse
import fractions
import json
import pathlib
import subprocess
import sys
import tempfile

import jsonschema

SCHEMAS = pathlib.Path(__file__).resolve().parents[2] / "docs" / "schema"
STATISTICS_PREFIXES = ("SetEnded_", "GameEnded_")
FRAME = 1.0 / 60.0  # the frame step of ruvo play by default
# Long enough for any goal game to reach its goal; a match still running then is a fault.
GOAL_DURATION = 120

# JSON Schema counts 5.0 as an integer; the statistics write integers without a fraction.
_checker = jsonschema.Draft202012Validator.TYPE_CHECKER.redefine(
    "integer", lambda _, value: isinstance(value, int) and not isinstance(value, bool))
Validator = jsonschema.validators.extend(jsonschema.Draft202012Validator, type_checker=_checker)


# The games whose CollectAccuracyPercentage is numerator × 100 ÷ denominator, halves to even
# (0 while the denominator is 0).
ACCURACY = {
    "KANGAROO_DESERT": ("collectablesCollected", "collectablesAbleToCollect"),
    "KANGAROO_SCUBA": ("collectablesCollected", "collectablesAbleToCollect"),
    "DRONE": ("baloonsCollected", "baloonsSpawned"),
}


class Fault(Exception):
    pass


def load_schema(name):
    schema = json.loads((SCHEMAS / name).read_text(encoding="utf-8"))
    Validator.check_schema(schema)
    return schema


def validate(validator, value, where):
    errors = sorted(validator.iter_errors(value), key=lambda e: list(e.path))
    if errors:
        raise Fault(f"{where}: {errors[0].message} (at {list(errors[0].path)})")


class Statistics:
    """The statistics schema of each game, with its members' order."""

    def __init__(self):
        self.schema = load_schema("statistics.json")
        self.defs = self.schema["$defs"]

    def check(self, game, message, where):
        if game not in self.defs:
            raise Fault(f"{where}: no statistics schema for {game!r}")
        text = message.split("_", 1)[1]
        if any(c in text for c in " \t\r\n"):
            raise Fault(f"{where}: white space in {text}")
        data = json.loads(text, object_pairs_hook=list)
        order = self.defs["base"]["x-order"] + self.defs[game]["x-order"]
        if [name for name, _ in data] != order:
            raise Fault(f"{where}: members {[name for name, _ in data]}, expected {order}")
        game_schema = {"$defs": self.defs, "$ref": f"#/$defs/{game}"}
        validate(Validator(game_schema), json.loads(text), f"{where} ({game})")
        stats = dict(data)
        if stats["MaxSerieCount"] != max(stats["achievedSerieCounts"], default=0):
            raise Fault(f"{where}: MaxSerieCount is not the longest of achievedSerieCounts")
        if game in ACCURACY:
            numerator, denominator = (stats[name] for name in ACCURACY[game])
            expected = round(fractions.Fraction(numerator * 100, denominator)) if denominator else 0
            if stats["CollectAccuracyPercentage"] != expected:
                raise Fault(f"{where}: CollectAccuracyPercentage {stats['CollectAccuracyPercentage']}, "
                            f"expected {expected}")
        return stats


def run(args):
    done = subprocess.run(args, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise Fault(f"{' '.join(args)} exited {done.returncode}: {done.stderr}")
    return [json.loads(line) for line in done.stdout.splitlines() if line.strip()]


def game_time(line):
    return line.get("game", line["at"])


def default_config(ruvo, game):
    for line in run([ruvo, "play", game, "--json", "--seconds", "0.1"]):
        call = line.get("call", {})
        if call.get("method") == "startGame":
            return json.loads(call["arg"])
    raise Fault(f"{game}: no startGame in a short play")


def ended(lines):
    return [line for line in lines if line.get("message", "").startswith("GameEnded_")]


def check_statistics(statistics, game, lines, where):
    for line in lines:
        if line.get("message", "").startswith(STATISTICS_PREFIXES):
            statistics.check(game, line["message"], f"{where}, frame {line['frame']}")


def play(ruvo, game, ends, members):
    config = default_config(ruvo, game)
    for member in members:
        name, value = member.split("=", 1)
        config[name] = json.loads(value)
    if ends == "goal":
        config["durationSec"] = GOAL_DURATION
    duration = config["durationSec"]
    seconds = duration + 1.5 if ends == "timed" else GOAL_DURATION
    lines = run([ruvo, "play", game, "--json", "--seconds", str(seconds),
                 "--config", json.dumps(config, separators=(",", ":"))])
    where = f"{game} {json.dumps(members)}"
    check_statistics(Statistics(), game, lines, where)
    if any(line.get("message", "").startswith("SetEnded_") for line in lines):
        raise Fault(f"{where}: a match of one set sent SetEnded_")
    ends_seen = ended(lines)
    if len(ends_seen) != 1:
        raise Fault(f"{where}: {len(ends_seen)} GameEnded_ messages, expected 1")
    start = next(line for line in lines if line.get("call", {}).get("method") == "startGame")
    # The match's clock starts in the frame after the one whose end brought startGame.
    took = game_time(ends_seen[0]) - game_time(start)
    if ends == "timed" and abs(took - duration) > 2 * FRAME:
        raise Fault(f"{where}: GameEnded_ {took:.3f} s after startGame, expected {duration} s")
    if ends == "goal" and took >= duration:
        raise Fault(f"{where}: the goal was not reached before the clock ran out")
    if config.get("trainingType") == "REPCOUNT":
        reps = json.loads(ends_seen[0]["message"].split("_", 1)[1])["Repetitions"]
        if reps != config["targetReps"]:
            raise Fault(f"{where}: ended at {reps} repetitions, expected {config['targetReps']}")


def boss(ruvo):
    game = "DRONE"
    config = default_config(ruvo, game)
    config["spawnPattern"] = "PHASE_ENABLED_RANDOM"
    with tempfile.TemporaryDirectory() as folder:
        session = pathlib.Path(folder) / "boss.jsonl"
        recorded = run([ruvo, "record", game, "-o", str(session), "--json", "--seconds", "8",
                        "--config", json.dumps(config, separators=(",", ":"))])
        if ended(recorded):
            raise Fault("the boss fight ended by itself")
        with session.open("a", encoding="utf-8") as out:
            out.write('{"at":8.5,"press":"pause"}\n{"at":9,"press":"end"}\n{"at":10}\n')
        replayed = run([ruvo, "replay", str(session)])
    check_statistics(Statistics(), game, replayed, "the boss fight")
    ends_seen = ended(replayed)
    if len(ends_seen) != 1 or ends_seen[0]["at"] < 9:
        raise Fault(f"the boss fight: GameEnded_ {ends_seen}, expected one after End")


def sets(ruvo, game):
    config = default_config(ruvo, game)
    config["durationSec"] = 1
    config["setConfigs"] = [{"target": 10, "errorMargin": 0.1}] * 2
    where = f"{game} in two sets"
    with tempfile.TemporaryDirectory() as folder:
        session = pathlib.Path(folder) / "sets.jsonl"
        recorded = run([ruvo, "record", game, "-o", str(session), "--json", "--seconds", "2",
                        "--config", json.dumps(config, separators=(",", ":"))])
        start = next(line for line in recorded if line.get("call", {}).get("method") == "startGame")
        with session.open("a", encoding="utf-8") as out:
            out.write(json.dumps({"at": 2, "object": start["call"]["object"], "method": "startNextSet"}) + "\n")
            out.write('{"at":3.5}\n')
        replayed = run([ruvo, "replay", str(session)])
    check_statistics(Statistics(), game, replayed, where)
    kinds = [line["message"].split("_", 1)[0] for line in replayed
             if line.get("message", "").startswith(STATISTICS_PREFIXES)]
    if kinds != ["SetEnded", "GameEnded"]:
        raise Fault(f"{where}: sent {kinds}, expected SetEnded_ then GameEnded_")


def sessions(paths):
    statistics = Statistics()
    session_line = Validator(load_schema("session-line.json"))
    replay_schema = load_schema("replay-line.json")
    replay_line = Validator(replay_schema)
    files = []
    for path in map(pathlib.Path, paths):
        found = sorted(path.glob("*.jsonl")) if path.is_dir() else [path]
        if not found:
            raise Fault(f"no sessions in {path}")
        files += found
    for session in files:
        last = 0
        for number, text in enumerate(session.read_text(encoding="utf-8").splitlines(), 1):
            if not text.strip():
                continue
            line = json.loads(text)
            validate(session_line, line, f"{session.name}:{number}")
            if line["at"] < last:
                raise Fault(f"{session.name}:{number}: 'at' goes back")
            last = line["at"]
        replay = session.with_suffix(".replay")
        if not replay.exists():
            continue
        game = None
        for number, text in enumerate(replay.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{replay.name}:{number}"
            pairs = json.loads(text, object_pairs_hook=list)
            order = [name for name in replay_schema["x-order"] if name in dict(pairs)]
            if [name for name, _ in pairs] != order:
                raise Fault(f"{where}: members out of order")
            line = dict(pairs)
            validate(replay_line, line, where)
            message = line.get("message", "")
            if message.startswith("GameLoaded_"):
                game = message[len("GameLoaded_"):]
            elif message.startswith(STATISTICS_PREFIXES):
                statistics.check(game, message, where)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ruvo")
    commands = parser.add_subparsers(dest="command", required=True)
    played = commands.add_parser("play")
    played.add_argument("game")
    played.add_argument("--ends", choices=["timed", "goal"], required=True)
    played.add_argument("--set", action="append", default=[], dest="members")
    commands.add_parser("boss")
    commands.add_parser("sets").add_argument("game")
    recorded = commands.add_parser("sessions")
    recorded.add_argument("paths", nargs="+")
    args = parser.parse_args()
    try:
        if args.command == "play":
            play(args.ruvo, args.game, args.ends, args.members)
        elif args.command == "boss":
            boss(args.ruvo)
        elif args.command == "sets":
            sets(args.ruvo, args.game)
        else:
            sessions(args.paths)
    except Fault as fault:
        print(f"FAIL: {fault}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
