"""Prints the figures of masking, each beside its baseline measured in the same run, on
1,000,000 CSV rows (five columns replaced, three kept, each key in four rows): varnex-batch mask
on one thread beside Miller copying the same file, two threads beside one, and mask and the
Python package's people_for beside Python Faker seeded with each row's key.
Usage: mask_bench.py VARNEX_BATCH LISTS WORK_FOLDER"""
import csv
import os
import random
import subprocess
import sys
import time

import varnex

batch, lists, work = (os.path.abspath(a) for a in sys.argv[1:4])
ROWS = 1_000_000
SECRET = "a benchmark secret of some length"
REPLACE = ["first=first_name", "last=last_name", "email=email", "phone=phone",
           "address={street_address}, {city}"]


def customers(path):
    """The rows: 250,000 keys, each in four rows, in a shuffled order."""
    rng = random.Random(1)
    keys = ["C%07d" % (i // 4) for i in range(ROWS)]
    rng.shuffle(keys)
    word = lambda: "".join(rng.choice("bcdfghjklmnpqrstvwxz") for _ in range(7)).title()
    with open(path, "w", newline="") as f:
        out = csv.writer(f)
        out.writerow(["customer_id", "first", "last", "email", "phone", "address", "plan",
                      "spend"])
        for key in keys:
            out.writerow([key, word(), word(), word().lower() + "@real.example",
                          "555-%04d" % rng.randrange(10000), "%d %s Road, %s" % (
                              rng.randrange(1, 999), word(), word()),
                          rng.choice(["basic", "pro, yearly", 'the "best"']),
                          "%.2f" % (rng.random() * 1000)])
    return keys


def seconds(command):
    started = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True,
                   env={**os.environ, "VARNEX_SECRET": SECRET})
    return time.perf_counter() - started


def best_beside(command, baseline, repeat=5):
    """Best wall times of a command and its baseline, run in turn, so that a machine slowed
    for a while slows both alike."""
    times = ([], [])
    for _ in range(repeat):
        for i, cmd in enumerate((command, baseline)):
            times[i].append(seconds(cmd))
    return min(times[0]), min(times[1])


def faker_rate(keys, count=20_000):
    """Rows a second of Faker making the five fields, seeded with each row's key first, as its
    documentation answers the same fake value for the same real one."""
    from faker import Faker
    fake = Faker("en_US")
    started = time.perf_counter()
    for key in keys[:count]:
        fake.seed_instance(key)
        (fake.first_name(), fake.last_name(), fake.email(), fake.phone_number(),
         fake.street_address() + ", " + fake.city())
    return count / (time.perf_counter() - started)


def line(what, value, baseline, ratio, target):
    print(f"{what:<46} {value:>14} {baseline:>26}  {ratio:>7}  target {target}")


os.makedirs(work, exist_ok=True)
source = os.path.join(work, "customers.csv")
keys = customers(source)
mask = [batch, "mask", "-d", lists, "--key", "customer_id", "-o", "/dev/null", source]
for replace in REPLACE:
    mask[2:2] = ["--replace", replace]
print(f"{'':<46} {'varnex':>14} {'baseline':>26}  {'ratio':>7}")

one_s, miller_s = best_beside(mask + ["-j", "1"], ["mlr", "--csv", "cat", source])
line("mask, 1 thread (rows/s)", f"{ROWS / one_s:,.0f}", f"mlr --csv cat {ROWS / miller_s:,.0f}",
     f"{miller_s / one_s:.2f}x", ">= 2x")

two_s, one_s = best_beside(mask + ["-j", "2"], mask + ["-j", "1"])
line("mask, -j 2 (rows/s)", f"{ROWS / two_s:,.0f}", f"-j 1 {ROWS / one_s:,.0f}",
     f"{one_s / two_s:.2f}x", ">= 1.7x")

faker = faker_rate(keys)
line("mask, 1 thread, beside Faker (rows/s)", f"{ROWS / one_s:,.0f}",
     f"Faker seeded per key {faker:,.0f}", f"{ROWS / one_s / faker:,.0f}x", ">= 200x")

generator = varnex.Generator(varnex.Lists.from_folder(lists), secret=SECRET)
started = time.perf_counter()
generator.people_for(keys, fields="first_name,last_name,email,phone,street_address,city")
people_s = time.perf_counter() - started
line("people_for, the five fields (people/s)", f"{ROWS / people_s:,.0f}",
     f"Faker seeded per key {faker:,.0f}", f"{ROWS / people_s / faker:,.0f}x", ">= 100x")
