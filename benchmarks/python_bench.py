"""The Python package's speed and memory, each figure beside its baseline in the same run.
Usage: python_bench.py VARNEX_BATCH WORDLISTS FOLDER"""
import os
import shutil
import subprocess
import sys
import time

import varnex

ROUNDS = 3
SEED = 1


def best(work):
    """The fastest of ROUNDS runs, in seconds."""
    times = []
    for _ in range(ROUNDS):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def faker_people(count):
    from faker import Faker
    fake = Faker("en_US")
    fake.seed_instance(SEED)
    for i in range(count):
        male = fake.boolean()
        birth = fake.date_of_birth(minimum_age=40, maximum_age=60)
        yield (i + 1, "male" if male else "female",
               fake.first_name_male() if male else fake.first_name_female(), fake.last_name(),
               fake.street_address(), fake.city(), fake.numerify("(###)"), fake.phone_number(),
               fake.email(), birth, "%d/%d/%02d" % (birth.month, birth.day, birth.year % 100))


def faker_people_every_field(count):
    """Faker making what a varnex.Person holds: the eleven columns and the fields beyond."""
    import datetime
    from faker import Faker
    fake = Faker("en_US")
    fake.seed_instance(SEED)
    today = datetime.date(2026, 6, 15)
    for person in faker_people(count):
        birth = person[9]
        brand = fake.credit_card_provider()
        yield person + (
            "Mr." if person[1] == "male" else "Ms.", fake.user_name(),
            fake.password(length=14), today.year - birth.year, fake.ssn(),
            fake.numerify("+1##########"), fake.uuid4(), brand, fake.credit_card_number(),
            fake.credit_card_expire(), fake.credit_card_security_code())


def drain(iterable):
    for _ in iterable:
        pass


def peak_memory_of_people(lists, count):
    """Peak resident memory, in MiB, of a fresh process that iterates people(count)."""
    # VmHWM, not ru_maxrss: Linux keeps ru_maxrss across exec, so it would be this process's.
    code = ("import re, varnex\n"
            "g = varnex.Generator(varnex.Lists.from_folder(%r), seed=1)\n"
            "for p in g.people(%d): pass\n"
            "print(re.search(r'VmHWM:\\s*(\\d+)', open('/proc/self/status').read())[1])"
            % (lists, count))
    out = subprocess.run([sys.executable, "-c", code], check=True, stdout=subprocess.PIPE)
    return int(out.stdout) / 1024


def line(what, figure, baseline, ratio, target):
    print("%-44s %14s %14s %8.2fx  (target %s)" % (what, figure, baseline, ratio, target))


def main():
    batch, lists, folder = (os.path.abspath(a) for a in sys.argv[1:4])
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    generator = varnex.Generator(varnex.Lists.from_folder(lists), seed=SEED)
    print("Python %s, best of %d; figure and baseline side by side" % (
        sys.version.split()[0], ROUNDS))
    print("%-44s %14s %14s %9s" % ("", "varnex", "baseline", "ratio"))

    n = 1_000_000
    ours = n / best(lambda: drain(generator.people(n)))
    theirs = 20_000 / best(lambda: drain(faker_people(20_000)))
    line("people() beside Faker, people/s", "%.0f" % ours, "%.0f" % theirs, ours / theirs,
         ">= 100x")
    theirs = 5_000 / best(lambda: drain(faker_people_every_field(5_000)))
    line("people(), every field, beside Faker's same", "%.0f" % ours, "%.0f" % theirs,
         ours / theirs, ">= 300x")

    csv_file = os.path.join(folder, "people.csv")
    subprocess.run([batch, "-d", lists, "--seed", str(SEED), "-n", str(n), "-j", "1",
                    "--no-progress", "-o", csv_file], check=True)
    import pandas
    ours = best(lambda: generator.to_pandas(n))
    theirs = best(lambda: pandas.read_csv(csv_file))
    line("to_pandas(10^6) beside read_csv, seconds", "%.3f" % ours, "%.3f" % theirs,
         ours / theirs, "<= 0.5x")

    written = os.path.join(folder, "written.csv")
    ours = best(lambda: generator.write(written, n))
    theirs = best(lambda: subprocess.run([batch, "-d", lists, "--seed", str(SEED), "-n", str(n),
                                          "-j", "1", "--no-progress", "-o", csv_file],
                                         check=True))
    line("write(10^6 csv) beside varnex-batch -j1, s", "%.3f" % ours, "%.3f" % theirs,
         ours / theirs, "<= 1.1x")

    small = peak_memory_of_people(lists, 10**6)
    large = peak_memory_of_people(lists, 10**8)
    line("people(10^8) beside people(10^6), peak MiB", "%.1f" % large, "%.1f" % small,
         large / small, "<= 1.1x")


if __name__ == "__main__":
    main()
