# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the schema of the design files: the one the repository publishes is
the one the program describes, it is a valid JSON Schema, and every design
the program saved follows it, while files it refuses do not.

Usage: check_design_schema.py PUBLISHED_SCHEMA FOLDER_OF_SAMPLES
"""
import json
import pathlib
import sys

import jsonschema


def main():
    published_path, folder = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    described = (folder / "design.schema.json").read_text(encoding="utf-8")
    if published_path.read_text(encoding="utf-8") != described:
        sys.exit(f"{published_path} is not the schema the program describes: "
                 f"copy {folder / 'design.schema.json'} over it")
    schema = json.loads(described)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    samples = sorted(folder.glob("*.calvento"))
    if len(samples) < 3:
        sys.exit("no designs to check")
    for sample in samples:
        design = json.loads(sample.read_text(encoding="utf-8"))
        errors = [error.message for error in validator.iter_errors(design)]
        if errors:
            sys.exit(f"{sample.name}: " + "; ".join(errors))
    # What the program refuses, the schema refuses too.
    base = json.loads(samples[0].read_text(encoding="utf-8"))
    refused = {
        "an unknown field": {**base, "fields": {"Rxx": "1"}},
        "an unknown calculator": {**base, "calculator": "Form4"},
        "a number for a text": {**base, "fields": {**base["fields"],
                                                   next(iter(base["fields"])): 5}},
        "a later version": {**base, "version": 3},
    }
    for name, design in refused.items():
        if validator.is_valid(design):
            sys.exit(f"the schema takes {name}")
    print(f"{len(samples)} designs follow the schema")


main()
