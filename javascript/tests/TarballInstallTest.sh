#!/usr/bin/env bash
# The npm tarball as a new user meets it: installed into an empty project, the README's
# examples run as they stand, and the type declarations checked by TypeScript against typed
# use of every call. Usage: TarballInstallTest.sh varnex-X.Y.Z.tgz
set -euo pipefail
tarball=$(realpath "$1")
project=$(mktemp -d "${TMPDIR:-/tmp}/varnex-npm-XXXXXX")
trap 'rm -rf "$project"' EXIT
cd "$project"

npm init -y >/dev/null
npm pkg set type=module
npm install --no-audit --no-fund --silent "$tarball"

# The README's JavaScript examples, in order, as one module.
awk '/^```js$/ { keep = 1; next } /^```$/ { keep = 0 } keep' node_modules/varnex/README.md >example.mjs
node example.mjs >printed.txt
lines=$(tr -d '\r' <printed.txt | wc -l)
[[ $lines -eq 7 ]] || { echo "the example printed $lines lines, not the window's seven:"; cat printed.txt; exit 1; }
grep -q '^BEGIN' people.sql || { echo "people.sql is not an SQL script:"; head -3 people.sql; exit 1; }

# The declarations, against typed use of the whole API.
npm install --no-audit --no-fund --silent typescript@5.9.3
cat >typed.ts <<'TS'
import { createGenerator, loadLists, shippedLists, VarnexError } from "varnex";
import type { Lists, Person, RunOptions } from "varnex";

const lists: Lists = await loadLists({ "males.txt": new Uint8Array([65]), "last.txt": new ArrayBuffer(1) });
const generator = await createGenerator({ lists: await shippedLists(), seed: 42n, sex: "female", uniqueEmails: true });
const person: Person = generator.person(0);
const id: number = person.id;
const seed: bigint = generator.seed;
for (const p of generator.people(10, { start: "5" })) p.birthDate.slice(0, 4);
const options: RunOptions = { start: 3, format: "sql", dialect: "postgresql", fields: ["id", "email"], inserts: true };
const bytes: Uint8Array = generator.write(10, options);
const stream: ReadableStream<Uint8Array> = generator.stream(10, { format: "csv", header: false });
const part: Uint8Array = generator.write(1000, { format: "json", part: [500n, "1000"] });
const blob: Blob = generator.blob(10, { format: "jsonl" });
const few = generator.person(0, { fields: ["first_name", "phone_e164", "text"] });
const named: string = few.firstName + few.phoneE164 + few.text;
// @ts-expect-error: the e-mail was not asked for
few.email;
for (const p of generator.people(3, { fields: ["all"] })) p.zip?.slice(0, 2);
const french = await createGenerator({ country: "fr", seed: 1 });
const german: Lists = await shippedLists("de");
const swiss: string | undefined = (await createGenerator({ country: "ch", seed: 1 })).person(0).phone;
const keyed = await createGenerator({ secret: "a secret of sixteen bytes or more" });
const masked: string = (await keyed.personFor("customer-17")).key + (await keyed.peopleFor([1, 2n]))[1].email;
const keyedFew = await keyed.personFor("c", { fields: ["phone"] });
// @ts-expect-error: a keyed person has a key, not an id
keyedFew.id;
try { generator.write(1, { format: "xml" as "csv" }); } catch (error) {
  if (error instanceof VarnexError) console.log(error.file, error.line, error.option);
}
console.log(lists, id, seed, bytes, stream, part, blob, named, french, german, masked, keyedFew.phone);
TS
npx tsc --noEmit --strict --target es2022 --module nodenext --moduleResolution nodenext \
  --lib es2022,dom --skipLibCheck false typed.ts
echo "The tarball installs and works as its README shows."
