// Makes parts of a run off the page's thread: records begin to end - 1 of it, with the header
// in the first part and the footer in the last, so that the page joins the parts of several
// workers into the whole file.
import { createGenerator, loadLists, shippedLists } from "./varnex/index.js";

// The lists of the run in hand, as the page last sent them: loaded while the page starts, so
// that a first run from the shipped lists starts at once.
let lists = shippedLists();
let made; // { id, generator: a promise of it } for the run in hand

// A first run while the page waits for the user: the browser compiles the engine's busiest code
// to its fastest form only once it has run a while, and would otherwise do so during the user's
// first run.
lists.then((shipped) => createGenerator({ lists: shipped, seed: 0 })).then((generator) => {
  for (const format of ["csv", "sql"]) generator.write(50_000, { format });
}).catch(() => {});

// One generator per run, made once even when the run's parts arrive while it is being made.
function generatorFor(run) {
  if (made?.id !== run.id) {
    const { seed, sex, uniqueEmails, fictionalPhones, asOf, ages } = run;
    made = { id: run.id, generator: lists.then((chosen) =>
      createGenerator({ lists: chosen, seed, sex, uniqueEmails, fictionalPhones, asOf, ages })) };
  }
  return made.generator;
}

// A part of a run; files, where given, are the run's lists (null: the country's shipped ones).
onmessage = async ({ data }) => {
  const { run, files, country, index, begin, end } = data;
  if (files !== undefined) {
    lists = files ? loadLists(files) : shippedLists(country);
    made = undefined;
  }
  try {
    const generator = await generatorFor(run);
    // A Blob: the browser keeps its bytes, and the page passes it on without a copy.
    const blob = generator.blob(run.count, { ...run.options, part: [begin, end] });
    postMessage({ type: "part", id: run.id, index, blob });
  } catch (error) {
    postMessage({ type: "error", id: run.id, message: error.message, option: error.option,
      file: error.file, line: error.line });
  }
};
