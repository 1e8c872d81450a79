// The npm package's and the page's figures, each beside its baseline measured in this run:
// people() beside faker-js making the same fields (the window's seven, and every field), write() of 1,000,000 CSV rows beside
// varnex-batch's one-thread rate, the page's Generate of 1,000,000 CSV rows (click to file
// saved on disk) beside varnex-batch on one thread making the same file, and the page's first
// paint beside a bare page's.
// Usage: node --expose-gc web_bench.mjs PACKAGE_FOLDER SITE_FOLDER VARNEX_BATCH WORDLISTS
import { execFileSync } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { pathToFileURL } from "node:url";
import { launchChromium, serveSite } from "../webpage/tests/browser.mjs";

const [packageFolder, site, batch, wordlists] = process.argv.slice(2).map((path) => resolve(path));
const { createGenerator } = await import(pathToFileURL(join(packageFolder, "index.js")));
// Installed by scripts/lib/npm-tools benchmarks/faker.
const fakerPath = createRequire(new URL("../build/npm/benchmarks-faker/", import.meta.url))
  .resolve("@faker-js/faker");
const { faker } = await import(pathToFileURL(fakerPath));

const MILLION = 1_000_000;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const seconds = (run) => {
  const start = performance.now();
  run();
  return (performance.now() - start) / 1000;
};
const line = (what, value, baselineWhat, baseline, ratio, target) =>
  console.log(`${what.padEnd(44)} ${value.padStart(14)}   ${baselineWhat.padEnd(30)} ${baseline.padStart(14)}   ${ratio.padStart(7)}  (target ${target})`);
const rate = (perSecond) => `${Math.round(perSecond).toLocaleString("en")}/s`;

// faker-js making the fields of a person, the window's text among them, and those beyond it
// that people() gives: account, card and place.
function fakerPerson(i) {
  const sex = i % 2 ? "male" : "female";
  const firstName = faker.person.firstName(sex);
  const lastName = faker.person.lastName();
  const streetAddress = faker.location.streetAddress();
  const city = `${faker.location.city()}, ${faker.location.state({ abbreviated: true })} ${faker.location.zipCode()}`;
  const areaCode = `(${faker.string.numeric(3)})`;
  const phone = `${areaCode} ${faker.string.numeric(3)}-${faker.string.numeric(4)}`;
  const email = faker.internet.email({ firstName, lastName });
  const born = faker.date.birthdate();
  const birthDate = born.toISOString().slice(0, 10);
  const birthDateUs = `${born.getUTCMonth() + 1}/${born.getUTCDate()}/${String(born.getUTCFullYear()).slice(2)}`;
  const text = `${firstName} ${lastName}\r\n${streetAddress}\r\n${city}\r\n\r\nPhone: ${phone}\r\nE-Mail: ${email}\r\nD.0.B. ${birthDateUs}`;
  const card = faker.finance.creditCardIssuer();
  return {
    id: i + 1, sex, firstName, lastName, streetAddress, city, areaCode, phone, email, birthDate,
    birthDateUs, title: sex === "male" ? "Mr." : "Ms.", username: faker.internet.username({ firstName, lastName }),
    password: faker.internet.password({ length: 14 }), age: 2026 - born.getUTCFullYear(),
    ssn: faker.string.numeric(9), phoneE164: `+1${faker.string.numeric(10)}`, uuid: faker.string.uuid(),
    cardBrand: card, cardNumber: faker.finance.creditCardNumber({ issuer: card }),
    cardExpiry: faker.date.future().toISOString().slice(2, 7), cardCvv: faker.finance.creditCardCVV(),
    cityName: faker.location.city(), state: faker.location.state({ abbreviated: true }),
    stateName: faker.location.state(), zip: faker.location.zipCode(), county: faker.location.county(),
    country: "US", latitude: faker.location.latitude(), longitude: faker.location.longitude(),
    timeZone: faker.location.timeZone(), text,
  };
}

// Lets the machine settle before a measurement: nothing of ours left to collect, and the memory
// of the last run handed back (Node frees large buffers on a thread of its own, which would
// otherwise compete with what is measured next).
async function settle() {
  globalThis.gc();
  await sleep(300);
}

// faker-js making the window's seven fields: the name, the street address, the city line, the
// phone, the e-mail address and the birth date as the window writes it.
function fakerWindowFields(i) {
  const sex = i % 2 ? "male" : "female";
  const firstName = faker.person.firstName(sex);
  const lastName = faker.person.lastName();
  const born = faker.date.birthdate();
  return {
    firstName, lastName, streetAddress: faker.location.streetAddress(),
    city: `${faker.location.city()}, ${faker.location.state({ abbreviated: true })} ${faker.location.zipCode()}`,
    phone: `(${faker.string.numeric(3)}) ${faker.string.numeric(3)}-${faker.string.numeric(4)}`,
    email: faker.internet.email({ firstName, lastName }),
    birthDateUs: `${born.getUTCMonth() + 1}/${born.getUTCDate()}/${String(born.getUTCFullYear()).slice(2)}`,
  };
}
const WINDOW_FIELDS = ["first_name", "last_name", "street_address", "city", "phone", "email", "birth_date_us"];

// One run of varnex-batch on one thread, writing to output (a file is replaced only when the
// run is whole), on a settled machine.
async function batchSeconds(count, output) {
  await settle();
  return seconds(() =>
    execFileSync(batch, ["-n", String(count), "-j", "1", "--seed", "1", "--lists", wordlists, "-o", output, "--no-progress"]));
}

console.log("== Node (the npm package) ==");
const generator = await createGenerator({ seed: 1 });
let sink = 0;
// people() with the fields asked for, beside faker-js making the same: the window's seven, and
// every field (the seven lines among them).
const fakerCount = 50_000;
for (const [what, fields, fakerMade, target] of [
  ["people(): the window's seven fields", WINDOW_FIELDS, fakerWindowFields, ">= 30x"],
  ["people(): every field", undefined, fakerPerson, ">= 15x"]]) {
  const varnexPeople = median([1, 2, 3].map(() => seconds(() => {
    for (const person of generator.people(MILLION, { fields })) sink += person.firstName.length;
  })));
  const fakerSeconds = median([1, 2, 3].map(() => seconds(() => {
    for (let i = 0; i < fakerCount; ++i) sink += fakerMade(i).firstName.length;
  })));
  line(what, rate(MILLION / varnexPeople), "faker-js, the same fields", rate(fakerCount / fakerSeconds),
    `${(fakerSeconds / fakerCount / (varnexPeople / MILLION)).toFixed(1)}x`, target);
}

// write() beside varnex-batch's one-thread rate as its own benchmark measures it (the whole run,
// rows to /dev/null), measured in turn five times so that both meet the same state of the
// machine, medians compared; shown beside, varnex-batch's rows alone (less a run of none) and its
// run to a file (the same work as write(): a file's bytes, made and kept), measured after, as
// the writing back of its files would slow what runs beside it.
const batchRuns = [];
const batchRowsAlone = [];
const writes = [];
for (let i = 0; i < 5; ++i) {
  const run = await batchSeconds(MILLION, "/dev/null");
  batchRuns.push(run);
  batchRowsAlone.push(run - await batchSeconds(0, "/dev/null"));
  await settle();
  writes.push(seconds(() => { sink += generator.write(MILLION).length; }));
}
const downloads = await mkdtemp(join(tmpdir(), "varnex-bench-files-"));
const batchFiles = [];
for (let i = 0; i < 5; ++i) batchFiles.push(await batchSeconds(MILLION, join(downloads, "batch.csv")));
const [batchRun, batchRows, batchFile, writeSeconds] = [batchRuns, batchRowsAlone, batchFiles, writes].map(median);
line("write(): 1,000,000 CSV rows", rate(MILLION / writeSeconds), "varnex-batch -j 1 -o /dev/null", rate(MILLION / batchRun),
  `${(batchRun / writeSeconds).toFixed(2)}x`, ">= 0.7x");
line("", "", "the same, rows alone", rate(MILLION / batchRows), `${(batchRows / writeSeconds).toFixed(2)}x`, "shown");
line("", "", "varnex-batch -j 1 -o FILE", rate(MILLION / batchFile), `${(batchFile / writeSeconds).toFixed(2)}x`, "shown");

console.log("== Chromium (the page) ==");
const server = await serveSite(site);
const bare = await mkdtemp(join(tmpdir(), "varnex-bare-page-"));
await writeFile(join(bare, "index.html"), "<!doctype html><title>Bare</title><p>A bare page.</p>");
const bareServer = await serveSite(bare);
const browser = await launchChromium();
try {
  const firstPaint = async (origin) => {
    const page = await browser.newPage();
    await page.goto(`${origin}/index.html`);
    const paint = await page.evaluate(() => new Promise((done) => {
      const seen = () => performance.getEntriesByName("first-contentful-paint")[0]?.startTime;
      const wait = () => (seen() ? done(seen()) : setTimeout(wait, 10));
      wait();
    }));
    await page.close();
    return paint;
  };
  const pagePaints = [];
  const barePaints = [];
  for (let i = 0; i < 5; ++i) {
    pagePaints.push(await firstPaint(server.origin));
    barePaints.push(await firstPaint(bareServer.origin));
  }
  line("first paint", `${median(pagePaints).toFixed(0)} ms`, "a bare page, same server", `${median(barePaints).toFixed(0)} ms`,
    `${(median(pagePaints) / median(barePaints)).toFixed(2)}x`, "<= 1.5x");

  const generates = [];
  const batchFilesBeside = [];
  for (let i = 0; i < 5; ++i) {
    batchFilesBeside.push(await batchSeconds(MILLION, join(downloads, "batch.csv")));
    await settle();
    const context = await browser.newContext({ acceptDownloads: true });
    const page = await context.newPage();
    await page.goto(`${server.origin}/index.html`);
    await page.locator("#preview tbody tr").first().waitFor();
    await page.getByRole("button", { name: "Generate" }).waitFor({ state: "visible" });
    await page.getByLabel("Count", { exact: true }).fill(String(MILLION));
    await page.getByLabel("Seed", { exact: true }).fill("1");
    await page.waitForTimeout(1500); // as long as a person takes to fill in the form
    const start = performance.now();
    const [download] = await Promise.all([page.waitForEvent("download"),
      page.getByRole("button", { name: "Generate" }).click()]);
    await download.path(); // resolves once the file is whole on disk
    generates.push((performance.now() - start) / 1000);
    await context.close();
  }
  const batchFileBeside = median(batchFilesBeside);
  line("page Generate: 1,000,000 CSV rows, saved", `${median(generates).toFixed(3)} s`, "varnex-batch -j 1 -o FILE", `${batchFileBeside.toFixed(3)} s`,
    `${(median(generates) / batchFileBeside).toFixed(2)}x`, "<= 1.5x");
} finally {
  await browser.close();
  server.close();
  bareServer.close();
  await rm(bare, { recursive: true, force: true });
  await rm(downloads, { recursive: true, force: true });
}
if (sink < 0) console.log(sink);
