// The people of keys in the npm package: the golden file's, with Web Crypto's HMAC, key in the
// place of id, and the errors a caller meets.
import assert from "node:assert/strict";
import { test } from "node:test";
import { goldenFiles, keyedCases } from "./golden.mjs";

const { createGenerator, loadLists, VarnexError } = await import(`${process.env.VARNEX_PACKAGE}/index.js`);

const camel = (name) => name.replace(/_([a-z0-9])/g, (_, letter) => letter.toUpperCase());

test("personFor and peopleFor give the golden people of keys", async () => {
  for (const testCase of await keyedCases()) {
    const lists = await loadLists(await goldenFiles(testCase));
    const generator = await createGenerator({
      lists, secret: testCase.secret, asOf: testCase.as_of,
      uniqueEmails: testCase.unique_emails ?? false, fictionalPhones: testCase.fictional_phones ?? false,
    });
    const keys = testCase.people.map((person) => person.key);
    const expected = testCase.people.map((person) => Object.fromEntries(Object.entries(person)
      .filter(([, value]) => value !== null).map(([name, value]) => [camel(name), value])));
    const people = await generator.peopleFor(keys, { fields: "all" });
    assert.deepEqual(people, expected, testCase.lists);
    assert.deepEqual(await generator.personFor(keys[2], { fields: "all" }), expected[2]);
    const some = await generator.peopleFor(keys, { fields: ["email", "first_name"] });
    assert.deepEqual(some, expected.map(({ key, email, firstName }) => ({ key, email, firstName })));
  }
});

test("the people of keys need a secret of sixteen bytes, and keys that are text or whole", async () => {
  const lists = await loadLists(await goldenFiles());
  await assert.rejects(createGenerator({ lists, secret: "fifteen bytes!!" }),
    (e) => e instanceof VarnexError && e.option === "secret" && /give at least 16/.test(e.message));
  await assert.rejects((await createGenerator({ lists })).personFor("a"),
    (e) => e instanceof VarnexError && e.option === "secret");
  const generator = await createGenerator({ lists, secret: new TextEncoder().encode("sixteen bytes!!!") });
  assert.deepEqual(await generator.personFor(42), await generator.personFor("42"));
  assert.notDeepEqual((await generator.personFor("a")).email, (await generator.personFor("b")).email);
  await assert.rejects(generator.personFor(1.5), (e) => e instanceof VarnexError && e.option === "keys");
});
