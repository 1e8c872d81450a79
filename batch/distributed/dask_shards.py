#!/usr/bin/python3
"""Makes one varnex-batch dataset as shards on a Dask cluster.

Each shard is `varnex-batch --seed S --start K -n M`, run on a worker into OUTPUT/part-NNNNN;
identity i of a run depends only on the seed and i, so the parts, joined in order, are exactly
the one long run (only part 0 has the csv or tsv header). manifest.json beside them holds what
makes any part again: the seed, the count, the shard size, varnex-batch's options and version,
the word lists' SHA-256, and each part's start, count and SHA-256. OUTPUT and the word lists
must be reachable at the same paths from every worker (a shared folder).

  dask_shards.py --seed 42 --count 100000000 --shard-size 1000000 --output /shared/people \\
      [--scheduler tcp://host:8786 | --workers 4] [--lists DIR] [--program PATH] \\
      [-- varnex-batch options: -f jsonl, --unique-emails, ...]
"""
import argparse
import hashlib
import json
import os
import subprocess
import sys

from dask.distributed import Client, LocalCluster

LISTS = ["males.txt", "females.txt", "last.txt", "cities.txt", "areas.txt", "streets.txt",
         "domains.txt", "dom_exts.txt"]
HEADED_FORMATS = {"csv", "tsv"}


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def part_command(program, lists, seed, start, count, options, header):
    return ([program, "-d", lists, "--seed", str(seed), "--start", str(start), "-n", str(count),
             "--no-progress"] + options + ([] if header else ["--no-header"]))


def make_part(command, path):
    """Runs on a worker: one shard into its file; returns the file's SHA-256."""
    result = subprocess.run(command + ["-o", path], stderr=subprocess.PIPE)
    if result.returncode != 0:
        raise RuntimeError("%s failed: %s" % (" ".join(command), result.stderr.decode()))
    return sha256(path)


def output_format(options):
    for i, option in enumerate(options):
        if option in ("-f", "--format") and i + 1 < len(options):
            return options[i + 1]
        if option.startswith("--format="):
            return option.split("=", 1)[1]
    return "csv"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--scheduler", help="the cluster's scheduler (default: a local cluster)")
    parser.add_argument("--workers", type=int, default=os.cpu_count(),
                        help="worker processes of the local cluster (default: one per core)")
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--count", type=int, required=True)
    parser.add_argument("--shard-size", type=int, required=True)
    parser.add_argument("--output", required=True, help="folder for part-NNNNN and manifest.json")
    parser.add_argument("--lists", default=".", help="folder of the word lists (default: this)")
    parser.add_argument("--program", default="varnex-batch")
    parser.add_argument("options", nargs="*", help="after --: more varnex-batch options")
    args = parser.parse_args()
    if args.count < 0 or args.shard_size < 1:
        parser.error("--count must be 0 or more and --shard-size 1 or more")
    lists = os.path.abspath(args.lists)
    output = os.path.abspath(args.output)
    os.makedirs(output, exist_ok=True)
    headed = output_format(args.options) in HEADED_FORMATS
    version = subprocess.run([args.program, "--version"], check=True, stdout=subprocess.PIPE,
                             text=True).stdout.strip()

    parts = []
    for number, start in enumerate(range(0, max(args.count, 1), args.shard_size)):
        count = min(args.shard_size, args.count - start)
        command = part_command(args.program, lists, args.seed, start, count, args.options,
                               header=number == 0 or not headed)
        parts.append({"file": "part-%05d" % number, "start": start, "count": count,
                      "command": command})

    cluster = None if args.scheduler else LocalCluster(
        n_workers=args.workers, threads_per_worker=1, processes=True, dashboard_address=None)
    with Client(args.scheduler or cluster) as client:
        futures = [client.submit(make_part, part["command"],
                                 os.path.join(output, part["file"]), pure=False)
                   for part in parts]
        for part, digest in zip(parts, client.gather(futures)):
            part["sha256"] = digest
    if cluster:
        cluster.close()

    manifest = {
        "seed": args.seed, "count": args.count, "shard_size": args.shard_size,
        "options": args.options, "version": version,
        "lists": {name: sha256(os.path.join(lists, name)) for name in LISTS
                  if os.path.exists(os.path.join(lists, name))},
        "parts": parts,
    }
    with open(os.path.join(output, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=2)
        f.write("\n")
    print("%d parts in %s" % (len(parts), output), file=sys.stderr)


if __name__ == "__main__":
    main()
