"""Everything that the girl says. The player cannot read: a line is short, kind, and says what to do next."""

from sound.voice import Voice

LINES = {
    "voice over1": {
        "start page": "Hello! Let's make lunch together. Tap the big button to play!",
        "choose page": "What shall we make? Tap the food you like!",
        "map page": "Tap the picture, and let's get cooking!",
        "choose sticker": "Pick a sticker you like!",
    },
    "voice over1/food_sandwich": {
        "choose the bread you like": "Pick the bread you like!",
        "choose a flavor": "Now pick a sauce for your bread!",
        "add all the ingredients": "Let's put everything in, one at a time!",
        "mix the ingredients,be careful not to spill": "Now stir with the spoon, round and round!",
        "daub the sauce to the bread": "Spread the sauce all over the bread!",
        "choosemeat": "Pick something tasty for your sandwich!",
        "chop ingredients": "Tap the knife to chop it up!",
        "pick stick": "Put a stick on your sandwich, and push it down!",
        "cut sandwich": "Now cut your sandwich along the line!",
        "eat or make other food": "Your sandwich is ready! Tap it to take a bite.",
    },
    "voice over1/food_fries": {
        "wash potatoes first": "Let's wash the potatoes. Put one in the sink!",
        "cut 3 potatoes": "Put a potato on the board, then tap the knife!",
        "drag potato chips to fry": "Put the potatoes in the pan, and turn on the stove!",
        "decorate french fries": "Pick a pretty box for your fries!",
        "pick one sauce": "Pick a sauce for your fries!",
        "french fries is ready": "Your fries are ready! Tap them to take a bite.",
    },
    "voice over1/food_juice": {
        "choose juice flavor": "Pick a fruit for your juice!",
        "cut fruits": "Tap the knife to cut the fruit!",
        "pour juice to the bottle": "Now pour the juice into the bottle!",
        "decoration page": "Pick a pretty bottle for your juice!",
        "juice is ready now": "Your juice is ready! Hold the bottle to drink it.",
    },
    "voice over1/food_box": {
        "so many box to choose from": "So many lunch boxes! Pick the one you like.",
        "choose color to paint": "Pick a color for your lunch box!",
        "final eat page": "It's time for lunch! Tap the box to open it.",
    },
    "voice over1/good": {
        "fantastic": "That's fantastic!",
        "good job": "Good job!",
        "Great": "That looks great!",
        "well done": "Well done!",
        "wonderful": "That's wonderful!",
    },
    "voice over1/tasty": {
        "tasty": "So tasty!",
        "yummy": "That's yummy!",
    },
    "voice over": {
        # As a customer: an even number while she waits, the odd one after it when she has eaten.
        6: "Hello! Please make me something to eat.",
        7: "That was yummy. Thank you!",
        8: "I'm hungry! Can you cook for me?",
        9: "That was so good. Thank you!",
        10: "Something smells good! May I have some?",
        11: "Delicious! You are a great cook.",
        12: "Hello, chef! May I have my lunch, please?",
        13: "What a lovely lunch. Thank you!",
        14: "I would love a snack, please!",
        15: "That was tasty. See you soon!",
        16: "Please make my favorite food!",
        17: "My tummy is full. Thank you!",
        # Encouragement, picked at random.
        100: "You're doing great!",
        101: "Keep going!",
        102: "That looks so good!",
        103: "What a good cook you are!",
        104: "I love it!",
        105: "This is fun!",
        106: "That smells delicious!",
        107: "Very nice work!",
        108: "I can't wait to try it!",
    },
}


def files():
    for folder, lines in LINES.items():
        for label, words in lines.items():
            yield Voice(f"sound/{folder}/{label}.mp3", words)
