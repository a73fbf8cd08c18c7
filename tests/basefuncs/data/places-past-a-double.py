"""Writes places-past-a-double.txt: typed amounts whose places reach past a double's precision.

Each value is typed as a decimal, read into a double, and expected as the decimal that the double stands
for (its repr, the shortest text that reads back as the same double) rounded half away from zero:

    python3 places-past-a-double.py > places-past-a-double.txt
"""
import argparse
import random
from decimal import ROUND_HALF_UP, Decimal

# Each operation: its places, the fewest places it keeps, thousands separators, and the integer digits at
# which its places no longer fit in a double's 15 to 17 significant ones.
OPERATIONS = {
    "kind2": (2, 2, False, range(13, 17)),
    "kind4": (4, 2, False, range(12, 16)),
    "kind6": (6, 2, False, range(10, 16)),
    "amount2": (2, 2, True, range(13, 17)),
    "amount3": (3, 3, True, range(12, 16)),
}


def expected(value, places, kept, thousands):
    rounded = abs(Decimal(repr(value))).quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP)
    whole, fraction = f"{rounded:f}".split(".")
    fraction = fraction[:kept] + fraction[kept:].rstrip("0")
    if thousands:
        whole = f"{int(whole):,}"
    return ("-" if value < 0 else "") + whole + "." + fraction


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=240, help="cases of each operation")
    parser.add_argument("--seed", type=int, default=18)
    arguments = parser.parse_args()
    generator = random.Random(arguments.seed)

    print("# operation, the double as Python's repr gives it, the text expected;", end=" ")
    print("made by places-past-a-double.py")
    for name, (places, kept, thousands, integer_digits) in OPERATIONS.items():
        for _ in range(arguments.count):
            digits = generator.choice(integer_digits)
            whole = generator.randrange(10 ** (digits - 1), 10**digits)
            fraction = str(generator.randrange(10**places * 100)).zfill(places + 2)
            typed = f"{whole}.{fraction[: generator.randint(1, places + 2)]}"
            value = float(typed) * generator.choice((1, -1))
            print(name, repr(value), expected(value, places, kept, thousands))


if __name__ == "__main__":
    main()
