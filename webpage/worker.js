// Makes a run's file off the page's thread and hands it over a piece at a time, at most a few
// pieces ahead of what the page has saved, so that a run of any size needs little memory.
import { RECORDS_PER_PIECE, createGenerator, loadLists, shippedLists } from "./varnex/index.js";

const PIECES_AHEAD = 4;
let lists = shippedLists(); // loaded while the page starts, so that the first run starts at once
let credit = PIECES_AHEAD;
let wake = () => {};
let cancelled = false;

async function run({ seed, sex, uniqueEmails, fictionalPhones, count, options }) {
  credit = PIECES_AHEAD;
  cancelled = false;
  let reader;
  try {
    const generator = await createGenerator({ lists: await lists, seed, sex, uniqueEmails, fictionalPhones });
    reader = generator.stream(count, options).getReader();
    const total = BigInt(count);
    for (let pieces = 0n; ; ) {
      while (credit === 0 && !cancelled) await new Promise((resolve) => { wake = resolve; });
      if (cancelled) {
        await reader.cancel();
        postMessage({ type: "cancelled" });
        return;
      }
      const { value, done } = await reader.read();
      if (done) break;
      --credit;
      ++pieces;
      // The first piece may be the header: the count is an estimate until the run is done.
      const records = pieces * BigInt(RECORDS_PER_PIECE) < total ? pieces * BigInt(RECORDS_PER_PIECE) : total;
      postMessage({ type: "piece", bytes: value, records: Number(records) }, [value.buffer]);
    }
    postMessage({ type: "done" });
  } catch (error) {
    reader?.cancel().catch(() => {});
    postMessage({ type: "error", message: error.message, option: error.option, file: error.file, line: error.line });
  }
}

onmessage = ({ data }) => {
  if (data.type === "lists") {
    lists = data.files ? loadLists(data.files) : shippedLists();
  } else if (data.type === "run") {
    run(data);
  } else if (data.type === "ack") {
    ++credit;
    wake();
  } else if (data.type === "cancel") {
    cancelled = true;
    wake();
  }
};
