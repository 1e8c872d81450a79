"""The fields beyond the window's seven lines, as varnex-batch writes them with --fields all,
judged by real consumers: Python's csv, json and uuid, python-stdnum for Social Security and
taxpayer numbers. Usage: fields_test.py PROGRAM WORDLISTS [unittest args]."""
import csv
import datetime
import io
import json
import re
import subprocess
import sys
import unittest
import uuid
import zoneinfo

from stdnum.us import itin, ssn

PROGRAM = None
LISTS = None
TIMEOUT = 300
# The groups the IRS gives 9XX numbers as ITINs (50-65, 70-88, 90-92, 94-99) and ATINs (93).
TAXPAYER_GROUPS = set(range(50, 66)) | set(range(70, 89)) | set(range(90, 100))
# Test cards as payment processors publish them (Stripe's documentation): brand and number.
PUBLISHED_CARDS = {
    "4242424242424242": "Visa", "4000056655665556": "Visa", "4012888888881881": "Visa",
    "5555555555554444": "Mastercard", "2223003122003222": "Mastercard",
    "5105105105105100": "Mastercard", "5200828282828210": "Mastercard",
    "378282246310005": "American Express", "371449635398431": "American Express",
    "6011111111111117": "Discover", "6011000990139424": "Discover",
    "3056930009020004": "Diners Club", "36227206271667": "Diners Club",
    "3566002020360505": "JCB", "6200000000000005": "UnionPay",
}


def luhn_valid(number):
    total = 0
    for i, digit in enumerate(int(d) for d in reversed(number)):
        total += digit if i % 2 == 0 else (2 * digit if digit < 5 else 2 * digit - 9)
    return total % 10 == 0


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

    def test_cards_are_published_test_cards_that_expire_after_the_day(self):
        brands = set()
        for row in rows(20000, "--seed", "15", "--as-of", "2026-12-31"):
            number = row["card_number"]
            self.assertTrue(luhn_valid(number), number)
            self.assertEqual(PUBLISHED_CARDS[number], row["card_brand"])
            self.assertRegex(row["card_cvv"],
                             r"^\d{4}$" if row["card_brand"] == "American Express" else r"^\d{3}$")
            month, year = map(int, row["card_expiry"].split("/"))
            self.assertTrue(1 <= month <= 12, row["card_expiry"])
            self.assertTrue((2027, 1) <= (2000 + year, month) <= (2031, 12), row["card_expiry"])
            brands.add(row["card_brand"])
        self.assertEqual(brands, set(PUBLISHED_CARDS.values()))

    def test_ages_are_whole_years_on_the_day_given(self):
        on = datetime.date(2028, 2, 29)
        for args in (["--as-of", on.isoformat()], ["--as-of", on.isoformat(), "--ages", "0-3"]):
            for row in rows(20000, "--seed", "16", *args):
                born = datetime.date.fromisoformat(row["birth_date"])
                age = on.year - born.year - ((on.month, on.day) < (born.month, born.day))
                self.assertEqual(int(row["age"]), age, row)
                if "--ages" in args:
                    self.assertTrue(0 <= age <= 3, row)

    def test_place_fields_agree_with_the_city_line_and_the_world(self):
        places = set()
        for row in rows(20000, "--seed", "17"):
            self.assertEqual(row["city"], "%s, %s %s" % (row["city_name"], row["state"], row["zip"]))
            self.assertRegex(row["zip"], r"^\d{5}$")
            self.assertEqual(row["country"], "US")
            zone = zoneinfo.ZoneInfo(row["time_zone"])  # an IANA zone Python knows
            self.assertTrue(str(zone).startswith(("America/", "Pacific/")), zone)
            latitude, longitude = float(row["latitude"]), float(row["longitude"])
            self.assertTrue(18 < latitude < 72 and -180 < longitude < -65, row)  # the 50 states
            places.add(row["city"])
        with open(LISTS + "/cities.txt", encoding="ascii") as f:
            self.assertEqual(places, set(f.read().splitlines()))  # 20,000 people reach them all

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
