"""Where the knife stands for each cut of each sandwich filling."""

from art.kitchen.chopping import cut_table
from art.sandwich.fillings import choppables


def files():
    yield cut_table("config/SandwichCutConfig.csv", choppables(), stroke=210, knife_lift=39)
