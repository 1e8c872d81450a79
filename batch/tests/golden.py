"""The golden file (engine/tests/golden/): its lists, and its cases as varnex-batch's command
line. A case with "lists": "places" reads the lists of the places/ folder, which have place
facts; the others the hostile lists beside the file. keyed.json holds the people of keys under
a secret, every field of each as varnex-batch --keys -f jsonl --fields all writes it."""
import json
import os

LISTS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                     "engine", "tests", "golden"))
GOLDEN = os.path.join(LISTS, "golden.json")
KEYED = os.path.join(LISTS, "keyed.json")


def cases():
    with open(GOLDEN) as f:
        return json.load(f)


def keyed_cases():
    with open(KEYED, encoding="utf-8") as f:
        return json.load(f)


def keyed_arguments(case):
    """The options of a keyed case, but for its keys and secret."""
    return (["--as-of", case["as_of"]] + (["--unique-emails"] if case.get("unique_emails") else [])
            + (["--fictional-phones"] if case.get("fictional_phones") else []))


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
