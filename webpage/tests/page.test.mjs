// The page in Chromium, used as a person would: one person, many people saved to a file that
// matches varnex-batch's byte for byte, the user's own lists (one of them bad), Cancel, a
// phone's width, labels for every control, and no request to any other origin.
// VARNEX_SITE names the built site, VARNEX_BATCH the varnex-batch to compare with.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { readFile, mkdtemp, writeFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { launchChromium, serveSite } from "./browser.mjs";

const site = process.env.VARNEX_SITE;
const batch = process.env.VARNEX_BATCH;
assert.ok(site && batch, "VARNEX_SITE and VARNEX_BATCH name the built site and varnex-batch");
const root = fileURLToPath(new URL("../../", import.meta.url));
const shippedLists = join(root, "wordlists");
const goldenLists = join(root, "engine/tests/golden");
const listNames = ["males.txt", "females.txt", "last.txt", "cities.txt", "areas.txt",
  "streets.txt", "domains.txt", "dom_exts.txt"];

let server;
let browser;
let scratch;
before(async () => {
  server = await serveSite(site);
  browser = await launchChromium();
  scratch = await mkdtemp(join(tmpdir(), "varnex-page-"));
});
after(async () => {
  await browser?.close();
  server?.close();
  if (scratch) await rm(scratch, { recursive: true, force: true });
});

// A fresh page with every request it makes recorded.
async function openPage({ viewport = { width: 1200, height: 900 } } = {}) {
  const context = await browser.newContext({ acceptDownloads: true, viewport });
  const page = await context.newPage();
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  await page.goto(`${server.origin}/index.html`);
  await page.locator("#preview tbody tr").first().waitFor();
  return { page, context, requests, errors };
}

function batchBytes(lists, args) {
  return execFileSync(batch, ["--lists", lists, "--no-progress", ...args],
    { maxBuffer: 1 << 30, stdio: ["ignore", "pipe", "pipe"] });
}

// Columns: "all", or the names to check (the others unchecked).
async function chooseColumns(page, names) {
  await page.getByRole("button", { name: names === "all" ? "All" : "None", exact: true }).click();
  if (names === "all") return;
  for (const name of names.split(",")) {
    await page.getByRole("checkbox", { name, exact: true }).check();
  }
}

async function fillRun(page, fields) {
  for (const [label, value] of Object.entries(fields)) {
    if (label === "Columns") {
      await chooseColumns(page, value);
      continue;
    }
    const control = page.getByLabel(label, { exact: true });
    if (typeof value === "boolean") await control.setChecked(value);
    else if (await control.evaluate((element) => element.tagName === "SELECT")) await control.selectOption(value);
    else await control.fill(value);
  }
}

async function generateDownload(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Generate" }).click()]);
  const path = join(scratch, `${Date.now()}-${download.suggestedFilename()}`);
  await download.saveAs(path);
  await page.getByText(/^Saved /).waitFor();
  return { name: download.suggestedFilename(), bytes: await readFile(path) };
}

test("one person: create, clear and About, by mouse and by keyboard", async () => {
  const { page, context, requests, errors } = await openPage();
  const identity = page.getByLabel("Identity");
  await page.getByRole("button", { name: "Create Male Info" }).click();
  const male = await identity.inputValue();
  assert.equal(male.split("\n").length, 7, male);
  assert.match(male, /\nPhone: \(\d{3}\) \d+-\d+\nE-Mail: \S+@\S+\nD\.0\.B\. \d+\/\d+\/\d\d$/);
  await page.getByRole("button", { name: "Create Female Info" }).focus();
  await page.keyboard.press("Enter");
  await page.waitForFunction((before) => document.getElementById("identity").value !== before, male);
  assert.equal((await identity.inputValue()).split("\n").length, 7);
  assert.equal(await identity.getAttribute("readonly"), "");
  await page.getByRole("button", { name: "Clear" }).click();
  assert.equal(await identity.inputValue(), "");

  await page.getByRole("button", { name: "About" }).click();
  const about = page.getByRole("dialog");
  await about.getByText(/^Version \d+\.\d+\.\d+\.\d+$/).waitFor();
  assert.ok(await about.locator("img").evaluate((img) => img.complete && img.naturalWidth === 100));
  await page.keyboard.press("Escape");
  await about.waitFor({ state: "hidden" });
  await page.getByRole("button", { name: "About" }).click();
  await about.getByRole("button", { name: "OK" }).click();
  await about.waitFor({ state: "hidden" });

  assert.deepEqual(errors, []);
  const elsewhere = requests.filter((url) => !url.startsWith(`${server.origin}/`));
  assert.deepEqual(elsewhere, [], "the page asks no other origin for anything");
  await context.close();
});

test("many people: the saved file is varnex-batch's, byte for byte", async () => {
  const { page, context, requests } = await openPage();
  const runs = [
    [{ Count: "2500", Format: "csv", Seed: "42", Start: "10" },
      ["-n", "2500", "-f", "csv", "--seed", "42", "--start", "10"]],
    [{ Count: "1200", Format: "sql", "SQL dialect": "postgresql", Table: "people.t",
      Seed: "18446744073709551615", Start: "0", "Unique e-mails": true, "Fictional phones": true },
    ["-n", "1200", "-f", "sql", "--dialect", "postgresql", "--table", "people.t",
      "--seed", "18446744073709551615", "--unique-emails", "--fictional-phones"]],
    [{ Count: "300", Sex: "female", Format: "jsonl", "SQL dialect": "", Table: "",
      Columns: "email,first_name", Seed: "7", "Unique e-mails": false, "Fictional phones": false },
    ["-n", "300", "--sex", "female", "-f", "jsonl", "--fields", "first_name,email", "--seed", "7"]],
    [{ Count: "400", Sex: "mixed", Format: "csv", Columns: "all", Seed: "8", "As of": "2026-06-15",
      Ages: "18-65" },
    ["-n", "400", "--fields", "all", "--seed", "8", "--as-of", "2026-06-15", "--ages", "18-65"]],
  ];
  for (const [fields, args] of runs) {
    await fillRun(page, fields);
    const { name, bytes } = await generateDownload(page);
    assert.equal(name, `people.${fields.Format}`);
    assert.ok(bytes.equals(batchBytes(shippedLists, args)), `${args.join(" ")}: the same bytes`);
  }
  // The preview shows the first rows of the file, in the chosen columns.
  await fillRun(page, { Count: "5", Format: "csv", Columns: "id,first_name", Seed: "42", Start: "10" });
  await page.waitForFunction(() => document.querySelectorAll("#preview tbody tr").length === 5 &&
    document.querySelector("#preview thead").textContent === "idfirst_name");
  const firstRow = await page.locator("#preview tbody tr").first().textContent();
  const csv = batchBytes(shippedLists, ["-n", "1", "--start", "10", "--seed", "42", "--fields", "id,first_name", "--no-header"]);
  assert.equal(firstRow, csv.toString().trim().replace(",", ""));
  // A bad option is named by its label, and nothing is saved.
  await fillRun(page, { Format: "csv", Table: "t" });
  await page.getByText("Table: only sql writes to a table").waitFor();
  await fillRun(page, { Table: "", Ages: "65-18" });
  await page.getByText("Ages: give the youngest and the oldest age, from 0 to 150, the youngest first").waitFor();
  await fillRun(page, { Ages: "" });
  await page.getByRole("button", { name: "None", exact: true }).click();
  await page.getByText("Columns: choose at least one column").waitFor();
  // The chooser by keyboard: a checkbox takes Space, and the preview follows.
  await page.getByRole("checkbox", { name: "zip", exact: true }).focus();
  await page.keyboard.press("Space");
  await page.waitForFunction(() => document.querySelector("#preview thead")?.textContent === "zip");
  assert.ok(requests.every((url) => url.startsWith(`${server.origin}/`)));
  await context.close();
});

test("your own lists: used when good, named by file and line when bad", async () => {
  const { page, context } = await openPage();
  await page.getByLabel("The list files").setInputFiles(listNames.map((name) => join(goldenLists, name)));
  await page.getByText(/^Using your lists: /).waitFor();
  await fillRun(page, { Count: "400", Format: "sql", "SQL dialect": "mysql", Seed: "5" });
  const { bytes } = await generateDownload(page);
  assert.ok(bytes.equals(batchBytes(goldenLists, ["-n", "400", "-f", "sql", "--dialect", "mysql", "--seed", "5"])));
  await page.getByRole("button", { name: "Create Male Info" }).click();
  const males = (await readFile(join(goldenLists, "males.txt"), "utf8")).split(/\r?\n/);
  const first = (await page.getByLabel("Identity").inputValue()).split("\n")[0];
  assert.ok(males.some((name) => name && first.startsWith(`${name} `)), `${first}: from the chosen list`);

  // A folder whose last.txt is not UTF-8 on line 3: the text checks pass, a JSON run names it.
  const folder = await mkdtemp(join(scratch, "lists-"));
  for (const name of listNames) await writeFile(join(folder, name), await readFile(join(goldenLists, name)));
  await writeFile(join(folder, "last.txt"), Buffer.from("Smith\r\nJones\r\nM\xfcller\r\n", "latin1"));
  await page.getByLabel("The list files").setInputFiles(listNames.map((name) => join(folder, name)));
  await page.getByText(/^Using your lists: /).waitFor();
  await fillRun(page, { Format: "json", "SQL dialect": "" });
  await page.getByText("last.txt, line 3, byte 2 (0xFC): not UTF-8, which this format needs; save the list as UTF-8").waitFor();
  const batchSays = (() => {
    try {
      batchBytes(folder, ["-n", "10", "-f", "json", "--seed", "1"]);
    } catch (error) {
      return error.stderr.toString();
    }
    return "";
  })();
  assert.match(batchSays, /last\.txt, line 3, byte 2 \(0xFC\): not UTF-8/);

  // An empty areas.txt is refused as soon as it is chosen, and the lists before stay in use.
  await writeFile(join(folder, "areas.txt"), "");
  await page.getByLabel("The list files").setInputFiles([join(folder, "areas.txt")]);
  await page.getByText(/areas\.txt has no entries\. The lists stay as they were\.$/).waitFor();
  await page.getByRole("button", { name: "Create Male Info" }).click(); // with the lists before
  await page.locator("#lists-status").getByText(/^last\.txt, line 3, byte 2 \(0xFC\): not UTF-8/).waitFor();

  // One list of one's own, the shipped ones for the rest.
  await page.getByRole("button", { name: "Use the shipped lists" }).click();
  await page.getByLabel("A folder of lists").setInputFiles(folder); // last.txt and areas.txt are bad
  await page.getByText(/has no entries/).waitFor();
  await page.getByLabel("The list files").setInputFiles([join(goldenLists, "last.txt")]);
  await page.getByText("Using your lists: last.txt; the shipped ones for the rest.").waitFor();
  await page.getByRole("button", { name: "Use the shipped lists" }).click();
  await page.getByText("Using the shipped lists.").waitFor();
  await context.close();
});

test("a run and a person wait for lists still being read, and are made from them", async () => {
  const { page, context } = await openPage();
  // Reading each chosen file takes a second, as large lists on a slow disk might.
  await page.evaluate(() => {
    const read = File.prototype.arrayBuffer;
    File.prototype.arrayBuffer = async function slowly() {
      await new Promise((resolve) => setTimeout(resolve, 1000));
      return read.call(this);
    };
  });
  await fillRun(page, { Count: "700", Format: "csv", Seed: "11" });
  await page.getByLabel("A folder of lists").setInputFiles(goldenLists);
  assert.equal(await page.locator("#lists-status").textContent(), "Reading your lists…");
  const { bytes } = await generateDownload(page);
  assert.ok(bytes.equals(batchBytes(goldenLists, ["-n", "700", "-f", "csv", "--seed", "11"])),
    "the file is made from the lists chosen before Generate");
  await page.locator("#status").getByText(
    /^Saved people\.csv: 700 people, [\d,]+ bytes, seed 11, as of \d{4}-\d\d-\d\d, from your lists: areas\.txt, .*, streets\.txt\.$/).waitFor();

  await page.getByRole("button", { name: "Use the shipped lists" }).click();
  await page.getByLabel("The list files").setInputFiles([join(goldenLists, "males.txt")]);
  await page.getByRole("button", { name: "Create Male Info" }).click();
  await page.waitForFunction(() => document.getElementById("identity").value !== "");
  const males = (await readFile(join(goldenLists, "males.txt"), "utf8")).split(/\r?\n/);
  const first = (await page.getByLabel("Identity").inputValue()).split("\n")[0];
  assert.ok(males.some((name) => name && first.startsWith(`${name} `)), `${first}: from the chosen list`);
  await page.getByText("Using your lists: males.txt; the shipped ones for the rest.").waitFor();
  await context.close();
});

test("from the first frame the keyboard goes from Country to the Create buttons", async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${server.origin}/index.html`, { waitUntil: "domcontentloaded" });
  const focused = [];
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press("Tab");
    focused.push(await page.evaluate(() => [document.activeElement.id,
      document.activeElement.getAttribute("aria-disabled")]));
  }
  assert.deepEqual(focused.map(([id]) => id), ["country", "create-male", "create-female"]);
  // While the engine loads the buttons say they wait; once it is ready a press makes a person.
  await page.locator("#preview tbody tr").first().waitFor();
  assert.equal(await page.locator("#create-male").getAttribute("aria-disabled"), null);
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("identity").value.includes("Phone: "));
  await context.close();
});

test("a country's shipped lists: the file and the person are that country's", async () => {
  const { page, context } = await openPage();
  for (const [country, folder] of [["France", "fr"], ["Germany", "de"], ["Italy", "it"],
    ["Australia", "au"], ["India", "in"], ["Switzerland", "ch"]]) {
    await page.getByLabel("Country", { exact: true }).selectOption({ label: country });
    await page.getByText(`Using the shipped lists of ${country}.`).waitFor();
    await fillRun(page, { Count: "3000", Sex: "mixed", Format: "sql", "SQL dialect": "postgresql",
      Columns: "all", Seed: "21", "As of": "2026-06-15" });
    const { bytes } = await generateDownload(page);
    assert.ok(bytes.equals(batchBytes(join(shippedLists, folder), ["-n", "3000", "-f", "sql",
      "--dialect", "postgresql", "--fields", "all", "--seed", "21", "--as-of", "2026-06-15"])));
    await page.locator("#status").getByText(new RegExp(`from the shipped lists of ${country}\\.$`)).waitFor();
    await page.getByRole("button", { name: "Create Female Info" }).click();
    await page.waitForFunction(() => document.getElementById("identity").value !== "");
    const females = (await readFile(join(shippedLists, folder, "females.txt"), "utf8")).split("\r\n");
    const first = (await page.getByLabel("Identity").inputValue()).split("\n")[0];
    assert.ok(females.some((name) => first.startsWith(`${name} `)), `${first}: from ${country}'s list`);
    await page.getByRole("button", { name: "Clear" }).click();
  }
  await page.getByLabel("Country", { exact: true }).selectOption({ label: "United States" });
  await page.getByText("Using the shipped lists.").waitFor();
  await context.close();
});

test("Cancel ends a long run and saves nothing", async () => {
  const { page, context } = await openPage();
  let downloads = 0;
  page.on("download", () => ++downloads);
  await fillRun(page, { Count: "50000000", Format: "csv", Seed: "1" });
  await page.getByRole("button", { name: "Generate" }).click();
  await page.waitForFunction(() => document.getElementById("progress").value > 0);
  await page.getByRole("button", { name: "Cancel" }).click();
  await page.getByText("Cancelled; nothing was saved.").waitFor();
  assert.equal(downloads, 0);
  assert.equal(await page.getByRole("button", { name: "Generate" }).isEnabled(), true);
  await context.close();
});

test("asked to, where the browser lets the page pick a file, the file is written as the run goes", async () => {
  const { page, context } = await openPage();
  // The picker's dialog needs a person; the file it would give is one in the page's own
  // private storage, written the same way.
  await page.evaluate(() => {
    window.showSaveFilePicker = async ({ suggestedName }) =>
      (await navigator.storage.getDirectory()).getFileHandle(suggestedName, { create: true });
  });
  await fillRun(page, { Count: "30000", Format: "tsv", Seed: "9", Columns: "id,city,phone",
    "Write the file as it is made, where I choose": true });
  await page.getByRole("button", { name: "Generate" }).click();
  await page.getByText(/^Saved people\.tsv/).waitFor();
  const saved = await page.evaluate(async () => {
    const file = await (await (await navigator.storage.getDirectory()).getFileHandle("people.tsv")).getFile();
    const digest = await crypto.subtle.digest("SHA-256", await file.arrayBuffer());
    return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");
  });
  const expected = batchBytes(shippedLists, ["-n", "30000", "-f", "tsv", "--seed", "9", "--fields", "id,city,phone"]);
  assert.equal(saved, createHash("sha256").update(expected).digest("hex"));
  await context.close();
});

test("every control is labelled, and the page fits a phone and 200% zoom", async () => {
  for (const viewport of [{ width: 360, height: 740 }, { width: 640, height: 450 }]) {
    const { page, context } = await openPage({ viewport });
    const unlabelled = await page.evaluate(() =>
      [...document.querySelectorAll("input, select, textarea, progress")]
        .filter((control) => control.labels.length === 0 && !control.getAttribute("aria-label"))
        .map((control) => control.outerHTML));
    assert.deepEqual(unlabelled, []);
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(overflow <= 0, `${viewport.width} px wide: ${overflow} px too wide`);
    await context.close();
  }
});
