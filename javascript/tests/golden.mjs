// The golden file (engine/tests/golden/): its lists as loadLists() takes them, and its cases
// with their 64-bit numbers kept whole.
import { readFile } from "node:fs/promises";

const folder = new URL("../../engine/tests/golden/", import.meta.url);

// The hostile lists, or for a case with "lists" those of its folder: places/, which has place
// facts, and the countries' folders (fr/, de/, ...), which have conventions too.
export async function goldenFiles(testCase = {}) {
  const from = testCase.lists ? new URL(`${testCase.lists}/`, folder) : folder;
  const files = {};
  for (const name of ["males.txt", "females.txt", "last.txt", "cities.txt", "areas.txt",
    "streets.txt", "domains.txt", "dom_exts.txt"]) {
    files[name] = await readFile(new URL(name, from));
  }
  if (testCase.lists) files["places.txt"] = await readFile(new URL("places.txt", from));
  if (testCase.lists && testCase.lists !== "places") {
    files["country.txt"] = await readFile(new URL("country.txt", from));
  }
  return files;
}

export async function goldenCases() {
  const json = await readFile(new URL("golden.json", folder), "utf8");
  // JSON numbers past 2^53 lose digits in JSON.parse: read them as strings.
  return JSON.parse(json.replace(/"(seed|start)": (\d+)/g, '"$1": "$2"'));
}

// The people of keys under a secret, every field of each as varnex-batch --keys writes them.
export async function keyedCases() {
  return JSON.parse(await readFile(new URL("keyed.json", folder), "utf8"));
}

// The case as createGenerator's options and write's.
export function generatorOptions(testCase) {
  return {
    seed: BigInt(testCase.seed),
    sex: testCase.sex,
    uniqueEmails: testCase.unique_emails ?? false,
    fictionalPhones: testCase.fictional_phones ?? false,
    asOf: testCase.as_of,
    ages: testCase.ages,
  };
}

export function runOptions(testCase) {
  return {
    start: testCase.start ?? 0,
    format: testCase.format,
    fields: testCase.fields,
    header: testCase.header ?? true,
    dialect: testCase.dialect,
    table: testCase.table,
    inserts: testCase.inserts ?? false,
  };
}
