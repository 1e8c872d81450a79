"""The fields beyond the window's seven lines, as varnex-batch writes them with --fields all,
judged by real consumers: Python's csv, json and uuid, python-stdnum for Social Security and
taxpayer numbers. Usage: fields_test.py PROGRAM WORDLISTS [unittest args]."""
import csv
import io
import json
import re
import subprocess
import sys
import unittest
import uuid

from stdnum.us import itin, ssn

PROGRAM = None
LISTS = None
TIMEOUT = 300
# The groups the IRS gives 9XX numbers as ITINs (50-65, 70-88, 90-92, 94-99) and ATINs (93).
TAXPAYER_GROUPS = set(range(50, 66)) | set(range(70, 89)) | set(range(90, 100))


def batch(*args):
    return subprocess.run([PROGRAM, "-d", LISTS, "--no-progress", *args], check=True,
                          stdout=subprocess.PIPE, timeout=TIMEOUT).stdout


def rows(count, *args):
    return list(csv.DictReader(io.StringIO(
        batch("-n", str(count), "--fields", "all", *args).decode("utf-8"), newline="")))


class FieldsTest(unittest.TestCase):
    def test_each_field_agrees_with_the_others(self):
        for options in ([], ["--unique-emails", "--fictional-phones"]):
            for row in rows(20000, "--seed", "11", *options):
                self.assertEqual(row["title"], {"male": "Mr.", "female": "Ms."}[row["sex"]])
                self.assertEqual(row["username"], row["email"].split("@")[0])
                self.assertEqual(row["phone_e164"],
                                 "+1" + re.sub(r"\D", "", row["phone"]), row)
                password = row["password"]
                self.assertTrue(12 <= len(password) <= 16, password)
                for group in (r"[A-Z]", r"[a-z]", r"[0-9]", r"[^A-Za-z0-9]"):
                    self.assertRegex(password, group)

    def test_made_up_numbers_belong_to_no_one(self):
        seen = set()
        for row in rows(50000, "--seed", "12"):
            number = row["ssn"]
            self.assertRegex(number, r"^9\d\d-\d\d-\d{4}$")
            self.assertFalse(ssn.is_valid(number), number)
            self.assertFalse(itin.is_valid(number), number)
            group, serial = int(number[4:6]), int(number[7:])
            self.assertNotIn(group, TAXPAYER_GROUPS | {0}, number)
            self.assertNotEqual(serial, 0, number)
            seen.add(number)
        self.assertGreater(len(seen), 49000, "the numbers are drawn, not few")

    def test_uuids_are_version_4_and_distinct_over_a_million(self):
        out = batch("-n", "1000000", "--seed", "13", "--fields", "uuid", "--no-header", "-j", "2")
        values = out.decode("ascii").split("\r\n")[:-1]
        self.assertEqual(len(values), 1000000)
        self.assertEqual(len(set(values)), 1000000)
        for value in values[:20000]:
            parsed = uuid.UUID(value)
            self.assertEqual((parsed.version, parsed.variant), (4, uuid.RFC_4122), value)
            self.assertEqual(str(parsed), value)

    def test_new_fields_leave_the_old_ones_as_they_were(self):
        default = batch("-n", "3000", "--seed", "14", "-f", "jsonl").decode("utf-8")
        every = batch("-n", "3000", "--seed", "14", "-f", "jsonl", "--fields", "all")
        for old, new in zip(default.splitlines(), every.decode("utf-8").splitlines()):
            new_row = json.loads(new)
            self.assertEqual(json.loads(old), {k: new_row[k] for k in json.loads(old)})


if __name__ == "__main__":
    PROGRAM, LISTS = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
