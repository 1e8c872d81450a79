// Makes parts of a run off the page's thread: records begin to end - 1 of it, with the header
// in the first part and the footer in the last, so that the page joins the parts of several
// workers into the whole file.
import { createGenerator, loadLists, shippedLists } from "./varnex/index.js";

let lists = shippedLists(); // loaded while the page starts, so that the first run starts at once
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
    const { seed, sex, uniqueEmails, fictionalPhones } = run;
    made = { id: run.id, generator: lists.then((chosen) =>
      createGenerator({ lists: chosen, seed, sex, uniqueEmails, fictionalPhones })) };
  }
  return made.generator;
}

onmessage = async ({ data }) => {
  if (data.type === "lists") {
    lists = data.files ? loadLists(data.files) : shippedLists();
    made = undefined;
    return;
  }
  const { run, index, begin, end } = data; // type "part"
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
