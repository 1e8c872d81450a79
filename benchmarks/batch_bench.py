"""Prints varnex-batch's figures, each beside its baseline measured in the same run.
Usage: batch_bench.py VARNEX_BATCH BARE_CSV_LOOP FAKER_SCRIPT WORDLIST_FOLDER PREVIOUS_BATCH
(PREVIOUS_BATCH: varnex-batch as it was before the engine was cut into stages)"""
import os
import statistics
import subprocess
import sys
import time

batch, bare, faker, lists, previous = (os.path.abspath(a) for a in sys.argv[1:6])


def seconds(command, repeat=5):
    """Best wall time of a command writing to /dev/null, started in the word-list folder: on a
    shared machine the fastest run is the one least slowed by others, for both sides alike."""
    times = []
    for _ in range(repeat):
        started = time.perf_counter()
        subprocess.run(command, cwd=lists, stdout=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - started)
    return min(times)


def seconds_beside(command, baseline, repeat=7):
    """Best wall times of a command and its baseline, run in turn, so that a machine slowed for a
    while slows both alike."""
    times = ([], [])
    for _ in range(repeat):
        for i, cmd in enumerate((command, baseline)):
            times[i].append(seconds(cmd, repeat=1))
    return min(times[0]), min(times[1])


def peak_kib(command):
    result = subprocess.run(["/usr/bin/time", "-f", "%M", *command], cwd=lists,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(result.stderr.decode().split()[-1])


def first_byte_ms(command, repeat=21):
    times = []
    for _ in range(repeat):
        started = time.perf_counter()
        process = subprocess.Popen(command, cwd=lists, stdout=subprocess.PIPE)
        process.stdout.read(1)
        times.append((time.perf_counter() - started) * 1000)
        process.kill()
        process.wait()
    return statistics.median(times)


def line(what, value, baseline, ratio, target):
    print(f"{what:<44} {value:>14} {baseline:>22}  {ratio:>7}  target {target}")


n = 10_000_000
run = [batch, "--seed", "1", "-n", str(n)]
print(f"{'':<44} {'varnex-batch':>14} {'baseline':>22}  {'ratio':>7}")

csv_s, bare_s = seconds_beside(run + ["-j", "1"], [bare, str(n)])
line("CSV, 1 thread, /dev/null (identities/s)", f"{n / csv_s:,.0f}", f"bare loop {n / bare_s:,.0f}",
     f"{bare_s / csv_s:.0%}", ">= 40%")

# Fields added since are left out, so that both sides write the same bytes.
previous_all = subprocess.run([previous, "--seed", "1", "-n", "1", "--fields", "all"], cwd=lists,
                              capture_output=True, check=True).stdout.decode().splitlines()[0]
for what, extra in (("CSV", []), ("CSV, its --fields all", ["--fields", previous_all, "--as-of",
                                                           "2026-06-15"])):
    now_s, previous_s = seconds_beside(run + ["-j", "1"] + extra,
                                       [previous, "--seed", "1", "-n", str(n), "-j", "1"] + extra)
    line(f"{what}, 1 thread, beside the previous binary", f"{n / now_s:,.0f}",
         f"previous {n / previous_s:,.0f}", f"{now_s / previous_s:.3f}x", "<= 1.02x the time")

all_s = seconds(run + ["-j", "1", "--fields", "all", "--as-of", "2026-06-15"])
line("CSV --fields all, 1 thread (people/s)", f"{n / all_s:,.0f}", f"default {n / csv_s:,.0f}",
     f"{all_s / csv_s:.2f}x", ">= 2,000,000/s")

for code, country in (("fr", "France"), ("de", "Germany"), ("it", "Italy"), ("au", "Australia"),
                      ("in", "India"), ("ch", "Switzerland")):
    every = run + ["-j", "1", "--fields", "all", "--as-of", "2026-06-15"]
    country_s, us_s = seconds_beside(every + ["-d", code], every)
    line(f"{country} --fields all, 1 thread (people/s)", f"{n / country_s:,.0f}",
         f"US {n / us_s:,.0f}", f"{us_s / country_s:.2f}x", ">= 0.9x the speed")

jsonl_s = seconds(run + ["-j", "1", "-f", "jsonl"])
line("JSON Lines, 1 thread (identities/s)", f"{n / jsonl_s:,.0f}", f"CSV {n / csv_s:,.0f}",
     f"{jsonl_s / csv_s:.2f}x", "<= 1.10x the time")

two_s = seconds(run + ["-j", "2"])
line("CSV, -j 2 (identities/s)", f"{n / two_s:,.0f}", f"-j 1 {n / csv_s:,.0f}",
     f"{csv_s / two_s:.2f}x", ">= 1.7x")

faker_n = 100_000
faker_s = seconds(["node", faker, str(faker_n)], repeat=1)
line("CSV against faker-js 10.6 (identities/s)", f"{n / two_s:,.0f}",
     f"faker-js {faker_n / faker_s:,.0f}", f"{(n / two_s) / (faker_n / faker_s):,.0f}x",
     ">= 100x")

small = peak_kib([batch, "--seed", "1", "-n", "1000000"])
large = peak_kib([batch, "--seed", "1", "-n", "100000000"])
line("peak memory, 100 million identities (KiB)", f"{large:,}", f"1 million {small:,}",
     f"{large / small:.2f}x", "<= 1.10x")

spawn = first_byte_ms(["/usr/bin/printf", "x"])
first = first_byte_ms([batch, "--seed", "1", "-n", "1000000000", "--no-header"])
line("time to the first byte, shipped lists (ms)", f"{first:.2f}", f"printf {spawn:.2f}",
     f"{first - spawn:+.2f}", "< 10 ms")

unique_s = seconds(run + ["-j", "1", "--unique-emails"])
line("CSV, --unique-emails, 1 thread (identities/s)", f"{n / unique_s:,.0f}",
     f"CSV {n / csv_s:,.0f}", f"{unique_s / csv_s:.2f}x", "<= 1.10x the time")

phones_s = seconds(run + ["-j", "1", "--fictional-phones"])
line("CSV, --fictional-phones, 1 thread (identities/s)", f"{n / phones_s:,.0f}",
     f"CSV {n / csv_s:,.0f}", f"{phones_s / csv_s:.2f}x", "<= 1.10x the time")

far = first_byte_ms([batch, "--seed", "1", "--start", str(10 ** 12), "-n", "1000000000",
                     "--no-header"])
line("first byte, --start 10^12 (ms)", f"{far:.2f}", f"--start 0 {first:.2f}",
     f"{far - first:+.2f}", "as fast")
