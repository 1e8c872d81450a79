"""The README's recipes that pseudonymise a customers table in place, run as a user types them
against private PostgreSQL and MariaDB servers and SQLite: every row kept, no real name, e-mail,
phone or address left, the same made-up person for the rows of the same key, every other column
as it was. Usage: pseudonymise_test.py PROGRAM LISTS [unittest args]."""
import os
import random
import shlex
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from database_servers import Servers  # noqa: E402

PROGRAM = LISTS = None
SERVERS = None
SECRET = "a secret only the test knows"
FIELDS = "first_name,last_name,email,phone,street_address,city"

# The README's recipes: (database, the commands a user types). {batch} is varnex-batch with its
# lists, {client} the database's client for the shop database.
RECIPES = {
    "postgresql": (
        '{client} -At -c "SELECT DISTINCT COALESCE(email, \'\') FROM customers" > keys.txt && '
        "{batch} --keys keys.txt --fields " + FIELDS + " -f sql --dialect postgresql "
        "--table people | {client} -v ON_ERROR_STOP=1 && "
        '{client} -v ON_ERROR_STOP=1 -c "UPDATE customers c SET name = p.first_name || \' \' || '
        "p.last_name, email = p.email, phone = p.phone, address = p.street_address || ', ' || "
        "p.city FROM people p WHERE p.key = COALESCE(c.email, ''); DROP TABLE people\""),
    "mariadb": (
        '{client} -N -B -r -e "SELECT DISTINCT COALESCE(email, \'\') COLLATE utf8mb4_bin FROM '
        'customers" > keys.txt && '
        "{batch} --keys keys.txt --fields " + FIELDS + " -f sql --dialect mariadb "
        "--table people | {client} && "
        '{client} -e "UPDATE customers c JOIN people p ON p.\\`key\\` = COALESCE(c.email, \'\') '
        "COLLATE utf8mb4_bin SET c.name = CONCAT(p.first_name, ' ', p.last_name), "
        "c.email = p.email, c.phone = p.phone, c.address = CONCAT(p.street_address, ', ', "
        'p.city); DROP TABLE people"'),
    "sqlite": (
        '{client} "SELECT DISTINCT COALESCE(email, \'\') FROM customers" > keys.txt && '
        "{batch} --keys keys.txt --fields " + FIELDS + " -f sql --dialect sqlite "
        "--table people | {client} && "
        "{client} \"UPDATE customers SET name = p.first_name || ' ' || p.last_name, "
        "email = p.email, phone = p.phone, address = p.street_address || ', ' || p.city "
        "FROM people AS p WHERE p.\\\"key\\\" = COALESCE(customers.email, ''); "
        'DROP TABLE people"'),
}

CREATE = ("CREATE TABLE customers (id INTEGER PRIMARY KEY, name VARCHAR(200), "
          "email VARCHAR(200), phone VARCHAR(40), address VARCHAR(300), spend NUMERIC(10,2))")


def customers(rng):
    """Rows with words no list holds, keys repeated, in two cases, empty and NULL."""
    def word():
        return "".join(rng.choice(["qx", "zv", "wq", "jx", "vq"]) for _ in range(4)).title()
    emails = ["%s@real.example" % word().lower() for _ in range(60)]
    emails += [emails[0].upper(), "", None]
    rows = []
    for i in range(400):
        rows.append((i + 1, "%s %s" % (word(), word()), rng.choice(emails),
                     "555-%04d" % rng.randrange(10000), "%d %s Road" % (i, word()),
                     "%d.%02d" % (rng.randrange(1000), rng.randrange(100))))
    return rows


def sql_text(value):
    return "NULL" if value is None else "'" + value.replace("'", "''") + "'"


class PseudonymiseTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="varnex-pseudonymise-")
        os.chmod(self.work, 0o755)
        self.rows = customers(random.Random(3))
        self.inserts = "".join(
            "INSERT INTO customers VALUES (%d, %s, %s, %s, %s, %s);\n" % (
                r[0], sql_text(r[1]), sql_text(r[2]), sql_text(r[3]), sql_text(r[4]), sql_text(r[5]))
            for r in self.rows)

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def pseudonymise(self, database, client, read):
        batch = "%s -d %s" % (shlex.quote(PROGRAM), shlex.quote(LISTS))
        result = subprocess.run(RECIPES[database].format(batch=batch, client=client), shell=True,
                                cwd=self.work, capture_output=True,
                                env={**os.environ, "VARNEX_SECRET": SECRET}, timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
        after = sorted(read(), key=lambda row: int(row[0]))
        self.assertEqual(len(after), len(self.rows))
        real = {value for row in self.rows for value in row[1:5] if value}
        person_of = {}
        for before, now in zip(self.rows, after):
            self.assertEqual((int(now[0]), str(now[5])), (before[0], before[5]))
            for value in now[1:5]:
                self.assertNotIn(value, real, database)
            key = before[2] or ""
            self.assertEqual(person_of.setdefault(key, tuple(now[1:5])), tuple(now[1:5]))
        self.assertEqual(len(set(person_of.values())), len(person_of), "two keys, one person")

    def test_postgresql(self):
        SERVERS.postgres.execute("CREATE DATABASE shop")
        SERVERS.postgres.execute(CREATE + ";\n" + self.inserts, "shop")
        client = " ".join(shlex.quote(a) for a in SERVERS.postgres.client("shop"))
        self.pseudonymise("postgresql", client, lambda: [
            line.split("|") for line in SERVERS.postgres.execute(
                "SELECT id, name, email, phone, address, spend FROM customers", "shop").splitlines()])

    def test_mariadb(self):
        SERVERS.mariadb.execute("CREATE DATABASE shop CHARACTER SET utf8mb4")
        SERVERS.mariadb.execute(CREATE + ";\n" + self.inserts, "shop")
        client = " ".join(shlex.quote(a) for a in SERVERS.mariadb.client("shop"))
        self.pseudonymise("mariadb", client, lambda: [
            line.split("\t") for line in SERVERS.mariadb.execute(
                "SELECT id, name, email, phone, address, spend FROM customers", "shop").splitlines()])

    def test_sqlite(self):
        path = os.path.join(self.work, "shop.db")
        db = sqlite3.connect(path)
        db.executescript(CREATE.replace("NUMERIC(10,2)", "TEXT") + ";\n" + self.inserts)
        db.close()

        def read():
            db = sqlite3.connect(path)
            try:
                return list(db.execute("SELECT id, name, email, phone, address, spend FROM customers"))
            finally:
                db.close()
        self.pseudonymise("sqlite", "sqlite3 " + shlex.quote(path), read)


if __name__ == "__main__":
    PROGRAM, LISTS = sys.argv[1], sys.argv[2]
    with Servers() as SERVERS:
        unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
