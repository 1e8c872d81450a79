// The page's zip as someone hosting it meets it: unpacked, served by a plain static server,
// opened in Chromium, used once for one person and once for a file.
// Usage: node HostedZipTest.mjs varnex-X-web.zip
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtemp, readdir, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { launchChromium, serveSite } from "./browser.mjs";

const zip = resolve(process.argv[2]);
const folder = await mkdtemp(join(tmpdir(), "varnex-web-"));
let server;
let browser;
try {
  execFileSync("unzip", ["-q", zip, "-d", folder]);
  const [top] = await readdir(folder);
  server = await serveSite(join(folder, top));
  browser = await launchChromium();
  const page = await browser.newPage({ acceptDownloads: true });
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  await page.goto(`${server.origin}/`);
  await page.getByRole("button", { name: "Create Female Info" }).click();
  await page.waitForFunction(() => document.getElementById("identity").value.split("\n").length === 7);
  const [download] = await Promise.all([page.waitForEvent("download"),
    page.getByRole("button", { name: "Generate" }).click()]);
  const saved = join(folder, "people.csv");
  await download.saveAs(saved);
  const rows = execFileSync("wc", ["-l", saved]).toString();
  assert.match(rows, /^1001 /, "a header and the 1,000 people of the form's default");
  assert.deepEqual(requests.filter((url) => !url.startsWith(`${server.origin}/`)), []);
  console.log("The page's zip works from a static server.");
} finally {
  await browser?.close();
  server?.close();
  await rm(folder, { recursive: true, force: true });
}
