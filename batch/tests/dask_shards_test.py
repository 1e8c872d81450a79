"""One dataset of 10,000,000 identities made as shards on a local Dask cluster of two worker
processes: the parts join into the single run byte for byte, every e-mail address is
different, and the manifest is enough to make a part again. Usage: dask_shards_test.py
PROGRAM WORDLISTS [unittest args]"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "distributed",
                      "dask_shards.py")
PROGRAM = LISTS = None
COUNT, SHARD = 10_000_000, 1_500_000
OPTIONS = ["--unique-emails", "--fictional-phones", "--fields", "id,email,phone"]


def sha256_of_files(paths):
    digest = hashlib.sha256()
    for path in paths:
        with open(path, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                digest.update(block)
    return digest.hexdigest()


class DaskShardsTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="varnex-dask-test-")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def test_shards_join_into_one_run_with_unique_addresses(self):
        shards = os.path.join(self.work, "shards")
        subprocess.run([SCRIPT, "--workers", "2", "--seed", "17", "--count", str(COUNT),
                        "--shard-size", str(SHARD), "--output", shards, "--lists", LISTS,
                        "--program", PROGRAM, "--", *OPTIONS], check=True, timeout=600)
        with open(os.path.join(shards, "manifest.json")) as f:
            manifest = json.load(f)
        parts = [os.path.join(shards, part["file"]) for part in manifest["parts"]]
        self.assertEqual(len(parts), 7)
        self.assertEqual(sorted(os.listdir(shards)),
                         sorted(["manifest.json"] + [os.path.basename(p) for p in parts]))

        single = os.path.join(self.work, "single.csv")
        subprocess.run([PROGRAM, "-d", LISTS, "--seed", "17", "-n", str(COUNT), "--no-progress",
                        *OPTIONS, "-o", single], check=True, timeout=600)
        self.assertEqual(sha256_of_files(parts), sha256_of_files([single]))

        addresses = set()
        with open(single, "rb") as f:
            next(f)
            for line in f:
                addresses.add(line.split(b",", 2)[1])
        self.assertEqual(len(addresses), COUNT)

        # The manifest alone makes part 3 again.
        self.assertEqual(manifest["seed"], 17)
        self.assertEqual(manifest["options"], OPTIONS)
        self.assertEqual(len(manifest["lists"]), 8)
        again = os.path.join(self.work, "again")
        part = manifest["parts"][3]
        self.assertEqual(part["start"], 3 * SHARD)
        subprocess.run(part["command"] + ["-o", again], check=True, timeout=600)
        self.assertEqual(sha256_of_files([again]), part["sha256"])


if __name__ == "__main__":
    PROGRAM, LISTS = (os.path.abspath(a) for a in sys.argv[1:3])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=1)
