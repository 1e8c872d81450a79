"""The golden file (engine/tests/golden/): its lists, and its cases as varnex-batch's command
line. A case with "lists": "places" reads the lists of the places/ folder, which have place
facts; the others the hostile lists beside the file."""
import json
import os

LISTS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                     "engine", "tests", "golden"))
GOLDEN = os.path.join(LISTS, "golden.json")


def cases():
    with open(GOLDEN) as f:
        return json.load(f)


def folder(case):
    """The folder of the case's lists."""
    return os.path.join(LISTS, case["lists"]) if "lists" in case else LISTS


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
