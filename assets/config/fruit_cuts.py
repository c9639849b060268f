"""The table that tells the juice scene where to cut each fruit."""

from art.fruit.cutting import choppable
from art.fruit.whole import FRUITS
from art.kitchen.chopping import cut_table


def files():
    yield cut_table("config/FruitCutConfig.csv", map(choppable, FRUITS), stroke=150, knife_lift=-11)
