// The npm package in Node: the golden file's bytes, people beside the formats' rows, 64-bit
// numbers, and the errors a caller meets. VARNEX_PACKAGE names the built package's folder.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { test } from "node:test";
import { goldenCases, goldenFiles, generatorOptions, runOptions } from "./golden.mjs";

const packageFolder = process.env.VARNEX_PACKAGE;
assert.ok(packageFolder, "VARNEX_PACKAGE names the built package's folder");
const { createGenerator, loadLists, shippedLists, VarnexError } = await import(
  `${packageFolder}/index.js`
);

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

async function streamed(stream) {
  const pieces = [];
  for await (const piece of stream) pieces.push(piece);
  return Buffer.concat(pieces);
}

async function rejectsWith(promiseOrCall, expected) {
  const run = typeof promiseOrCall === "function" ? promiseOrCall : () => promiseOrCall;
  await assert.rejects(async () => run(), (error) => {
    assert.ok(error instanceof VarnexError, `a VarnexError, not ${error}`);
    for (const [key, value] of Object.entries(expected)) {
      if (value instanceof RegExp) assert.match(error[key], value);
      else assert.equal(error[key], value, key);
    }
    return true;
  });
}

test("write, stream and blob give the golden file's bytes for every case", async () => {
  const folders = new Map(); // a case's lists, loaded once
  for (const testCase of await goldenCases()) {
    const folder = testCase.lists ?? "";
    if (!folders.has(folder)) folders.set(folder, await loadLists(await goldenFiles(testCase)));
    const lists = folders.get(folder);
    const generator = await createGenerator({ lists, ...generatorOptions(testCase) });
    const what = JSON.stringify(testCase);
    assert.equal(sha256(generator.write(testCase.count, runOptions(testCase))), testCase.sha256, what);
    const stream = generator.stream(testCase.count, runOptions(testCase));
    assert.equal(sha256(await streamed(stream)), testCase.sha256, what);
    const blob = generator.blob(testCase.count, runOptions(testCase));
    assert.equal(sha256(new Uint8Array(await blob.arrayBuffer())), testCase.sha256, what);
  }
});

test("people are the rows of the formats, for the same seed and start", async () => {
  const lists = await loadLists(await goldenFiles({ lists: "places" }));
  const generator = await createGenerator({ lists, seed: "7", uniqueEmails: true });
  const lines = new TextDecoder().decode(generator.write(300, { start: 4000, format: "jsonl", fields: "all" }));
  const camel = (name) => name.replace(/_([a-z0-9])/g, (_, letter) => letter.toUpperCase());
  const rows = lines.trimEnd().split("\n").map((line) =>
    Object.fromEntries(Object.entries(JSON.parse(line)).map(([name, value]) => [camel(name), value])));
  const people = [...generator.people(300, { start: 4000 })];
  assert.equal(people.length, 300);
  people.forEach((person, i) => {
    const { text, ...fields } = person;
    assert.deepEqual(fields, rows[i]);
    assert.deepEqual(generator.person(4000 + i), person);
  });
  assert.equal(typeof people[0].latitude, "number");
  // Every field in the formats' order, the text after the card fields, before the place fields.
  const keys = Object.keys(people[0]);
  assert.deepEqual(keys.filter((key) => key !== "text"), Object.keys(rows[0]));
  assert.equal(keys[keys.indexOf("text") + 1], "cityName");
  // Lists without place facts: no place fields on a person, and a run that asks for one fails.
  const hostile = await createGenerator({ lists: await loadLists(await goldenFiles()), seed: "7" });
  assert.equal("zip" in hostile.person(0), false);
  assert.throws(() => hostile.write(1, { fields: "zip" }),
    (error) => error.file === "places.txt" && /places\.txt is missing/.test(error.message));
  const text = new TextDecoder().decode(generator.write(1, { start: 4000, format: "text" }));
  assert.ok(text.endsWith(people[0].text), "the text is the window's seven lines");
  assert.match(people[0].birthDate, /^19\d\d-\d\d-\d\d$/);
});

test("people with fields have those fields only, as people without them have them", async () => {
  const lists = await loadLists(await goldenFiles({ lists: "places" }));
  const generator = await createGenerator({ lists, seed: "8", asOf: "2026-06-15" });
  const whole = [...generator.people(600, { start: 90 })];
  const cases = [
    [["first_name", "email", "phone_e164"], ["firstName", "email", "phoneE164"]],
    ["zip,age,text,latitude", ["zip", "age", "text", "latitude"]],
    [["text"], ["text"]],
    [["all"], Object.keys(whole[0]).filter((key) => key !== "text")],
    [["all", "text"], Object.keys(whole[0])],
  ];
  for (const [fields, keys] of cases) {
    const some = [...generator.people(600, { start: 90, fields })];
    some.forEach((person, i) => {
      const expected = Object.fromEntries(keys.map((key) => [key, whole[i][key]]));
      assert.deepEqual(person, expected, JSON.stringify(fields));
      // In the order asked for, text where it was named.
      assert.deepEqual(Object.keys(person).filter((k) => k !== "text"), keys.filter((k) => k !== "text"));
    });
    assert.deepEqual(generator.person(95, { fields }), some[5]);
  }
  // France has no national identifier: the key is absent whether asked for or not.
  const french = await createGenerator({ lists: await loadLists(await goldenFiles({ lists: "fr" })), seed: 3 });
  assert.deepEqual(Object.keys(french.person(0, { fields: ["ssn", "zip"] })), ["zip"]);
  assert.equal("ssn" in french.person(0), false);
  // Unknown or repeated names, and place fields where the lists have none, fail as write() does.
  await rejectsWith(() => generator.person(0, { fields: ["first_name", "nickname"] }),
    { option: "fields", message: /unknown field 'nickname'/ });
  await rejectsWith(() => generator.person(0, { fields: ["text", "text"] }), { option: "fields" });
  await rejectsWith(() => generator.people(1, { fields: 7 }), { option: "fields" });
  const hostile = await createGenerator({ lists: await loadLists(await goldenFiles()), seed: "7" });
  assert.throws(() => hostile.person(0, { fields: ["zip"] }), (error) => error.file === "places.txt");
});

test("ages are whole years on the day given, in the range asked for", async () => {
  const lists = await loadLists(await goldenFiles());
  const generator = await createGenerator({ lists, seed: 3, asOf: "2026-06-15", ages: [18, 65] });
  assert.equal(generator.asOf, "2026-06-15");
  const ages = new Set();
  for (const person of generator.people(5000)) {
    const [year, month, day] = person.birthDate.split("-").map(Number);
    const age = 2026 - year - (6 < month || (month === 6 && 15 < day) ? 1 : 0);
    assert.equal(person.age, age, person.birthDate);
    ages.add(age);
  }
  assert.equal(ages.size, 48, "18 to 65");
  const fromDate = await createGenerator({ lists, seed: 3, asOf: new Date(Date.UTC(2026, 5, 15, 23)) });
  assert.equal(fromDate.asOf, "2026-06-15");
  const today = await createGenerator({ lists, seed: 3 });
  assert.equal(today.asOf, new Date().toISOString().slice(0, 10));
});

test("seeds and starts keep all 64 bits, as a bigint, a string or a safe number", async () => {
  const lists = await loadLists(await goldenFiles());
  const largest = 2n ** 64n - 1n;
  const byBigint = await createGenerator({ lists, seed: largest });
  const byString = await createGenerator({ lists, seed: largest.toString() });
  assert.equal(byBigint.seed, largest);
  assert.equal(typeof byString.seed, "bigint");
  const options = { start: largest - 5n, format: "csv" };
  assert.deepEqual(byBigint.write(5, options), byString.write(5, { ...options, start: options.start.toString() }));
  assert.equal((await createGenerator({ lists, seed: 12 })).seed, 12n);
  const fresh = await Promise.all([1, 2].map(() => createGenerator({ lists })));
  assert.notEqual(fresh[0].seed, fresh[1].seed, "a fresh seed for each generator");
});

test("bad numbers and options are refused with the option named", async () => {
  const generator = await createGenerator({ lists: await loadLists(await goldenFiles()), seed: 1 });
  const cases = [
    [() => createGenerator({ seed: -1 }), "seed"],
    [() => createGenerator({ seed: 1.5 }), "seed"],
    [() => createGenerator({ seed: 2n ** 64n }), "seed"],
    [() => createGenerator({ seed: "12abc" }), "seed"],
    [() => createGenerator({ seed: 2 ** 60 }), "seed"], // not a safe integer: digits were lost
    [() => createGenerator({ sex: "other" }), "sex"],
    [() => createGenerator({ asOf: "2026-02-30" }), "asOf"],
    [() => createGenerator({ asOf: 20260615 }), "asOf"],
    [() => createGenerator({ ages: [65, 18] }), "ages"],
    [() => createGenerator({ ages: "18-65" }), "ages"],
    [() => createGenerator({ ages: [18, 2 ** 40] }), "ages"],
    [() => generator.write(1, { format: "xml" }), "format"],
    [() => generator.write(1, { format: "csv", fields: ["id", "shoe_size"] }), "fields"],
    [() => generator.write(1, { format: "csv", table: "t" }), "table"],
    [() => generator.write(1, { format: "sql", table: "a.b.c" }), "table"],
    [() => generator.write(1, { header: "no" }), "header"],
    [() => generator.write(2, { start: 2n ** 64n - 1n }), "start"],
    [() => generator.person(Number.MAX_SAFE_INTEGER), "i"],
    [() => generator.people(10, { start: Number.MAX_SAFE_INTEGER - 5 }), "start"],
  ];
  for (const [call, option] of cases) {
    await rejectsWith(call, { option });
  }
  // ids past 2^53 are refused as numbers, written whole as bytes
  const tail = new TextDecoder().decode(generator.write(1, { start: 2n ** 60n, fields: "id", header: false }));
  assert.equal(tail, `${2n ** 60n + 1n}\r\n`);
});

test("a bad word list is named with its file and line", async () => {
  const files = await goldenFiles();
  const badLast = { ...files, "last.txt": Buffer.from("Smith\r\nJones\r\nM\xfcller\r\n", "latin1") };
  const lists = await loadLists(badLast);
  const generator = await createGenerator({ lists, seed: 1 }); // text takes any bytes
  assert.throws(() => generator.write(10, { format: "json" }), (error) => {
    assert.ok(error instanceof VarnexError);
    assert.equal(error.file, "last.txt");
    assert.equal(error.line, 3);
    assert.match(error.message, /last\.txt, line 3, byte 2 \(0xFC\): not UTF-8/);
    return true;
  });
  await rejectsWith(createGenerator({ lists: await loadLists({ ...files, "areas.txt": new Uint8Array() }) }),
    { file: "areas.txt", message: /has no entries/ });
  const { "streets.txt": _, ...missing } = files;
  await rejectsWith(createGenerator({ lists: await loadLists(missing) }),
    { file: "streets.txt", message: "streets.txt is missing from the lists given" });
  await rejectsWith(loadLists({ ...files, "notes.txt": new Uint8Array() }), { option: /./ });
  await rejectsWith(loadLists({ ...files, "males.txt": "Adam" }), { file: "males.txt" });
});

test("lists come as Uint8Array, ArrayBuffer or Blob, and the shipped ones by default", async () => {
  const files = await goldenFiles();
  const asArrayBuffers = Object.fromEntries(Object.entries(files).map(([name, bytes]) =>
    [name, bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length)]));
  const asBlobs = Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, new Blob([bytes])]));
  const written = [];
  for (const lists of [files, asArrayBuffers, asBlobs, new Map(Object.entries(files))]) {
    const generator = await createGenerator({ lists: await loadLists(lists), seed: 3 });
    written.push(sha256(generator.write(50)));
  }
  assert.equal(new Set(written).size, 1);
  const shipped = await createGenerator({ seed: 3 });
  const fromShipped = await createGenerator({ lists: await shippedLists(), seed: 3 });
  assert.deepEqual(shipped.person(0), fromShipped.person(0));
  assert.match(shipped.person(0).email, /\.example\.(com|net|org)$|@example\./);
});

test("a list too large for the module's memory is refused, and the module goes on", async () => {
  const files = await goldenFiles();
  await rejectsWith(loadLists({ ...files, "last.txt": new Uint8Array(2 ** 31) }),
    { file: "last.txt", message: /2 GiB or more/ });
  const huge = new Uint8Array(1.1 * 2 ** 30).fill(0x41); // one entry of 1.1 GiB
  await rejectsWith(async () => {
    const generator = await createGenerator({ lists: await loadLists({ ...files, "last.txt": huge }), seed: 1 });
    generator.write(1);
  }, { message: /memory/ });
  const generator = await createGenerator({ lists: await loadLists(files), seed: 1 });
  assert.equal(generator.write(3).length > 0, true);
});

test("parts of a run, made by any generator of the same seed, join into the whole", async () => {
  const lists = await loadLists(await goldenFiles());
  const [one, other] = await Promise.all([1, 2].map(() => createGenerator({ lists, seed: 11 })));
  for (const options of [{ format: "json" }, { format: "sql", dialect: "mysql" }, { format: "csv", start: 90 }]) {
    const whole = one.write(20_000, options);
    const cuts = [0, 1, 8192, 8193, 19_999, 20_000];
    const parts = cuts.slice(1).map((end, i) => (i % 2 ? one : other).write(20_000, { ...options, part: [cuts[i], end] }));
    assert.ok(Buffer.concat(parts).equals(whole), JSON.stringify(options));
    const blobs = cuts.slice(1).map((end, i) => one.blob(20_000, { ...options, part: [cuts[i], end] }));
    assert.ok(Buffer.from(await new Blob(blobs).arrayBuffer()).equals(whole), JSON.stringify(options));
  }
  assert.equal(new TextDecoder().decode(one.write(0, { format: "json", part: [0, 0] })), "[]\n");
  for (const part of [[5, 3], [0, 21], [1], "0-3"]) {
    await rejectsWith(() => one.write(20, { part }), { option: "part" });
  }
});

test("a stream is made as it is read, and cancelling it ends the run", async () => {
  const generator = await createGenerator({ lists: await loadLists(await goldenFiles()), seed: 5 });
  const reader = generator.stream(10_000_000, { format: "csv" }).getReader();
  const first = await reader.read();
  assert.ok(first.value.length < 10_000_000, "one piece, not the whole run");
  await reader.cancel();
  assert.equal(sha256(await streamed(generator.stream(0, { format: "json" }))), sha256("[]\n"));
});
