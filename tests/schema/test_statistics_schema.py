#!/usr/bin/env python3
"""The statistics schema takes well-formed messages and refuses each kind of fault."""

import unittest

from check_messages import Fault, Statistics

BASE = '"Score":120,"achievedSerieCounts":[3,2],"MaxSerieCount":3,"TempoSuccessPercent":0.0,"Repetitions":0'
SURF_OWN = '"EnemiesHit":1,"collectablesCollected":5,"collectablesAbleToCollect":6,"CollectAccuracyPercentage":{}'


def surf(accuracy="83"):
    return f"GameEnded_{{{BASE},{SURF_OWN.format(accuracy)}}}"


class StatisticsSchema(unittest.TestCase):
    def setUp(self):
        self.statistics = Statistics()

    def test_takes_what_the_games_send(self):
        cases = [
            ("KANGAROO_SURFING", surf()),
            ("KANGAROO_SURFING", surf("100").replace("GameEnded_", "SetEnded_")),
            # Uncapped accuracy: the Drone's and Jungle's may pass 100.
            ("DRONE", f'GameEnded_{{{BASE},"baloonsCollected":3,"baloonsSpawned":2,"CollectAccuracyPercentage":150}}'),
            # 1 of 8 is 12.5 per cent: halves go to even.
            ("KANGAROO_DESERT", surf("12").replace('"collectablesCollected":5,"collectablesAbleToCollect":6',
                                                   '"collectablesCollected":1,"collectablesAbleToCollect":8')),
            ("KANGAROO_MEMORY", 'GameEnded_{"Score":0,"achievedSerieCounts":[],"MaxSerieCount":0,'
                                '"TempoSuccessPercent":73.5,"Repetitions":0,"cardMatchesAchieved":0}'),
        ]
        for game, message in cases:
            with self.subTest(game=game, message=message):
                self.statistics.check(game, message, "case")

    def test_refuses_each_fault(self):
        cases = {
            "capped accuracy above 100": ("KANGAROO_SURFING", surf("101")),
            "negative count": ("KANGAROO_SURFING", surf().replace('"EnemiesHit":1', '"EnemiesHit":-1')),
            "integer written with a fraction": ("KANGAROO_SURFING", surf("83.0")),
            "members out of order": ("KANGAROO_SURFING", surf().replace(
                '"MaxSerieCount":3,"TempoSuccessPercent":0.0', '"TempoSuccessPercent":0.0,"MaxSerieCount":3')),
            "a member missing": ("KANGAROO_SURFING", surf().replace('"EnemiesHit":1,', '')),
            "a member of another game": ("KANGAROO_MEMORY", surf()),
            "MaxSerieCount not the longest series": ("KANGAROO_SURFING", surf().replace(
                '"MaxSerieCount":3', '"MaxSerieCount":2')),
            "accuracy other than collected ÷ able": ("KANGAROO_DESERT", surf("84")),
            "an empty series": ("KANGAROO_SURFING", surf().replace("[3,2]", "[3,0]")),
            "white space": ("KANGAROO_SURFING", surf().replace('"Score":120', '"Score": 120')),
            "unknown game": ("KANGAROO_SKIING", surf()),
        }
        for fault, (game, message) in cases.items():
            with self.subTest(fault):
                with self.assertRaises(Fault):
                    self.statistics.check(game, message, "case")


if __name__ == "__main__":
    unittest.main()
