// The page: one person made here, many people made in workers and saved as they come, and the
// user's own lists read as bytes. The package does every check and every byte; the page shows
// what it says.
import { createGenerator, loadLists, shippedFiles, shippedLists } from "./varnex/index.js";

const $ = (id) => document.getElementById(id);
const form = $("run");

const LABELS = {
  n: "Count", sex: "Sex", format: "Format", dialect: "SQL dialect", table: "Table",
  fields: "Columns", seed: "Seed", start: "Start", asOf: "As of", ages: "Ages",
};
const LIST_NAMES = ["males.txt", "females.txt", "last.txt", "cities.txt", "areas.txt",
  "streets.txt", "domains.txt", "dom_exts.txt", "places.txt", "country.txt"];
// The column chooser's groups; the columns are written in the engine's order of the fields.
const FIELD_GROUPS = [
  ["Name", ["sex", "title", "first_name", "last_name"]],
  ["Address", ["street_address", "city", "city_name", "state", "state_name", "zip", "county",
    "country", "latitude", "longitude", "time_zone", "county_code"]],
  ["Contact", ["area_code", "phone", "phone_e164", "email"]],
  ["Birth", ["birth_date", "birth_date_us", "age"]],
  ["Account", ["id", "username", "password", "ssn", "uuid"]],
  ["Card", ["card_brand", "card_number", "card_expiry", "card_cvv"]],
];
const EXTENSIONS = { csv: "csv", tsv: "tsv", jsonl: "jsonl", json: "json", sql: "sql", text: "txt" };
const TYPES = { csv: "text/csv", tsv: "text/tab-separated-values", jsonl: "application/jsonl",
  json: "application/json", sql: "application/sql", text: "text/plain" };

// An error as the page shows it: an option by its label, a list by its file and line.
function describe(error) {
  const label = LABELS[error.option];
  if (label && error.message.startsWith(`${error.option}: `)) {
    return `${label}: ${error.message.slice(error.option.length + 2)}`;
  }
  return error.message;
}

function say(element, message, isError = false) {
  element.textContent = message;
  element.classList.toggle("error", isError);
}

// ---- The column chooser ----

for (const [group, names] of FIELD_GROUPS) {
  const set = document.createElement("fieldset");
  const legend = document.createElement("legend");
  legend.textContent = group;
  set.append(legend);
  for (const name of names) {
    const label = document.createElement("label");
    label.className = "check";
    const box = document.createElement("input");
    Object.assign(box, { type: "checkbox", name: "field", value: name });
    label.append(box, ` ${name}`);
    set.append(label);
  }
  $("column-groups").append(set);
}

function checkColumns(checked) {
  for (const box of form.querySelectorAll('input[name="field"]')) box.checked = checked;
  form.dispatchEvent(new Event("input"));
}
$("columns-all").addEventListener("click", () => checkColumns(true));
$("columns-none").addEventListener("click", () => checkColumns(false));

// The engine's order of the fields and its default columns, from the headers of CSV runs of
// none; the default columns are checked to begin with.
// The page paints before anything else happens: the engine is compiled and read, and the
// workers started, once the first frame is on screen. Until the engine is ready the buttons
// that need it are disabled (in the page's HTML): Generate outright, the two Create buttons by
// aria-disabled, so that a keyboard reaches them from the start and hears why they wait.
const painted = new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
const columns = painted.then(() => createGenerator({ seed: 0 })).then((generator) => {
  const header = (fields) => new TextDecoder().decode(generator.write(0, { fields })).trim().split(",");
  const defaults = header(undefined);
  for (const box of form.querySelectorAll('input[name="field"]')) box.checked = defaults.includes(box.value);
  return { all: header("all"), defaults };
});
const fieldOrder = columns.then(({ all }) => all);
columns.then(() => {
  $("generate").disabled = false;
  for (const id of ["create-male", "create-female"]) $(id).removeAttribute("aria-disabled");
  $("engine-status").textContent = "";
});

// The checked columns in the engine's order, "all" for every one.
async function chosenFields() {
  const order = await fieldOrder;
  const checked = [...form.querySelectorAll('input[name="field"]:checked')].map((box) => box.value);
  if (checked.length === 0) {
    throw Object.assign(new Error("fields: choose at least one column"), { option: "fields" });
  }
  return checked.length === order.length ? "all" :
    checked.sort((a, b) => order.indexOf(a) - order.indexOf(b)).join(",");
}

// ---- Your own lists ----

// A choice of lists: the package's Lists (undefined for the United States' shipped ones), the
// bytes behind them by file name (sent to the workers; undefined for shipped ones), the names
// of the user's own files, the country whose shipped lists they start from, and an id.
const SHIPPED = { lists: undefined, files: undefined, names: [], country: "us", id: 0 };
let choices = 0;
// The lists the next run uses, once every choice made before it has been read and checked:
// each run, preview and person waits for this, so none is made from the lists before.
let chosenLists = Promise.resolve(SHIPPED);

function listsInWords({ names, country }) {
  if (names.length === 0) {
    if (country === "us") return "the shipped lists";
    return `the shipped lists of ${$("country").querySelector(`option[value="${country}"]`).text}`;
  }
  const lists = names.filter((name) => name !== "places.txt" && name !== "country.txt").length;
  const rest = lists < LIST_NAMES.length - 2 ? "; the shipped ones for the rest" : "";
  return `your lists: ${names.join(", ")}${rest}`;
}

// The chosen files take the place of the lists of their names; the others stay as they were.
function useFiles(fileList) {
  // A folder's own files only: a folder inside it may hold other lists of the same names.
  const chosen = [...fileList].filter((file) => LIST_NAMES.includes(file.name) &&
    file.webkitRelativePath.split("/").length <= 2);
  const status = $("lists-status");
  if (chosen.length === 0) {
    say(status, `None of ${LIST_NAMES.join(", ")} was chosen; the lists stay as they were.`, true);
    return;
  }
  say(status, "Reading your lists…");
  chosenLists = chosenLists.then(async (before) => {
    try {
      const files = { ...(before.files ?? (await shippedFiles(before.country))) };
      for (const file of chosen) files[file.name] = await file.arrayBuffer();
      const lists = await loadLists(files);
      await createGenerator({ lists, seed: 0 }); // what no format can use fails here
      const names = [...new Set([...before.names, ...chosen.map((file) => file.name)])].sort();
      // The shipped place facts describe the shipped cities, not the user's.
      if (names.includes("cities.txt") && !names.includes("places.txt")) delete files["places.txt"];
      const choice = { lists, files, names, country: before.country, id: ++choices };
      say(status, `Using ${listsInWords(choice)}.`);
      return choice;
    } catch (error) {
      say(status, `${describe(error)}. The lists stay as they were.`, true);
      return before;
    }
  });
  updatePreview();
}

$("list-folder").addEventListener("change", (event) => useFiles(event.target.files));
$("list-files").addEventListener("change", (event) => useFiles(event.target.files));
// The shipped lists of the country chosen, in place of any lists chosen before.
function useShipped() {
  const country = $("country").value;
  say($("lists-status"), "Reading the shipped lists…");
  chosenLists = chosenLists.then(async (before) => {
    try {
      const choice = country === "us" ? SHIPPED
        : { lists: await shippedLists(country), files: undefined, names: [], country, id: ++choices };
      say($("lists-status"), `Using ${listsInWords(choice)}.`);
      return choice;
    } catch (error) {
      say($("lists-status"), `${describe(error)}. The lists stay as they were.`, true);
      return before;
    }
  });
  updatePreview();
}
$("shipped-lists").addEventListener("click", useShipped);
$("country").addEventListener("change", useShipped);

// ---- One person ----

async function createPerson(sex) {
  if ($(`create-${sex}`).getAttribute("aria-disabled") === "true") return; // the engine is loading
  try {
    const { lists } = await chosenLists;
    const generator = await createGenerator({ lists, sex });
    $("identity").value = generator.person(0).text;
  } catch (error) {
    $("identity").value = "";
    say($("lists-status"), describe(error), true);
  }
}

$("create-male").addEventListener("click", () => createPerson("male"));
$("create-female").addEventListener("click", () => createPerson("female"));
$("clear").addEventListener("click", () => {
  $("identity").value = "";
});
$("about").addEventListener("click", () => $("about-box").showModal());
$("about-ok").addEventListener("click", () => $("about-box").close());

// ---- Many people ----

// A seed for the preview and the next run when the Seed field is empty, so that the preview
// shows the first rows of the file that Generate makes.
let freshSeed;

function settings() {
  const value = (name) => form.elements[name].value.trim();
  const seed = value("seed");
  if (!seed && freshSeed === undefined) {
    const words = crypto.getRandomValues(new Uint32Array(2));
    freshSeed = ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
  }
  // MIN-MAX as the package takes it; anything else goes as it is, for the package to refuse.
  const agesText = value("ages");
  const range = /^(\d{1,3})\s*-\s*(\d{1,3})$/.exec(agesText);
  return {
    seed: seed || freshSeed,
    sex: value("sex"),
    uniqueEmails: form.elements.uniqueEmails.checked,
    fictionalPhones: form.elements.fictionalPhones.checked,
    // Today's date now, so that every part of a run counts from the same day.
    asOf: value("asOf") || new Date().toISOString().slice(0, 10),
    ages: range ? [Number(range[1]), Number(range[2])] : agesText || undefined,
    count: value("count"),
    options: {
      start: value("start") || "0",
      format: value("format"),
      fields: undefined, // chosenFields() gives them, the format known
      dialect: value("dialect") || undefined,
      table: value("table") || undefined,
    },
  };
}

// The first rows, as the package's JSON Lines gives them, in a table.
let previews = 0;
async function updatePreview() {
  const table = $("preview");
  const { seed, sex, uniqueEmails, fictionalPhones, asOf, ages, count, options } = settings();
  const preview = ++previews;
  try {
    options.fields = options.format === "text" ? undefined : await chosenFields();
    const { lists } = await chosenLists;
    const generator = await createGenerator({ lists, seed, sex, uniqueEmails, fictionalPhones,
      asOf, ages });
    if (preview !== previews) return; // a later one is under way
    generator.write(0, options); // the options as the run takes them
    const rows = Math.min(10, /^[0-9]+$/.test(count) ? Number(count) : 10);
    const { all, defaults } = await columns;
    const names = options.fields === undefined ? defaults
      : options.fields === "all" ? all : options.fields.split(",");
    const camel = (name) => name.replace(/_([a-z0-9])/g, (_, letter) => letter.toUpperCase());
    // Person objects with just these fields; ids past 2^53, which they cannot hold, from JSON
    // Lines, where they stay exact as text.
    const people = BigInt(options.start ?? 0) + BigInt(rows) <= BigInt(Number.MAX_SAFE_INTEGER)
      ? [...generator.people(rows, { start: options.start, fields: names })].map((person) =>
        Object.fromEntries(names.map((name) => [name, person[camel(name)] ?? ""])))
      : new TextDecoder().decode(generator.write(rows, { start: options.start, format: "jsonl", fields: names }))
        .split("\n").filter(Boolean).map((line) => JSON.parse(line.replace(/^\{"id":(\d+)/, '{"id":"$1"')));
    table.replaceChildren();
    const shown = people.length ? names : [];
    const head = table.createTHead().insertRow();
    for (const name of shown) {
      const cell = document.createElement("th");
      cell.scope = "col";
      cell.textContent = name;
      head.append(cell);
    }
    const body = table.createTBody();
    for (const person of people) {
      const row = body.insertRow();
      for (const name of shown) row.insertCell().textContent = person[name];
    }
    say($("preview-status"), "");
  } catch (error) {
    if (preview !== previews) return;
    table.replaceChildren();
    say($("preview-status"), describe(error), true);
  }
}

let previewTimer;
form.addEventListener("input", () => {
  clearTimeout(previewTimer);
  previewTimer = setTimeout(updatePreview, 150);
});

// Where the file goes, a piece at a time: written as it is made into a file the user picks,
// where the browser can and the user asks for it (for runs too large to download); otherwise
// the pieces, Blobs from the workers that the browser keeps outside the page (on disk when
// memory is short), are joined and downloaded at the end.
const canPickFile = typeof window.showSaveFilePicker === "function";
$("pick-file-choice").hidden = !canPickFile;

async function openTarget(name, type) {
  if (canPickFile && form.elements.pickFile.checked) {
    const handle = await window.showSaveFilePicker({ suggestedName: name });
    const writable = await handle.createWritable();
    return {
      write: (blob) => writable.write(blob),
      close: () => writable.close(),
      abort: () => writable.abort(),
    };
  }
  let parts = [];
  return {
    write(blob) {
      parts.push(blob);
    },
    close() {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob(parts, { type }));
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
      parts = [];
    },
    abort() {
      parts = [];
    },
  };
}

// The run in hand: parts of PART_RECORDS records go to the workers in turn, a few ahead of
// the saving, and are saved in order as they come back. A worker is sent the run's lists with
// its first part when it holds others.
const PART_RECORDS = 65536n;
const workers = []; // started once the page has painted, before Generate is enabled
painted.then(() => {
  for (let i = 0; i < Math.max(1, Math.min(navigator.hardwareConcurrency || 2, 4)); ++i) {
    workers.push({ thread: new Worker(new URL("./worker.js", import.meta.url), { type: "module" }),
      listsId: SHIPPED.id });
  }
});
let runs = 0;
let current; // { cancel() } while a run goes on

function finish(message, isError = false) {
  current = undefined;
  $("generate").disabled = false;
  $("cancel").disabled = true;
  say($("status"), message, isError);
}

async function makeFile(run, choice, target, name) {
  const count = BigInt(run.count);
  const parts = count === 0n ? 1n : (count + PART_RECORDS - 1n) / PART_RECORDS;
  const ready = new Map(); // part index to its Blob
  let sent = 0n;
  let saved = 0n;
  let size = 0;
  let failed;
  let wake = () => {};
  const send = () => {
    while (sent < parts && sent < saved + BigInt(2 * workers.length)) {
      const begin = sent * PART_RECORDS;
      const end = begin + PART_RECORDS < count ? begin + PART_RECORDS : count;
      const worker = workers[Number(sent % BigInt(workers.length))];
      const files = worker.listsId === choice.id ? undefined : (choice.files ?? null);
      worker.listsId = choice.id;
      worker.thread.postMessage({ run, files, country: choice.country, index: sent, begin, end });
      ++sent;
    }
  };
  const listen = ({ data }) => {
    if (data.id !== run.id) return;
    if (data.type === "part") ready.set(data.index, data.blob);
    else failed ??= data;
    wake();
  };
  for (const worker of workers) worker.thread.addEventListener("message", listen);
  current.cancel = () => {
    failed ??= { cancelled: true };
    wake();
  };
  try {
    send();
    while (saved < parts) {
      while (!ready.has(saved) && !failed) await new Promise((resolve) => { wake = resolve; });
      if (failed) break;
      const blob = ready.get(saved);
      ready.delete(saved);
      await target.write(blob);
      size += blob.size;
      ++saved;
      const records = saved * PART_RECORDS < count ? saved * PART_RECORDS : count;
      $("progress").value = count === 0n ? 1 : Number(records) / Number(count);
      send();
    }
  } finally {
    for (const worker of workers) worker.thread.removeEventListener("message", listen);
  }
  if (failed) {
    await target.abort();
    if (failed.cancelled) finish("Cancelled; nothing was saved.");
    else finish(describe(failed), true);
    return;
  }
  await target.close();
  $("progress").value = 1;
  finish(`Saved ${name}: ${run.count} people, ${size.toLocaleString("en")} bytes, seed ${run.seed}, ` +
    `as of ${run.asOf}, from ${listsInWords(choice)}.`);
}

form.addEventListener("submit", async (event) => {
  event.preventDefault();
  if (current) return;
  const run = { id: ++runs, ...settings() };
  const name = `people.${EXTENSIONS[run.options.format] ?? "txt"}`;
  current = { cancel() {} };
  $("generate").disabled = true;
  $("cancel").disabled = false;
  $("progress").value = 0;
  say($("status"), "Making the file…");
  const choice = await chosenLists; // the lists chosen before the click, once read
  try {
    run.options.fields = run.options.format === "text" ? undefined : await chosenFields();
    // What the run cannot take fails here, before a file is asked for.
    const generator = await createGenerator({ lists: choice.lists, seed: run.seed, sex: run.sex,
      uniqueEmails: run.uniqueEmails, fictionalPhones: run.fictionalPhones, asOf: run.asOf,
      ages: run.ages });
    generator.write(run.count, { ...run.options, part: [0, 0] }); // the header alone
  } catch (error) {
    finish(describe(error), true);
    return;
  }
  let target;
  try {
    target = await openTarget(name, TYPES[run.options.format]);
  } catch (error) {
    finish(error.name === "AbortError" ? "Not saved." : error.message, error.name !== "AbortError");
    return;
  }
  if (!form.elements.seed.value.trim()) {
    form.elements.seed.value = run.seed;
    freshSeed = undefined;
  }
  try {
    await makeFile(run, choice, target, name);
  } catch (error) {
    await target.abort();
    finish(`Not saved: ${error.message}`, true);
  }
});

$("cancel").addEventListener("click", () => current?.cancel());

updatePreview();
