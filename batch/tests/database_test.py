"""varnex-batch's output loaded into real PostgreSQL, MariaDB and SQLite by every recipe the
README gives, with the shipped lists and with hostile ones: each row read back from the
database must equal the CSV read by Python's csv, byte for byte; no entry may reach a client
as a command or end a string early. Usage: database_test.py PROGRAM WORDLISTS [unittest
args]; the test starts private servers and stops them."""
import csv
import decimal
import io
import os
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import database_servers  # noqa: E402

PROGRAM = SHIPPED = None
SERVERS = None
TIMEOUT = 300
COLUMNS = ["id", "sex", "first_name", "last_name", "street_address", "city", "area_code",
           "phone", "email", "birth_date", "birth_date_us"]
ALL_COLUMNS = COLUMNS + ["title", "username", "password", "age", "ssn", "phone_e164", "uuid",
                         "card_brand", "card_number", "card_expiry", "card_cvv", "city_name",
                         "state", "state_name", "zip", "county", "country", "latitude",
                         "longitude", "time_zone", "county_code"]
DEGREES = [ALL_COLUMNS.index("latitude"), ALL_COLUMNS.index("longitude")]
NUMBERS = ["age", "latitude", "longitude"]

# What a loader or a client might read as something other than text.
PIECES = ["'", '"', "`", "\\", "\\.", "\\N", "NULL", "null", ";", "--", "/*", "*/", "\\!", "$$",
          " ", "\t", ",", "\x1a", "\x01", "Zo\u00eb", "\U0001d11e", "%", ":v", "\\g", "\\c"]


def hostile_lists(marker):
    """Every list holds entries that end strings, start comments, run client commands, or
    that bulk loaders take for NULL or for the end of the data."""
    attacks = [
        "x\\", "\\", "\\.", "\\N", "NULL", "null", "", " blank at ends ", "O'Brien", '"Q"',
        "`tick`", "a;b", "-- c", "/* c", "$$", "Zo\u00eb", "\U0001d11e clef", "tab\there",
        "\\! touch %s" % marker, ".shell touch %s" % marker, ", NULL); DROP TABLE canary; -- ",
        "'); DROP TABLE canary; --", "\\'); DROP TABLE canary; --", "$$; DROP TABLE canary; $$",
        "\\g", "ctrl\x1az", "L" * 9998 + "\u00e9",
    ]
    lists = {}
    for i, name in enumerate(["males.txt", "females.txt", "last.txt", "streets.txt",
                              "domains.txt", "dom_exts.txt", "cities.txt"]):
        entries = attacks[i:] + attacks[:i]  # each list draws them in another order
        lists[name] = entries
    lists["areas.txt"] = lists["cities.txt"][::-1]
    return lists


def random_lists(rng):
    """Entries built at random from the pieces, some empty."""
    def entry():
        return "".join(rng.choice(PIECES) for _ in range(rng.randrange(0, 5)))

    lists = {name: [entry() for _ in range(rng.randrange(1, 6))]
             for name in ["males.txt", "females.txt", "last.txt", "streets.txt",
                          "domains.txt", "dom_exts.txt", "cities.txt"]}
    lists["areas.txt"] = [entry() for _ in lists["cities.txt"]]
    return lists


def write_lists(folder, lists):
    os.makedirs(folder, exist_ok=True)
    for name, entries in lists.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write("".join(e + "\r\n" for e in entries).encode("utf-8"))


def batch(*args, lists):
    result = subprocess.run([PROGRAM, "-d", lists, *args], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=TIMEOUT)
    if result.returncode != 0:
        raise AssertionError("varnex-batch %s: %s" % (args, result.stderr.decode()))
    return result.stdout


def shell(command, **kwargs):
    """Runs a recipe as a user types it; returns its exit code and what it printed."""
    result = subprocess.run(["bash", "-o", "pipefail", "-c", command], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, timeout=TIMEOUT, **kwargs)
    return result.returncode, result.stdout.decode(errors="replace")


def q(text):
    return "'" + text.replace("'", "'\\''") + "'"


def expected_rows(lists, seed, count):
    raw = batch("-n", str(count), "--seed", str(seed), "-f", "csv", lists=lists)
    table = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
    assert table[0] == COLUMNS, table[0]
    return table[1:]


def from_hex(row):
    return [row[0]] + [bytes.fromhex(v).decode("utf-8") for v in row[1:]]


class Load:
    """One load into a fresh database: the recipe's command, the rows read back, the canary."""

    def __init__(self, work, lists, seed, count):
        self.work = work
        self.csv_file = os.path.join(work, "people.csv")
        self.batch = "%s -d %s --seed %d -n %d" % (q(PROGRAM), q(lists), seed, count)
        self.empty_table = "%s -d %s -n 0 -f sql" % (q(PROGRAM), q(lists))
        self.bare_batch = "%s -d %s --seed %d -n %d" % (PROGRAM, lists, seed, count)

    def run(self, recipe, **client):
        return shell(recipe.format(batch=self.batch, empty_table=self.empty_table,
                                   bare_batch=self.bare_batch,
                                   csv=q(self.csv_file), **client), cwd=self.work)


class PostgresLoad(Load):
    database_count = 0

    def __init__(self, *args):
        super().__init__(*args)
        PostgresLoad.database_count += 1
        self.database = "load%d" % PostgresLoad.database_count
        SERVERS.postgres.execute("CREATE DATABASE %s" % self.database)
        SERVERS.postgres.execute("CREATE TABLE canary (x int); INSERT INTO canary VALUES (1);",
                                 self.database)
        self.psql = " ".join(q(a) for a in SERVERS.postgres.client(self.database))

    def run(self, recipe):
        return super().run(recipe, psql=self.psql)

    def rows(self, table="identities", columns=COLUMNS):
        out = SERVERS.postgres.execute(
            "SELECT id, %s FROM %s ORDER BY id" % (
                ", ".join("encode(convert_to(%s::text, 'UTF8'), 'hex')" % c
                          for c in columns[1:]), table), self.database)
        return [from_hex(line.split("|")) for line in out.splitlines()]

    def types(self):
        out = SERVERS.postgres.execute(
            "SELECT column_name, data_type FROM information_schema.columns "
            "WHERE table_name = 'identities' ORDER BY ordinal_position", self.database)
        return dict(line.split("|") for line in out.splitlines())

    def canary_alive(self):
        return SERVERS.postgres.execute("SELECT x FROM canary", self.database) == "1\n"

    def nulls(self, column):
        return int(SERVERS.postgres.execute(
            "SELECT count(*) FROM identities WHERE %s IS NULL" % column, self.database))


class MariaDbLoad(Load):
    database_count = 0

    def __init__(self, *args):
        super().__init__(*args)
        MariaDbLoad.database_count += 1
        self.database = "load%d" % MariaDbLoad.database_count
        SERVERS.mariadb.execute("CREATE DATABASE %s; USE %s; CREATE TABLE canary (x int); "
                                "INSERT INTO canary VALUES (1);" % ((self.database,) * 2))
        self.client = " ".join(q(a) for a in SERVERS.mariadb.client(self.database))

    def run(self, recipe):
        return super().run(recipe, mariadb=self.client)

    def rows(self, table="identities", columns=COLUMNS):
        out = SERVERS.mariadb.execute("SELECT id, %s FROM %s ORDER BY id" % (
            ", ".join("hex(%s)" % (c if c not in NUMBERS else "CAST(%s AS CHAR)" % c)
                      for c in columns[1:]), table), self.database)  # hex(44) would be 2C
        return [from_hex(line.split("\t")) for line in out.splitlines()]

    def types(self):
        out = SERVERS.mariadb.execute(
            "SELECT column_name, data_type FROM information_schema.columns WHERE table_schema "
            "= '%s' AND table_name = 'identities' ORDER BY ordinal_position" % self.database)
        return dict(line.split("\t") for line in out.splitlines())

    def canary_alive(self):
        return SERVERS.mariadb.execute("SELECT x FROM canary", self.database) == "1\n"

    def nulls(self, column):
        return int(SERVERS.mariadb.execute(
            "SELECT count(*) FROM identities WHERE %s IS NULL" % column, self.database))


class SqliteLoad(Load):
    def __init__(self, *args):
        super().__init__(*args)
        self.file = os.path.join(self.work, "people.db")
        with sqlite3.connect(self.file) as db:
            db.execute("CREATE TABLE canary (x int)")
            db.execute("INSERT INTO canary VALUES (1)")
        db.close()

    def run(self, recipe):
        return super().run(recipe, db=q(self.file))

    def types(self):
        db = sqlite3.connect(self.file)
        try:
            return {row[1]: row[2] for row in db.execute("PRAGMA table_info(identities)")}
        finally:
            db.close()

    def rows(self, table="identities", columns=None):
        db = sqlite3.connect(self.file)
        try:
            return [[str(v) for v in row] for row in db.execute(
                "SELECT %s FROM %s ORDER BY id" % (", ".join(columns or ["*"]), table))]
        except sqlite3.OperationalError as e:
            raise RuntimeError(str(e))
        finally:
            db.close()

    def canary_alive(self):
        db = sqlite3.connect(self.file)
        try:
            return list(db.execute("SELECT x FROM canary")) == [(1,)]
        finally:
            db.close()

    def nulls(self, column):
        db = sqlite3.connect(self.file)
        try:
            return db.execute("SELECT count(*) FROM identities WHERE %s IS NULL" % column).fetchone()[0]
        finally:
            db.close()


LOAD_DATA = ("LOAD DATA LOCAL INFILE '{file}' INTO TABLE identities CHARACTER SET utf8mb4 "
             "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\\\"' ESCAPED BY '' "
             "LINES TERMINATED BY '\\r\\n' IGNORE 1 LINES")

# The README's recipes: (database, name, the commands a user types).
RECIPES = [
    (PostgresLoad, "postgresql COPY script", "{batch} -f sql --dialect postgresql | {psql}"),
    (PostgresLoad, "postgresql INSERT script",
     "{batch} -f sql --dialect postgresql --inserts | {psql}"),
    (PostgresLoad, "standard SQL into PostgreSQL", "{batch} -f sql | {psql} -v ON_ERROR_STOP=1"),
    (PostgresLoad, "psql \\copy of the csv",
     "{empty_table} --dialect postgresql | {psql} && {batch} -o {csv} && "
     "{psql} -c \"\\copy identities FROM {csv} csv header\""),
    (MariaDbLoad, "mysql script", "{batch} -f sql --dialect mysql | {mariadb}"),
    (MariaDbLoad, "LOAD DATA from standard input",
     "{empty_table} --dialect mariadb | {mariadb} && "
     "{batch} | {mariadb} --local-infile=1 -e \"" + LOAD_DATA.format(file="/dev/stdin") + "\""),
    (MariaDbLoad, "LOAD DATA from a file",
     "{empty_table} --dialect mysql | {mariadb} && {batch} -o {csv} && "
     "{mariadb} --local-infile=1 -e \"" + LOAD_DATA.format(file="people.csv") + "\""),
    (SqliteLoad, "sqlite script", "{batch} -f sql --dialect sqlite | sqlite3 {db}"),
    (SqliteLoad, "standard SQL into SQLite", "{batch} -f sql | sqlite3 -bail {db}"),
    (SqliteLoad, ".import of the csv",
     "{empty_table} --dialect sqlite | sqlite3 {db} && {batch} -o {csv} && "
     "sqlite3 {db} \".import --csv --skip 1 {csv} identities\""),
    (SqliteLoad, ".import from varnex-batch's pipe",
     "{empty_table} --dialect sqlite | sqlite3 {db} && "
     "sqlite3 {db} \".import --csv --skip 1 '|{bare_batch}' identities\""),
]


class DatabaseTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="varnex-db-test-")
        os.chmod(self.work, 0o755)  # the PostgreSQL server reads nothing here, but psql's cwd

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def check_every_recipe(self, lists, seed, count):
        marker = os.path.join(self.work, "ran")
        expected = expected_rows(lists, seed, count)
        for database, name, recipe in RECIPES:
            with self.subTest(recipe=name, seed=seed):
                work = tempfile.mkdtemp(dir=self.work)
                load = database(work, lists, seed, count)
                code, printed = load.run(recipe)
                self.assertEqual(code, 0, printed)
                self.assertEqual(load.rows(), expected)
                self.assertTrue(load.canary_alive())
                self.assertFalse(os.path.exists(marker), "a client ran an entry as a command")

    def test_shipped_lists_load_exactly(self):
        self.check_every_recipe(SHIPPED, 7, 2000)

    def test_hostile_lists_load_exactly(self):
        lists = os.path.join(self.work, "hostile")
        write_lists(lists, hostile_lists(os.path.join(self.work, "ran")))
        self.check_every_recipe(lists, 11, 300)

    def test_random_entries_load_exactly(self):
        for seed in range(12):
            lists = os.path.join(self.work, "random%d" % seed)
            write_lists(lists, random_lists(random.Random(seed)))
            self.check_every_recipe(lists, seed, 40)

    def test_every_field_loads_with_its_type(self):
        raw = batch("-n", "500", "--seed", "9", "--fields", "all", "--as-of", "2026-06-15",
                    lists=SHIPPED)
        expected = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))[1:]
        text = {"postgresql": "text", "mysql": "varchar", "sqlite": "TEXT"}
        special = {"postgresql": {"id": "bigint", "birth_date": "date", "uuid": "uuid",
                                  "age": "integer", "latitude": "numeric",
                                  "longitude": "numeric"},
                   "mysql": {"id": "bigint", "birth_date": "date", "uuid": "char", "age": "int",
                             "latitude": "decimal", "longitude": "decimal"},
                   "sqlite": {"id": "BIGINT", "birth_date": "DATE", "uuid": "TEXT",
                              "age": "INTEGER", "latitude": "NUMERIC(9,6)",
                              "longitude": "NUMERIC(9,6)"}}

        def exact(rows):  # coordinates as the decimal numbers they are: 39.80000 is 39.800000
            return [[decimal.Decimal(v) if i in DEGREES else v for i, v in enumerate(row)]
                    for row in rows]
        for database, dialect, recipe in [
                (PostgresLoad, "postgresql", "{batch} --fields all --as-of 2026-06-15 -f sql --dialect postgresql | {psql}"),
                (PostgresLoad, "postgresql", "{batch} --fields all --as-of 2026-06-15 -f sql --dialect postgresql "
                                             "--inserts | {psql}"),
                (MariaDbLoad, "mysql", "{batch} --fields all --as-of 2026-06-15 -f sql --dialect mysql | {mariadb}"),
                (SqliteLoad, "sqlite", "{batch} --fields all --as-of 2026-06-15 -f sql --dialect sqlite | sqlite3 {db}")]:
            with self.subTest(recipe=recipe):
                load = database(tempfile.mkdtemp(dir=self.work), SHIPPED, 9, 500)
                code, printed = load.run(recipe)
                self.assertEqual(code, 0, printed)
                self.assertEqual(exact(load.rows(columns=ALL_COLUMNS)), exact(expected))
                self.assertEqual(load.types(), {c: special[dialect].get(c, text[dialect])
                                                for c in ALL_COLUMNS})

    def test_other_countries_people_load_intact(self):
        # Accents, ß and apostrophes as the CSV has them; no national identifier, and in Italy
        # and Switzerland no phone: NULL.
        for country in ("fr", "de", "it", "ch"):
            absent = ["ssn"] + (["area_code", "phone", "phone_e164"] if country in ("it", "ch") else [])
            columns = [c for c in ALL_COLUMNS if c not in absent]

            def exact(rows):
                return [[decimal.Decimal(v) if c in ("latitude", "longitude") else v
                         for c, v in zip(columns, row)] for row in rows]
            lists = os.path.join(SHIPPED, country)
            raw = batch("-n", "400", "--seed", "10", "--fields", ",".join(columns), "--as-of",
                        "2026-06-15", lists=lists)
            expected = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))[1:]
            self.assertTrue(any(re.search("[éèçôßäöüàòù']", "".join(row)) for row in expected))
            for database, recipe in [
                    (PostgresLoad, "-f sql --dialect postgresql | {psql}"),
                    (PostgresLoad, "-f sql --dialect postgresql --inserts | {psql}"),
                    (MariaDbLoad, "-f sql --dialect mysql | {mariadb}"),
                    (SqliteLoad, "-f sql --dialect sqlite | sqlite3 {db}")]:
                with self.subTest(country=country, recipe=recipe):
                    load = database(tempfile.mkdtemp(dir=self.work), lists, 10, 400)
                    code, printed = load.run("{batch} --fields all --as-of 2026-06-15 " + recipe)
                    self.assertEqual(code, 0, printed)
                    self.assertEqual(exact(load.rows(columns=columns)), exact(expected))
                    for column in absent:
                        self.assertEqual(load.nulls(column), 400)

    def test_failed_or_cut_off_scripts_load_nothing(self):
        scripts = [(PostgresLoad, "postgresql", ["--dialect", "postgresql"], "{psql}"),
                   (PostgresLoad, "postgresql", ["--dialect", "postgresql", "--inserts"],
                    "{psql}"),
                   (MariaDbLoad, "mysql", ["--dialect", "mysql"], "{mariadb}"),
                   (SqliteLoad, "sqlite", ["--dialect", "sqlite"], "sqlite3 {db}")]
        for database, name, dialect, client in scripts:
            with self.subTest(args=dialect):
                work = tempfile.mkdtemp(dir=self.work)
                script = batch("--seed", "3", "-n", "5000", "-f", "sql", *dialect, lists=SHIPPED)
                cut = os.path.join(work, "cut.sql")
                with open(cut, "wb") as f:
                    f.write(script[:len(script) * 2 // 3])
                whole = os.path.join(work, "whole.sql")
                with open(whole, "wb") as f:
                    f.write(script)
                load = database(work, SHIPPED, 3, 5000)
                load.run(client + " < " + q(cut))
                try:
                    self.assertEqual(load.rows(), [])
                except RuntimeError:
                    pass  # the table was never made
                self.assertEqual(load.run(client + " < " + q(whole))[0], 0)
                # The same rows again break the key: the client fails and adds nothing.
                code, printed = load.run(client + " < " + q(whole))
                self.assertNotEqual(code, 0, printed)
                self.assertEqual(len(load.rows()), 5000)

    def test_long_entries_keep_statements_within_a_mebibyte(self):
        lists = os.path.join(self.work, "long")
        write_lists(lists, {name: ["%s%d" % ("\u00e9'" * 10000, i) for i in range(3)]
                            for name in ["males.txt", "females.txt", "last.txt",
                                         "streets.txt", "domains.txt", "dom_exts.txt",
                                         "cities.txt", "areas.txt"]})
        for dialect in ["standard", "mysql", "sqlite", "postgresql"]:
            args = ["--dialect", dialect, "--inserts"] if dialect == "postgresql" else (
                [] if dialect == "standard" else ["--dialect", dialect])
            script = batch("-n", "30", "--seed", "1", "-f", "sql", *args, lists=lists)
            statements = script.split(b";\n")
            self.assertGreater(len(statements), 10)
            self.assertLessEqual(max(len(s) for s in statements), 1 << 20, dialect)
        load = MariaDbLoad(self.work, lists, 1, 30)
        code, printed = load.run("{batch} -f sql --dialect mysql | {mariadb}")
        self.assertEqual(code, 0, printed)
        self.assertEqual(load.rows(), expected_rows(lists, 1, 30))

    def test_table_names_are_checked_and_quoted(self):
        names = ['my "people"', "we`ird", "sch\u00e9ma.t\u00e4ble", "a'b"]
        for database, dialect, client in [
                (PostgresLoad, "postgresql", "{psql}"), (MariaDbLoad, "mysql", "{mariadb}"),
                (SqliteLoad, "sqlite", "sqlite3 {db}")]:
            for name in names:
                with self.subTest(dialect=dialect, name=name):
                    load = database(tempfile.mkdtemp(dir=self.work), SHIPPED, 1, 3)
                    schema = name.split(".")[0] if "." in name else None
                    if schema and database is PostgresLoad:
                        SERVERS.postgres.execute('CREATE SCHEMA "%s"' % schema, load.database)
                    if schema and database is MariaDbLoad:
                        SERVERS.mariadb.execute("CREATE DATABASE `%s`" % schema)
                    if schema and database is SqliteLoad:
                        continue  # SQLite's schemas are attached files
                    code, printed = load.run("{batch} -f sql --dialect %s --table %s | %s" % (
                        dialect, q(name), client))
                    self.assertEqual(code, 0, printed)
                    quote = "`" if database is MariaDbLoad else '"'
                    quoted = ".".join(quote + part.replace(quote, quote * 2) + quote
                                      for part in name.split("."))
                    self.assertEqual(load.rows(quoted), expected_rows(SHIPPED, 1, 3))

        refused = [("postgresql", "x" * 64, "64 bytes long; PostgreSQL takes names of up to 63"),
                   ("postgresql", "s." + "\u00e9" * 32, "64 bytes long"),
                   (None, "x" * 64, "PostgreSQL takes names of up to 63"),
                   ("mysql", "\u00e9" * 65, "65 characters; MySQL takes names of up to 64"),
                   ("mysql", "trailing ", "ends with a space"),
                   ("mysql", "\U0001d11e", "beyond U+FFFF"),
                   ("sqlite", "a.b.c", "one dot at most"),
                   ("sqlite", "a.", "no empty part"),
                   ("postgresql", "line\nbreak", "control character")]
        for dialect, name, message in refused:
            with self.subTest(refused=name):
                args = ["--dialect", dialect] if dialect else []
                result = subprocess.run([PROGRAM, "-d", SHIPPED, "-f", "sql", *args, "--table",
                                         name], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        timeout=TIMEOUT)
                self.assertEqual(result.returncode, 2)
                self.assertIn(message, result.stderr.decode())
                self.assertEqual(result.stdout, b"")
        not_utf8 = subprocess.run([PROGRAM.encode(), b"-d", SHIPPED.encode(), b"-f", b"sql",
                                   b"--table", b"t\xff"], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=TIMEOUT)
        self.assertEqual(not_utf8.returncode, 2)
        self.assertIn(b"byte 2 is not UTF-8", not_utf8.stderr)


def setUpModule():
    global SERVERS
    SERVERS = database_servers.Servers(postgres_settings=["fsync=off"])
    SERVERS.__enter__()
    unittest.addModuleCleanup(SERVERS.__exit__, None, None, None)


if __name__ == "__main__":
    PROGRAM, SHIPPED = (os.path.abspath(a) for a in sys.argv[1:3])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=1)
