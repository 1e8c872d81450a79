// Pictures of the page as a user sees it, for the README: one person, many people after a
// run, the About box, an own list refused by file and line, and the page at a phone's width.
// Usage: node screenshots.mjs SITE_FOLDER OUTPUT_FOLDER
import { mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, serveSite } from "./browser.mjs";

const [site, out] = process.argv.slice(2).map((path) => resolve(path));
await mkdir(out, { recursive: true });
const lists = fileURLToPath(new URL("../../wordlists/", import.meta.url));
const server = await serveSite(site);
const browser = await launchChromium();
const scratch = await mkdtemp(join(tmpdir(), "varnex-screenshots-"));
try {
  const page = await browser.newPage({ viewport: { width: 1100, height: 900 }, acceptDownloads: true });
  await page.goto(`${server.origin}/index.html`);
  await page.locator("#preview tbody tr").first().waitFor();
  const section = (name) => page.locator("section").filter({ has: page.getByRole("heading", { name, exact: true }) });

  await page.getByRole("button", { name: "Create Male Info" }).click();
  await page.waitForFunction(() => document.getElementById("identity").value !== "");
  await section("One person").screenshot({ path: join(out, "one-person.png") });

  await page.getByLabel("Count", { exact: true }).fill("250000");
  await page.getByLabel("Format", { exact: true }).selectOption("sql");
  await page.getByLabel("SQL dialect", { exact: true }).selectOption("postgresql");
  await page.getByRole("button", { name: "None", exact: true }).click();
  for (const name of ["id", "first_name", "last_name", "city", "email", "birth_date"]) {
    await page.getByRole("checkbox", { name, exact: true }).check();
  }
  await page.getByLabel("Seed", { exact: true }).fill("42");
  await page.getByLabel("Fictional phones").check();
  await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Generate" }).click()]);
  await page.getByText(/^Saved /).waitFor();
  await page.waitForTimeout(300);
  await section("Many people").screenshot({ path: join(out, "many-people.png") });

  for (const name of ["males.txt", "females.txt", "last.txt", "cities.txt", "areas.txt", "streets.txt", "domains.txt", "dom_exts.txt"]) {
    await writeFile(join(scratch, name), await readFile(join(lists, name)));
  }
  await writeFile(join(scratch, "areas.txt"), "(217)\r\n(937)\r\n");
  await page.getByLabel("A folder of lists").setInputFiles(scratch);
  await page.getByText(/The lists stay as they were/).waitFor();
  await section("Your own lists").screenshot({ path: join(out, "own-lists.png") });

  await page.getByRole("button", { name: "About" }).click();
  await page.getByRole("dialog").waitFor();
  await page.waitForTimeout(1000); // a few frames of the logo
  await page.screenshot({ path: join(out, "about.png") });
  await page.getByRole("button", { name: "OK" }).click();

  const phone = await browser.newPage({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2 });
  await phone.goto(`${server.origin}/index.html`);
  await phone.locator("#preview tbody tr").first().waitFor();
  await phone.getByRole("button", { name: "Create Female Info" }).click();
  await phone.waitForFunction(() => document.getElementById("identity").value !== "");
  await phone.screenshot({ path: join(out, "phone.png") });
  console.log(`${out}: one-person.png many-people.png own-lists.png about.png phone.png`);
} finally {
  await browser.close();
  server.close();
  await rm(scratch, { recursive: true, force: true });
}
