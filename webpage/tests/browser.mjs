// The real parts of the page's tests and benchmark: the built site served by Python's static
// file server on a free local port, and Debian's Chromium driven by playwright-core.
import { spawn } from "node:child_process";
import { createRequire } from "node:module";

// Installed by scripts/lib/npm-tools webpage/tests.
const { chromium } = createRequire(new URL("../../build/npm/webpage-tests/", import.meta.url))(
  "playwright-core");

// Serves folder on 127.0.0.1; close() stops the server.
export async function serveSite(folder) {
  const server = spawn("/usr/bin/python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
    "--directory", folder], { stdio: ["ignore", "pipe", "ignore"] });
  const stop = () => server.kill();
  process.once("exit", stop);
  const port = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdout.on("data", (data) => {
      seen += data;
      const match = /port (\d+)/.exec(seen);
      if (match) resolve(Number(match[1]));
    });
    server.on("exit", (code) => reject(new Error(`the static server ended (${code}): ${seen}`)));
  });
  return {
    origin: `http://127.0.0.1:${port}`,
    close() {
      process.removeListener("exit", stop);
      stop();
    },
  };
}

// Chromium with a fresh profile, asking nothing of the network beyond the page's own server.
export function launchChromium() {
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
}
