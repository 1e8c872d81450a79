// varnex: made-up people from plain-text word lists, the same for a seed in every Varnex front
// end. The engine is WebAssembly (varnex_engine.wasm); this file checks what callers pass, turns
// 64-bit numbers into decimal strings for it, and turns its failures into VarnexError.
import createVarnexEngine from "./varnex_engine.mjs";

const LARGEST = 2n ** 64n - 1n;
const RECORDS_PER_PIECE = 8192; // records the engine makes at a time
const RECORDS_PER_BLOB_PIECE = 65536; // fewer, larger Blobs cost the browser less
// People decoded at a time: few enough that their strings die young, which Node's collector
// makes cheap (256: 490,000 people a second here; 4,096: 280,000).
const PEOPLE_PER_CALL = 256;
const SHORTEST_SECRET = 16; // bytes: a shorter secret could be found by trying them all
const KEYS_REMEMBERED = 65536; // keys whose places a generator keeps at a time
const encoder = new TextEncoder();
const isNode = typeof process === "object" && typeof process.versions?.node === "string";

/** Every error of this package: file and line name a bad word list, option a bad option. */
export class VarnexError extends Error {
  constructor(message, { file, line, option } = {}) {
    super(message);
    this.name = "VarnexError";
    if (file !== undefined) this.file = file;
    if (line !== undefined) this.line = line;
    if (option !== undefined) this.option = option;
  }
}

let engine;
function loadEngine() {
  engine ??= (async () => {
    // In Node the module's bytes are read from beside this file; a browser fetches them there.
    const options = {};
    if (isNode) {
      const { readFile } = await import("node:fs/promises");
      options.wasmBinary = await readFile(new URL("./varnex_engine.wasm", import.meta.url));
    }
    return createVarnexEngine(options);
  })();
  return engine;
}

// The engine's objects live in its memory until deleted; a collected wrapper deletes its own.
const deleter = new FinalizationRegistry((core) => core.delete());

function checked(result) {
  if (result !== null && typeof result === "object" && "failure" in result) {
    throw new VarnexError(result.message, { file: result.file, line: result.line, option: result.option });
  }
  return result;
}

function fail(option, reason) {
  throw new VarnexError(`${option}: ${reason}`, { option });
}

// A whole number from 0 to largest, given as a number, a bigint or a decimal string.
function whole(option, value, largest = LARGEST) {
  let big;
  if (typeof value === "bigint") {
    big = value;
  } else if (typeof value === "number" && Number.isSafeInteger(value)) {
    big = BigInt(value);
  } else if (typeof value === "string" && /^[0-9]{1,20}$/.test(value)) {
    big = BigInt(value);
  } else {
    fail(option, `${String(value)} is not a whole number (a safe integer, a bigint or a decimal string)`);
  }
  if (big < 0n || big > largest) fail(option, `${big} is not a whole number from 0 to ${largest}`);
  return big;
}

function flag(option, value) {
  if (typeof value !== "boolean") fail(option, `true or false, not ${String(value)}`);
  return value;
}

function text(option, value) {
  if (value === undefined || value === null) return null;
  if (typeof value !== "string") fail(option, `a string, not ${String(value)}`);
  return value;
}

// "YYYY-MM-DD" (the engine checks it) from a string or a Date's day in UTC; "" for none.
function day(option, value) {
  if (value === undefined || value === null) return "";
  if (value instanceof Date && !Number.isNaN(value.getTime())) return value.toISOString().slice(0, 10);
  if (typeof value !== "string") fail(option, `"YYYY-MM-DD" or a Date, not ${String(value)}`);
  return value;
}

// [youngest, oldest] as two whole numbers (the engine checks the range); [-1, -1] for none.
function ageRange(option, value) {
  if (value === undefined || value === null) return [-1, -1];
  if (!Array.isArray(value) || value.length !== 2 || !value.every((age) => Number.isSafeInteger(age))) {
    fail(option, "[youngest, oldest], two whole numbers");
  }
  return [Math.max(-2, Math.min(value[0], 1000)), Math.max(-2, Math.min(value[1], 1000))];
}

async function freshSeed() {
  // Node 18 keeps Web Crypto in its crypto module; later Nodes and browsers have it global.
  const webCrypto = globalThis.crypto ?? (await import("node:crypto")).webcrypto;
  const words = webCrypto.getRandomValues(new Uint32Array(2));
  return (BigInt(words[0]) << 32n) | BigInt(words[1]);
}

async function bytesOf(name, content) {
  if (content instanceof Uint8Array) return content;
  if (content instanceof ArrayBuffer) return new Uint8Array(content);
  if (typeof Blob !== "undefined" && content instanceof Blob) {
    return new Uint8Array(await content.arrayBuffer());
  }
  throw new VarnexError(`${name}: a Uint8Array, an ArrayBuffer or a Blob`, { file: name });
}

const coreOfLists = new WeakMap();
const made = Symbol("made by this module"); // the classes are made by the functions below only

/** Word lists, copied into the engine once. Make them with loadLists(). */
export class Lists {
  constructor(token, core) {
    if (token !== made) throw new VarnexError("Lists: make them with loadLists()");
    coreOfLists.set(this, core);
    deleter.register(this, core);
  }
}

/** Lists from their bytes: { "males.txt": bytes, ... }, as a plain object or a Map. */
export async function loadLists(files) {
  const module = await loadEngine();
  const entries = files instanceof Map ? [...files] : Object.entries(files ?? {});
  const core = new module.Lists();
  try {
    for (const [name, content] of entries) {
      const bytes = await bytesOf(name, content);
      const address = checked(core.room(name, bytes.length));
      module.HEAPU8.set(bytes, address); // HEAPU8 now, after room() may have grown the memory
      core.keep();
    }
  } catch (error) {
    core.delete();
    throw error;
  }
  return new Lists(made, core);
}

/** The bytes of the lists that come with the package, of a country ("us" when absent, "fr",
 * "de", "it", "au", "in" or "ch"), by file name, as loadLists() takes them. */
export async function shippedFiles(country = "us") {
  const module = await loadEngine();
  const folder = checked(module.countryFolder(text("country", country) ?? "us"));
  const names = module.listNames();
  const files = {};
  try {
    for (let i = 0; i < names.size(); ++i) {
      const url = new URL(`./wordlists/${folder ? `${folder}/` : ""}${names.get(i)}`, import.meta.url);
      files[names.get(i)] = isNode ? await (await import("node:fs/promises")).readFile(url) : await fetched(url);
    }
  } finally {
    names.delete();
  }
  return files;
}

const shipped = new Map(); // a country's folder: its lists
/** The lists that come with the package, of a country: "us" (when absent), "fr", "de", "it",
 * "au", "in" or "ch". */
export async function shippedLists(country = "us") {
  const module = await loadEngine();
  const folder = checked(module.countryFolder(text("country", country) ?? "us"));
  if (!shipped.has(folder)) shipped.set(folder, shippedFiles(country).then(loadLists));
  return shipped.get(folder);
}

async function fetched(url) {
  const response = await fetch(url);
  if (!response.ok) {
    throw new VarnexError(`Cannot fetch ${url}: ${response.status} ${response.statusText}`);
  }
  return new Uint8Array(await response.arrayBuffer());
}

function formatRequest(options) {
  const { format = "csv", fields, header = true, dialect, table, inserts = false } = options;
  return {
    format: text("format", format),
    fields: Array.isArray(fields) ? fields.map((f) => text("fields", f)).join(",") : text("fields", fields),
    header: flag("header", header),
    dialect: text("dialect", dialect),
    table: text("table", table),
    inserts: flag("inserts", inserts),
  };
}

// People of a plan (see Generator.#plan), their keys in its order.
function decodePlanned(view, count, decoder, { make }) {
  return make(decoder.decode(view), count);
}

// Makes count people from the engine's text, each of width fields ended by a NUL: keys[k] from
// the person's field at[k], a number where numbers[k]. Each field is cut out where the next NUL
// is, which costs less than splitting the whole text into an array first. In Node, a function
// made for the plan that returns one literal object a person, which engines make several times
// faster than one filled key by key; in a browser, whose page may forbid making code (its
// Content-Security-Policy), key by key.
function peopleMaker(width, keys, at, numbers) {
  if (isNode && keys.every((key) => /^[A-Za-z][A-Za-z0-9]*$/.test(key))) {
    const used = new Set(at);
    const cuts = Array.from({ length: width }, (_, f) => (used.has(f)
      ? `end = text.indexOf("\\0", from); const f${f} = text.slice(from, end); from = end + 1;`
      : `from = text.indexOf("\\0", from) + 1;`));
    const fields = keys.map((key, k) => `${key}: ${numbers[k] ? `Number(f${at[k]})` : `f${at[k]}`}`);
    return new Function("text", "count", `const people = new Array(count);
      for (let i = 0, from = 0, end = 0; i < count; ++i) {
        ${cuts.join("\n        ")}
        people[i] = { ${fields.join(", ")} };
      }
      return people;`);
  }
  return (text, count) => {
    const people = new Array(count);
    const fields = new Array(width);
    for (let i = 0, from = 0; i < count; ++i) {
      for (let f = 0; f < width; ++f) {
        const end = text.indexOf("\0", from);
        fields[f] = text.slice(from, end);
        from = end + 1;
      }
      const person = {};
      for (let k = 0; k < keys.length; ++k) person[keys[k]] = numbers[k] ? Number(fields[at[k]]) : fields[at[k]];
      people[i] = person;
    }
    return people;
  };
}

// A larger buffer holding the first size bytes of bytes.
function grown(bytes, size, wanted) {
  let larger;
  try {
    larger = new Uint8Array(Math.ceil(wanted));
  } catch {
    throw new VarnexError(`write: ${Math.ceil(wanted)} bytes do not fit in one Uint8Array; use stream()`);
  }
  larger.set(bytes.subarray(0, size));
  return larger;
}

/** Person i of a run depends on the seed and i alone. Make one with createGenerator(). */
export class Generator {
  #module;
  #core;
  #seed;
  #decoder = new TextDecoder("utf-8", { fatal: true });
  #places;
  #lacked;
  #everyField;
  #secret; // the HMAC key of the secret, or null
  #placeOfKey = new Map(); // recent keys' places: real data repeats its keys

  constructor(token, module, core, seed, secret) {
    if (token !== made) throw new VarnexError("Generator: make one with createGenerator()");
    this.#module = module;
    // Without place facts, person objects leave the place fields out.
    this.#places = core.hasPlaces();
    // Where the country has no safe form of national identifier, person objects have no ssn,
    // and where it sets no numbers aside for fiction, no phone fields.
    this.#lacked = new Set(core.lackedFields().split(",").filter(Boolean));
    this.#everyField = this.#everyFieldPlan();
    this.#core = core;
    this.#seed = seed;
    this.#secret = secret;
    deleter.register(this, core);
  }

  /** The seed in use, 0 to 2^64 - 1. */
  get seed() {
    return this.#seed;
  }

  /** The day ages and card expiries are reckoned from, "YYYY-MM-DD" (given, or today in UTC). */
  get asOf() {
    return this.#core.asOf();
  }

  /** Person i of the run, from 0; its id is i + 1. With fields (write()'s names, "all", and
   * "text" for the window's lines), only those. */
  person(i, { fields } = {}) {
    const index = whole("i", i, BigInt(Number.MAX_SAFE_INTEGER) - 1n);
    return this.#people(index, 1, this.#plan(fields))[0];
  }

  /** People start to start + n - 1, made as they are taken; with fields, only those. */
  people(n, { start = 0, fields } = {}) {
    const count = whole("n", n);
    const first = whole("start", start);
    if (first + count > BigInt(Number.MAX_SAFE_INTEGER)) {
      fail("start", `ids past ${Number.MAX_SAFE_INTEGER} are not safe JavaScript numbers; ` +
        "write() and stream() take any id");
    }
    const plan = this.#plan(fields);
    const self = this;
    return {
      *[Symbol.iterator]() {
        for (let next = first; next < first + count; next += BigInt(PEOPLE_PER_CALL)) {
          const size = Number(first + count - next < PEOPLE_PER_CALL ? first + count - next : PEOPLE_PER_CALL);
          yield* self.#people(next, size, plan);
        }
      },
    };
  }

  // What person objects with these fields are made of: the engine's columns (their indexes in
  // personFields()) and text where named, written as the engine's people() takes them, and the
  // maker of the objects; without fields, every field.
  #plan(fields) {
    if (fields === undefined) return this.#everyField;
    if (!(typeof fields === "string" || (Array.isArray(fields) && fields.every((f) => typeof f === "string")))) {
      fail("fields", "names, as an array or one comma-separated string");
    }
    const names = typeof fields === "string" ? fields.split(",") : fields;
    const text = names.includes("text");
    if (names.indexOf("text") !== names.lastIndexOf("text")) fail("fields", "'text' is named twice");
    const rest = names.filter((name) => name !== "text");
    const all = this.#module.personFields();
    const columns = rest.length === 0 ? [] : checked(this.#core.personColumns(rest.join(",")))
      .filter((k) => !this.#lacked.has(all[k].name)); // no value in this country: no key
    const keys = columns.map((k) => all[k].name).concat(text ? ["text"] : []);
    return {
      asked: `${columns.join(",")}${text ? ";t" : ""}` || ";",
      make: peopleMaker(keys.length, keys, keys.map((_, f) => f), columns.map((k) => all[k].number)),
    };
  }

  // Every field the lists give, and the text after the card fields, before the place fields,
  // from the engine's people() of every column and the text.
  #everyFieldPlan() {
    const all = this.#module.personFields();
    const entries = all.map(({ name, number, place }, part) => ({ name, number, place, part }))
      .filter(({ name, place }) => !this.#lacked.has(name) && (this.#places || !place));
    const firstPlace = entries.findIndex(({ place }) => place);
    entries.splice(firstPlace < 0 ? entries.length : firstPlace, 0,
      { name: "text", number: false, part: all.length });
    return {
      asked: "",
      make: peopleMaker(all.length + 1, entries.map((e) => e.name), entries.map((e) => e.part),
        entries.map((e) => e.number)),
    };
  }

  /** The person of a key under the generator's secret: the same for the same key and secret in
   * every run, file and front end; key in the place of id. A promise: Web Crypto's HMAC is. */
  async personFor(key, { fields } = {}) {
    return (await this.peopleFor([key], { fields }))[0];
  }

  /** The people of the keys, in their order (see personFor). */
  async peopleFor(keys, { fields } = {}) {
    if (keys === null || typeof keys !== "object" || typeof keys[Symbol.iterator] !== "function") {
      fail("keys", "an array or another iterable of keys");
    }
    const texts = Array.from(keys, keyText);
    const places = await Promise.all(texts.map((key) => this.#place(key)));
    const plan = this.#plan(fields);
    const people = [];
    for (let i = 0; i < places.length; i += PEOPLE_PER_CALL) {
      const batch = places.slice(i, i + PEOPLE_PER_CALL);
      const view = checked(this.#core.peopleAt(batch.join(" "), plan.asked));
      for (const { id: _index, ...person } of decodePlanned(view, batch.length, this.#decoder, plan)) {
        people.push({ key: texts[people.length], ...person });
      }
    }
    return people;
  }

  // Where the person of a key is: HMAC-SHA-256 of its UTF-8 under the secret, bytes 0-7 the
  // seed, 8-15 the index with its top bit cleared; as the engine's peopleAt() takes it.
  async #place(key) {
    if (this.#secret === null) {
      fail("secret", "give createGenerator({ secret }) to make the people of keys; without one, " +
        "anyone could find which key became which person");
    }
    let place = this.#placeOfKey.get(key);
    if (place === undefined) {
      const digest = new DataView(await crypto.subtle.sign("HMAC", this.#secret, encoder.encode(key)));
      place = `${digest.getBigUint64(0)} ${digest.getBigUint64(8) & (2n ** 63n - 1n)}`;
      if (this.#placeOfKey.size >= KEYS_REMEMBERED) this.#placeOfKey.clear();
      this.#placeOfKey.set(key, place);
    }
    return place;
  }

  #people(start, count, plan) {
    const view = checked(this.#core.people(start.toString(), count, plan.asked));
    return decodePlanned(view, count, this.#decoder, plan);
  }

  #open(n, options) {
    const { start = 0, part, ...format } = options ?? {};
    const count = whole("n", n);
    const first = whole("start", start);
    if (part !== undefined && !(Array.isArray(part) && part.length === 2)) {
      fail("part", "give [begin, end], the records of the run to write");
    }
    const [begin, end] = part ? [whole("part", part[0]), whole("part", part[1])] : [0n, count];
    const run = new this.#module.Run();
    try {
      checked(run.open(this.#core, count.toString(), first.toString(), begin.toString(),
        end.toString(), formatRequest(format)));
    } catch (error) {
      run.delete();
      throw error;
    }
    return { run, records: Number(end - begin) };
  }

  /** varnex-batch's bytes for the same options, whole; with part: [begin, end], only records
   * begin to end - 1 of the run, the header with the first part and the footer with the last,
   * so that parts made anywhere (in workers, say) join into the whole run. */
  write(n, options = {}) {
    const { run, records } = this.#open(n, options);
    // The pieces go straight into one buffer, sized from the first records' bytes.
    let bytes = new Uint8Array(1 << 16);
    let size = 0;
    try {
      for (let piece; (piece = checked(run.next(RECORDS_PER_PIECE))) !== null; ) {
        if (size + piece.length > bytes.length) {
          const written = run.written();
          const estimate = written > 0 ? ((size + piece.length) / written) * records * 1.02 + 65536 : 0;
          bytes = grown(bytes, size, Math.max(estimate, (size + piece.length) * 1.25));
        }
        bytes.set(piece, size);
        size += piece.length;
      }
    } finally {
      run.delete();
    }
    if (size === bytes.length) return bytes;
    // Only the bytes of the run: a shorter buffer where the platform moves one, else a view of
    // the first size bytes (a copy would cost as much as the copy out of the engine), unless the
    // estimate left much room unused.
    if (typeof bytes.buffer.transfer === "function") return new Uint8Array(bytes.buffer.transfer(size));
    return bytes.length - size <= size / 16 ? bytes.subarray(0, size) : bytes.slice(0, size);
  }

  /** varnex-batch's bytes for the same options (part among them) as a Blob, copied once, a
   * piece at a time, from the engine: a browser keeps a Blob's bytes outside the page's memory,
   * and a worker can hand one on without a copy. */
  blob(n, options = {}) {
    const { run } = this.#open(n, options);
    const pieces = [];
    try {
      for (let piece; (piece = checked(run.next(RECORDS_PER_BLOB_PIECE))) !== null; ) {
        pieces.push(new Blob([piece])); // a copy, made before the engine's next piece
      }
    } finally {
      run.delete();
    }
    return pieces.length === 1 ? pieces[0] : new Blob(pieces);
  }

  /** varnex-batch's bytes for the same options, as a stream of pieces made as they are read. */
  stream(n, options = {}) {
    const { run } = this.#open(n, options);
    let open = true;
    const close = () => {
      if (open) run.delete();
      open = false;
    };
    return new ReadableStream({
      pull(controller) {
        try {
          const piece = checked(run.next(RECORDS_PER_PIECE));
          if (piece === null) {
            close();
            controller.close();
          } else {
            controller.enqueue(piece.slice());
          }
        } catch (error) {
          close();
          throw error;
        }
      },
      cancel: close,
    });
  }
}

// A key as text: a string itself, a whole number its digits.
function keyText(key) {
  if (typeof key === "string") return key;
  if (typeof key === "bigint" || (typeof key === "number" && Number.isSafeInteger(key))) return String(key);
  return fail("keys", `a key is a string or a whole number, not ${typeof key === "number" ? key : typeof key}`);
}

// The secret as Web Crypto's HMAC key: at least SHORTEST_SECRET bytes (a string's UTF-8).
async function secretKey(option, secret) {
  if (secret === undefined) return null;
  const bytes = typeof secret === "string" ? encoder.encode(secret) : secret;
  if (!(bytes instanceof Uint8Array)) fail(option, "a string or a Uint8Array");
  if (bytes.length < SHORTEST_SECRET) {
    fail(option, `${bytes.length} bytes; give at least ${SHORTEST_SECRET}, or people could be ` +
      "traced to their keys by trying every secret");
  }
  return crypto.subtle.importKey("raw", bytes, { name: "HMAC", hash: "SHA-256" }, false, ["sign"]);
}

/** A generator over lists (the shipped ones when absent) with a seed (a fresh one when absent),
 * and with a secret, the people of keys. */
export async function createGenerator(options = {}) {
  const { lists, seed, sex = "mixed", uniqueEmails = false, fictionalPhones = false, asOf, ages,
    country, secret } = options;
  const module = await loadEngine();
  if (lists !== undefined && country !== undefined) {
    fail("country", "give lists or country, not both: lists are of their own country");
  }
  const chosen = lists ?? (await shippedLists(country));
  if (!coreOfLists.has(chosen)) fail("lists", "a Lists from loadLists()");
  const runSeed = seed === undefined ? await freshSeed() : whole("seed", seed);
  const key = await secretKey("secret", secret);
  const core = new module.Generator();
  try {
    checked(core.start(coreOfLists.get(chosen), runSeed.toString(), text("sex", sex) ?? "mixed",
      flag("uniqueEmails", uniqueEmails), flag("fictionalPhones", fictionalPhones),
      day("asOf", asOf), ...ageRange("ages", ages)));
  } catch (error) {
    core.delete();
    throw error;
  }
  return new Generator(made, module, core, runSeed, key);
}
