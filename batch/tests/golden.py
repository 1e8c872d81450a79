"""The golden file (engine/tests/golden/): its lists, and its cases as varnex-batch's command
line."""
import json
import os

LISTS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                     "engine", "tests", "golden"))
GOLDEN = os.path.join(LISTS, "golden.json")


def cases():
    with open(GOLDEN) as f:
        return json.load(f)


def batch_arguments(case):
    args = ["--seed", str(case["seed"]), "-n", str(case["count"]), "-f", case["format"]]
    for key, flag in [("start", "--start"), ("sex", "--sex"), ("dialect", "--dialect"),
                      ("table", "--table"), ("as_of", "--as-of")]:
        if key in case:
            args += [flag, str(case[key])]
    if "ages" in case:
        args += ["--ages", "%d-%d" % tuple(case["ages"])]
    if "fields" in case:
        args += ["--fields", ",".join(case["fields"])]
    for key, flag in [("unique_emails", "--unique-emails"), ("fictional_phones",
                      "--fictional-phones"), ("inserts", "--inserts")]:
        if case.get(key):
            args.append(flag)
    if case.get("header") is False:
        args.append("--no-header")
    return args
