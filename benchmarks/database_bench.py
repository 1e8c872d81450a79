"""How fast varnex-batch fills real databases, each recipe beside the database's own bulk load
of a ready file of the same rows, measured in one run on private servers: PostgreSQL's COPY
script through psql beside psql's \\copy of a CSV file, MariaDB's LOAD DATA from varnex-batch's
pipe beside LOAD DATA of a file, SQLite's script beside .import; the INSERT scripts beside
them. Usage: database_bench.py PROGRAM WORDLISTS FOLDER [COUNT]; FOLDER holds the ready files."""
import glob
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "batch",
                                "tests"))
import database_servers  # noqa: E402

ROUNDS = 5
LOAD_DATA = ("LOAD DATA LOCAL INFILE '{file}' INTO TABLE identities CHARACTER SET utf8mb4 "
             "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"' ESCAPED BY '' "
             "LINES TERMINATED BY '\\r\\n' IGNORE 1 LINES")


def main():
    program, lists, folder = (os.path.abspath(a) for a in sys.argv[1:4])
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 1_000_000
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    batch = [program, "-d", lists, "--seed", "1", "-n", str(count), "--no-progress"]
    ready = os.path.join(folder, "people.csv")
    subprocess.run(batch + ["-o", ready], check=True)
    script = lambda *dialect: subprocess.run(  # noqa: E731
        [program, "-d", lists, "--seed", "1", "-n", "0", "-f", "sql", *dialect], check=True,
        stdout=subprocess.PIPE).stdout

    print("%d identities, shipped lists, best of %d; rows per second" % (count, ROUNDS))
    with database_servers.Servers() as servers:
        pg, my = servers.postgres, servers.mariadb
        serial = iter(range(1, 10 ** 6))

        # Each load goes into a new database; the one before is dropped and, in PostgreSQL,
        # written out by a checkpoint first, so that no load pays for the one before it.
        def fresh_postgres(with_table):
            name = "bench%d" % next(serial)
            pg.execute("DROP DATABASE IF EXISTS bench%d" % max(0, int(name[5:]) - 1))
            pg.execute("CREATE DATABASE " + name)
            if with_table:
                subprocess.run(pg.client(name), input=script("--dialect", "postgresql"),
                               check=True)
            pg.execute("CHECKPOINT")
            return pg.client(name)

        def fresh_mariadb(with_table):
            name = "bench%d" % next(serial)
            my.execute("DROP DATABASE IF EXISTS bench%d" % max(0, int(name[5:]) - 1))
            my.execute("CREATE DATABASE " + name)
            if with_table:
                subprocess.run(my.client(name), input=script("--dialect", "mysql"), check=True)
            return my.client(name) + ["--local-infile=1"]

        def fresh_sqlite(with_table):
            for old in glob.glob(os.path.join(folder, "bench*.db")):
                os.remove(old)
            path = os.path.join(folder, "bench%d.db" % next(serial))
            if with_table:
                subprocess.run(["sqlite3", path], input=script("--dialect", "sqlite"),
                               check=True)
            return ["sqlite3", path]

        def pipe(args, client):
            producer = subprocess.Popen(batch + args, stdout=subprocess.PIPE)
            subprocess.run(client, stdin=producer.stdout, check=True, stdout=subprocess.DEVNULL)
            producer.stdout.close()
            if producer.wait() != 0:
                raise RuntimeError("varnex-batch failed")

        # (database, what, whether it needs the table first, how to load into a client)
        cases = [
            ("PostgreSQL", "psql \\copy of a ready CSV file (baseline)", True,
             lambda c: subprocess.run(c + ["-c", "\\copy identities FROM '%s' csv header"
                                           % ready], check=True, stdout=subprocess.DEVNULL)),
            ("PostgreSQL", "varnex-batch -f sql --dialect postgresql | psql", False,
             lambda c: pipe(["-f", "sql", "--dialect", "postgresql"], c)),
            ("PostgreSQL", "varnex-batch -f sql --dialect postgresql --inserts | psql", False,
             lambda c: pipe(["-f", "sql", "--dialect", "postgresql", "--inserts"], c)),
            ("MariaDB", "LOAD DATA LOCAL INFILE of a ready CSV file (baseline)", True,
             lambda c: subprocess.run(c + ["-e", LOAD_DATA.format(file=ready)], check=True)),
            ("MariaDB", "varnex-batch | LOAD DATA LOCAL INFILE '/dev/stdin'", True,
             lambda c: pipe([], c + ["-e", LOAD_DATA.format(file="/dev/stdin")])),
            ("MariaDB", "varnex-batch -f sql --dialect mysql | mariadb", False,
             lambda c: pipe(["-f", "sql", "--dialect", "mysql"], c)),
            ("SQLite", ".import --csv of a ready CSV file (baseline)", True,
             lambda c: subprocess.run(c + [".import --csv --skip 1 '%s' identities" % ready],
                                      check=True)),
            ("SQLite", "varnex-batch -f sql --dialect sqlite | sqlite3", False,
             lambda c: pipe(["-f", "sql", "--dialect", "sqlite"], c)),
            ("SQLite", ".import --csv '|varnex-batch ...'", True,
             lambda c: subprocess.run(c + [".import --csv --skip 1 '|%s' identities"
                                           % " ".join(batch)], check=True)),
        ]
        fresh = {"PostgreSQL": fresh_postgres, "MariaDB": fresh_mariadb, "SQLite": fresh_sqlite}
        best = {}
        for _ in range(ROUNDS):  # rounds side by side, so drift hits every case alike
            for database, what, with_table, load in cases:
                client = fresh[database](with_table)
                started = time.perf_counter()
                load(client)
                elapsed = time.perf_counter() - started
                best[what] = min(best.get(what, elapsed), elapsed)

        baseline = None
        for database, what, _, _ in cases:
            if "(baseline)" in what:
                baseline = best[what]
                print("\n" + database)
            rate = count / best[what]
            print("  %-62s %10.0f  %5.2fs  %4.0f%% of baseline" % (
                what, rate, best[what], 100 * baseline / best[what]))


if __name__ == "__main__":
    main()
