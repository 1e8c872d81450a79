"""The same made-up person for each real one, from outside: varnex-batch --keys and mask, read
back by Python's csv and json, the person of a key checked against Python's own HMAC-SHA-256 and
the run that key names. Usage: mask_test.py PROGRAM LISTS [--windows] [unittest args]. Under
Wine, PROGRAM is a script that runs the .exe and --windows gives paths as Windows sees them."""
import csv
import hashlib
import hmac
import io
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import golden  # noqa: E402

PROGRAM = LISTS = None
WINDOWS = False
TIMEOUT = 300
SECRET = b"correct horse battery staple"
AS_OF = "2026-06-15"


def native(path):
    return "Z:" + path if WINDOWS else path


def run(*args, secret=SECRET, stdin=None):
    env = {k: v for k, v in os.environ.items() if k != "VARNEX_SECRET"}
    if secret is not None:
        env["VARNEX_SECRET"] = secret.decode()
    return subprocess.run([PROGRAM, *args], input=stdin, capture_output=True, env=env,
                          timeout=TIMEOUT)


def place(key, secret=SECRET):
    """The rule: HMAC-SHA-256 of the key's UTF-8 under the secret; bytes 0-7 the seed, 8-15 the
    place with the top bit cleared."""
    h = hmac.new(secret, key.encode("utf-8"), hashlib.sha256).digest()
    return int.from_bytes(h[:8], "big"), int.from_bytes(h[8:16], "big") & (2 ** 63 - 1)


def nonsense(rng):
    """A word no list holds, so that a real value that survived would show."""
    return "".join(rng.choice(["qx", "zv", "wq", "jx", "vq", "xz"]) for _ in range(4)).title()


class MaskTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="varnex-mask-test-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def path(self, name, content=None):
        path = os.path.join(self.folder, name)
        if content is not None:
            with open(path, "wb") as f:
                f.write(content.encode("utf-8") if isinstance(content, str) else content)
        return path

    def ok(self, *args, **kwargs):
        out = run("-d", native(LISTS), "--as-of", AS_OF, *args, **kwargs)
        self.assertEqual(out.returncode, 0, out.stderr.decode(errors="replace"))
        return out.stdout

    def people_of(self, keys, fields="all"):
        """Each key's person by --keys, as a dict of its fields."""
        self.path("keys.txt", "".join(k + "\n" for k in keys))
        rows = list(csv.DictReader(io.StringIO(self.ok(
            "--keys", native(self.path("keys.txt")), "--fields", fields).decode("utf-8"),
            newline="")))
        self.assertEqual([r["key"] for r in rows], list(keys))
        return {r.pop("key"): r for r in rows}

    def test_the_person_of_a_key_is_the_run_its_hmac_names(self):
        keys = ["alice@example.com", "", "Zo\u00eb", "42", "\u00e9\u00e8 \u4e2d"]
        people = self.people_of(keys)
        for key in keys:
            seed, index = place(key)
            row = next(csv.DictReader(io.StringIO(self.ok(
                "--seed", str(seed), "--start", str(index), "-n", "1", "--fields",
                "all").decode("utf-8"), newline="")))
            self.assertEqual(row.pop("id"), str(index + 1))
            self.assertEqual(row, people[key], key)

    def test_golden_people_of_keys(self):
        for case in golden.keyed_cases():
            keys = [person["key"] for person in case["people"]]
            folder = native(golden.folder(case))
            self.path("keys.txt", "".join(k + "\n" for k in keys))
            secret = case["secret"].encode()
            out = run("-d", folder, "--keys", native(self.path("keys.txt")), "-f", "jsonl",
                      "--fields", "all", *golden.keyed_arguments(case), secret=secret)
            self.assertEqual(out.returncode, 0, out.stderr)
            self.assertEqual([json.loads(line) for line in out.stdout.splitlines()],
                             case["people"])
            # mask makes each field the same: a column per field, replaced by it.
            fields = [name for name in case["people"][0] if name != "key"]
            source = self.path("people.jsonl", "".join(
                json.dumps({"k": key, **{name: "x" for name in fields}}) + "\n" for key in keys))
            out = run("mask", "--key", "k", *[a for name in fields
                                              for a in ("--replace", name + "=" + name)],
                      "-d", folder, *golden.keyed_arguments(case), native(source), secret=secret)
            self.assertEqual(out.returncode, 0, out.stderr)
            for line, person in zip(out.stdout.splitlines(), case["people"]):
                masked = json.loads(line)
                self.assertEqual(masked.pop("k"), person["key"])
                for name, value in person.items():
                    if name != "key":  # no value: empty; a number: its JSON number's text
                        got = masked.pop(name)
                        self.assertEqual(got if value is None or isinstance(value, str)
                                         else type(value)(got), "" if value is None else value)
                self.assertEqual(masked, {})

    def test_keys_file_lines_and_sql(self):
        self.path("keys.txt", b"a\r\n\r\nb\nc")  # CR LF, the empty key, no last line break
        out = self.ok("--keys", native(self.path("keys.txt")), "--fields", "first_name",
                      "-f", "jsonl")
        self.assertEqual([json.loads(line)["key"] for line in out.splitlines()], ["a", "", "b", "c"])
        # The same keys from standard input, which may be a pipe.
        self.assertEqual(self.ok("--keys", "-", "--fields", "first_name", "-f", "jsonl",
                                 stdin=b"a\r\n\r\nb\nc"), out)
        self.assertEqual(list(self.people_of(["", "a"]).keys()), ["", "a"])
        script = self.ok("--keys", native(self.path("keys.txt")), "-f", "sql", "--dialect",
                         "sqlite", "--fields", "email,first_name").decode("utf-8")
        self.assertIn('"key" TEXT PRIMARY KEY', script)
        for option in (["-n", "3"], ["--start", "1"], ["--seed", "1"]):
            out = run("--keys", native(self.path("keys.txt")), *option)
            self.assertEqual(out.returncode, 2, option)

    def test_masked_rows_keep_every_other_byte(self):
        rng = random.Random(5)
        real = {}
        lines = ["id,name,email,phone,note,address\r\n"]
        for i in range(3000):
            key = "c%d@real.example" % rng.randrange(800)
            name = real.setdefault(key, nonsense(rng) + " " + nonsense(rng))
            note = rng.choice(['"said ""hi"", left"', '"two\nlines"', "plain", '""', ""])
            phone = rng.choice(["", "555-%04d" % rng.randrange(10000)])
            address = rng.choice(['"%s, %s"' % (nonsense(rng), nonsense(rng)), ""])
            lines.append("%d,%s,%s,%s,%s,%s\r\n" % (i, name, key, phone, note, address))
        source = self.path("in.csv", "".join(lines))
        args = ["mask", "--key", "email", "--replace", "name={first_name} {last_name}",
                "--replace", "phone=phone", "--replace", "address={street_address}, {city}",
                "-o"]
        outputs = []
        for threads in ("1", "4"):
            out = self.path("out%s.csv" % threads)
            self.ok(*args, native(out), "-j", threads, native(source))
            with open(out, "rb") as f:
                outputs.append(f.read())
        self.assertEqual(outputs[0], outputs[1], "-j 1 and -j 4 differ")
        before = list(csv.reader(io.StringIO("".join(lines), newline="")))
        after = list(csv.reader(io.StringIO(outputs[0].decode("utf-8"), newline="")))
        self.assertEqual(after[0], before[0])
        self.assertEqual(len(after), len(before))
        people = self.people_of(sorted({row[2] for row in before[1:]}),
                                "first_name,last_name,phone,street_address,city")
        originals = {value for row in before[1:] for value in (row[1], row[3], row[5]) if value}
        for old, new in zip(before[1:], after[1:]):
            self.assertEqual([new[0], new[2], new[4]], [old[0], old[2], old[4]])
            person = people[old[2]]
            for column, value in ((1, person["first_name"] + " " + person["last_name"]),
                                  (3, person["phone"]),
                                  (5, person["street_address"] + ", " + person["city"])):
                self.assertEqual(new[column], value if old[column] else "")
                self.assertNotIn(new[column], originals)
        # Untouched fields keep their quoting: each raw note is in its masked line.
        masked_lines = outputs[0].decode("utf-8").split("\r\n")
        self.assertIn('"said ""hi"", left"', "".join(masked_lines))
        self.assertIn('"two\nlines"', "".join(masked_lines))
        # Another file with the same keys in another order: the same people.
        shuffled = lines[1:]
        rng.shuffle(shuffled)
        other = self.path("other.csv", "id,name,email,phone,note,address\r\n" + "".join(shuffled))
        again = list(csv.reader(io.StringIO(self.ok(*args[:-1], native(other)).decode("utf-8"),
                                            newline="")))
        by_key = {row[2]: row[1] for row in after[1:] if row[1]}
        for row in again[1:]:
            if row[1]:
                self.assertEqual(row[1], by_key[row[2]])
        self.assertGreater(len(set(by_key.values())), 0.95 * len(by_key))

    def test_tsv_and_json_lines(self):
        tsv = self.path("in.tsv", "k\tname\tx\r\nabc\tQxzv\t\"q\r\n\tZvqx\t1\r\n")
        rows = [line.split("\t") for line in self.ok(
            "mask", "--key", "k", "--replace", "name=last_name", native(tsv)).decode(
                "utf-8").split("\r\n")[:-1]]
        people = self.people_of(["abc", ""], "last_name,email,uuid")
        self.assertEqual(rows, [["k", "name", "x"], ["abc", people["abc"]["last_name"], '"q'],
                                ["", people[""]["last_name"], "1"]])
        lines = [
            '{"id": 7, "mail": "abc", "name": "Qxzv", "tags": ["a", {"b": "}"}], "web": null}',
            '{"mail":"abc","name":"","web":"x"}',
            '{"name": "Zvqx", "mail": null}',
            '{"m\\u0061il": 42, "n\\u0061me": "Jxwq \\u00e9"}',
            "",
        ]
        source = self.path("in.jsonl", "\n".join(lines) + "\n")
        out = self.ok("mask", "--key", "mail", "--replace", "name=email", "--replace",
                      "web=uuid", native(source)).decode("utf-8").split("\n")
        people.update(self.people_of(["42"], "last_name,email,uuid"))
        self.assertEqual(out[4:], ["", ""])
        got = [json.loads(line) for line in out[:4]]
        self.assertEqual(got[0], {"id": 7, "mail": "abc", "name": people["abc"]["email"],
                                  "tags": ["a", {"b": "}"}], "web": None})
        self.assertEqual(got[1], {"mail": "abc", "name": "", "web": people["abc"]["uuid"]})
        self.assertEqual(got[2], {"name": people[""]["email"], "mail": None})
        self.assertEqual(got[3], {"mail": 42, "name": people["42"]["email"]})

    def test_bad_input_fails_naming_the_line_and_writes_nothing(self):
        cases = [
            ("in.csv", "k,name\na,b\nc\n", [], "in.csv, line 3: 1 field where the header has 2"),
            ("in.csv", 'k,name\na,b\nc,"d\n', [], "in.csv, line 3: a quote that is never closed"),
            ("in.csv", 'k,name\na,"b"c\n', [], 'in.csv, line 2: a quoted field goes on'),
            ("in.csv", "key,name\na,b\n", [], "in.csv, line 1: the header has no column k"),
            ("in.csv", "k,nom\na,b\n", [], "in.csv, line 1: the header has no column name"),
            ("in.jsonl", '{"k": "a"}\n[1]\n', [], "in.jsonl, line 2: not a JSON object"),
            ("in.jsonl", b'{"k": "a"}\n{"k": "\xe9"}\n', [], "in.jsonl, line 2: byte 8 is not UTF-8"),
            ("in.jsonl", '{"k": {"a": 1}, "name": "x"}\n', [], "is an object or an array"),
            ("in.csv", "k,name\n", ["--replace", "x=nickname"], "unknown field 'nickname'"),
        ]
        for name, content, extra, message in cases:
            with self.subTest(message=message):
                source = self.path(name, content)
                target = self.path("out", "old content")
                out = run("mask", "--key", "k", "--replace", "name=first_name", *extra, "-d",
                          native(LISTS), "-o", native(target), native(source))
                self.assertIn(out.returncode, (1, 2))
                self.assertIn(message, out.stderr.decode())
                with open(target, "rb") as f:
                    self.assertEqual(f.read(), b"old content")

    def test_the_first_bad_row_is_told_whatever_the_threads(self):
        rows = ["k,name\n"] + ["key%d,Qxzv Jxwq %d\n" % (i, i) for i in range(60000)]
        rows[30000] = "ragged\n"
        rows[50000] = '"unterminated,x\n'
        source = self.path("in.csv", "".join(rows))
        for threads in ("1", "4"):
            out = run("mask", "--key", "k", "--replace", "name=first_name", "-d", native(LISTS),
                      "-j", threads, "-o", native(self.path("out")), native(source))
            self.assertEqual(out.returncode, 1)
            self.assertIn("in.csv, line 30001: 1 field where the header has 2", out.stderr.decode())
        self.assertFalse(os.path.exists(self.path("out")))

    def test_quoted_line_breaks_across_the_stretches_threads_take(self):
        # Megabytes of rows whose quoted notes hold line breaks, a few longer than what a thread
        # takes at a time (a quarter of a megabyte), so that rows straddle every cut.
        rng = random.Random(9)
        rows = ["k,name,note\n"]
        for i in range(40000):
            note = rng.choice(['"a\nb"', "plain", '"%s"' % ("x\n" * rng.randrange(1, 400))])
            rows.append("key%d,Qxzv,%s\n" % (i % 5000, note))
        for at in (1000, 20000):
            rows[at] = 'key1,Jxwq,"%s"\n' % ("wide line\n" * 60000)
        good = "".join(rows)
        outputs = []
        for threads in ("1", "2", "4"):
            outputs.append(self.ok("mask", "--key", "k", "--replace", "name=last_name", "-j",
                                   threads, native(self.path("in.csv", good))))
        self.assertEqual(outputs[1], outputs[0], "-j 2 and -j 1 differ")
        self.assertEqual(outputs[2], outputs[0], "-j 4 and -j 1 differ")
        csv.field_size_limit(1 << 24)
        before = list(csv.reader(io.StringIO(good, newline="")))
        after = list(csv.reader(io.StringIO(outputs[0].decode(), newline="")))
        self.assertEqual([row[::2] for row in after], [row[::2] for row in before])
        # The line of a bad row, and of a quote never closed at the end, whatever the threads.
        middle = good.index("key7,", len(good) // 2)
        ragged = good[:middle] + "ragged\n" + good[middle:]
        unclosed = good + 'key9,Zvqx,"never closed\nx\n'
        for bad, message in ((ragged, "line %d: 1 field where the header has 3"
                              % (good.count("\n", 0, middle) + 1)),
                             (unclosed, "line %d: a quote that is never closed"
                              % (good.count("\n") + 1))):
            for threads in ("1", "4"):
                with self.subTest(message=message, threads=threads):
                    out = run("mask", "--key", "k", "--replace", "name=last_name", "-d",
                              native(LISTS), "-j", threads, native(self.path("bad.csv", bad)))
                    self.assertEqual(out.returncode, 1)
                    self.assertIn("bad.csv, " + message, out.stderr.decode())

    def test_a_secret_is_required_never_shown(self):
        source = self.path("in.csv", "k,name\na,b\n")
        target = self.path("out", "old content")
        short = self.path("short", "fifteen bytes!!\n")
        long_enough = self.path("long", "sixteen bytes!!!\r\n")
        mask = ["mask", "--key", "k", "--replace", "name=first_name", "-d", native(LISTS), "-o",
                native(target), native(source)]
        for args, secret, message in (
                ([], None, "give a secret with --secret-file FILE or the environment variable"),
                ([], b"fifteen bytes!!", "has 15 bytes; give at least 16"),
                (["--secret-file", native(short)], None, "has 15 bytes; give at least 16")):
            out = run(*args, *mask, secret=secret)
            self.assertEqual(out.returncode, 2)
            self.assertIn(message, out.stderr.decode())
            self.assertNotIn(b"fifteen", out.stderr)
        with open(target, "rb") as f:
            self.assertEqual(f.read(), b"old content")
        # The file's one line break is not the secret's: the same people as the variable's.
        out = run("--secret-file", native(long_enough), *mask, secret=None)
        self.assertEqual(out.returncode, 0, out.stderr)
        with open(target, "rb") as f:
            by_file = f.read()
        self.assertEqual(run(*mask, secret=b"sixteen bytes!!!").returncode, 0)
        with open(target, "rb") as f:
            self.assertEqual(f.read(), by_file)
        self.assertNotIn(b"sixteen", out.stderr + out.stdout)


if __name__ == "__main__":
    PROGRAM, LISTS = sys.argv[1], sys.argv[2]
    WINDOWS = "--windows" in sys.argv[3:]
    unittest.main(argv=[sys.argv[0]] + [a for a in sys.argv[3:] if a != "--windows"])
