"""Prints the rows of the CSV file named by the first argument, as Python's csv module reads
them, as one JSON list of lists of strings."""
import csv
import json
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as table:
    json.dump(list(csv.reader(table)), sys.stdout)
