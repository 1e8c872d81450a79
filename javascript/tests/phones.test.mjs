// The shipped lists' telephone numbers as Google's libphonenumber metadata judges them: every
// fictional phone (555-0100 to 555-0199) is a valid number of every area code, and most of the
// default phones are valid too (the window's rule lets an exchange start with 0 or 1, which no
// real exchange does). VARNEX_PACKAGE names the built package's folder.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { test } from "node:test";

// Installed by scripts/lib/npm-tools javascript/tests.
const { parsePhoneNumber } = createRequire(
  new URL("../../build/npm/javascript-tests/", import.meta.url))("libphonenumber-js/max");
const { createGenerator, shippedLists } = await import(`${process.env.VARNEX_PACKAGE}/index.js`);
const areaCodes = (await readFile(new URL("../../wordlists/areas.txt", import.meta.url), "latin1"))
  .split("\r\n");

function people(options) {
  return createGenerator({ seed: 2026, ...options }).then((generator) =>
    [...generator.people(30_000)]);
}

test("every fictional phone of the shipped lists is valid, in every area code", async () => {
  const seen = new Set();
  for (const { phone, phoneE164 } of await people({ fictionalPhones: true })) {
    const number = parsePhoneNumber(phone, "US");
    assert.ok(number.isValid(), `${phone} is not a valid number`);
    assert.equal(number.nationalNumber, phone.replace(/\D/g, ""));
    assert.equal(parsePhoneNumber(phoneE164).number, number.number, "phone_e164 is the phone");
    assert.equal(phoneE164, number.number);
    seen.add(phone.slice(0, 5));
  }
  assert.equal(seen.size, areaCodes.length, "30,000 people reach every area code");
});

test("most default phones of the shipped lists are valid", async () => {
  const all = (await people({})).map((person) => person.phone);
  const valid = all.filter((phone) => parsePhoneNumber(phone, "US").isValid()).length;
  const share = valid / all.length;
  assert.ok(share > 0.85 && share < 0.92, `${(100 * share).toFixed(1)}% valid`);
});

// France, Germany and Australia have only numbers set aside for fiction (ARCEP's, the
// Bundesnetzagentur's Drama Numbers, ACMA's), written as libphonenumber writes them.
const mobilePrefix = { fr: null, de: "01", au: "0491" };
for (const country of ["fr", "de", "FR", "au"]) {
  test(`every ${country} phone is a valid fiction number of its country, written as libphonenumber writes it`, async () => {
    const areas = new Set();
    for (const person of await people({ country })) {
      const number = parsePhoneNumber(person.phoneE164);
      assert.ok(number.isValid(), `${person.phoneE164} is not valid`);
      assert.equal(number.country, country.toUpperCase());
      assert.equal(number.formatNational(), person.phone);
      assert.equal(person.phone.split(" ")[0].replace(/[()]/g, ""), person.areaCode);
      const mobile = mobilePrefix[country.toLowerCase()];
      assert.equal(number.getType(), mobile && person.areaCode.startsWith(mobile) ? "MOBILE" : "FIXED_LINE");
      assert.equal(person.ssn, undefined, "no national identifier");
      areas.add(person.areaCode);
    }
    assert.ok(areas.size >= 5, [...areas].join(" "));
  });
}

// Italy, India and Switzerland set no numbers aside for fiction: their people have none.
test("people of countries without numbers for fiction have no phone fields", async () => {
  for (const country of ["it", "in", "ch"]) {
    for (const person of (await people({ country })).slice(0, 200)) {
      assert.deepEqual([person.phone, person.phoneE164, person.areaCode, person.ssn], [undefined, undefined, undefined, undefined]);
    }
  }
});

test("an unknown country is refused, naming the countries, and lists come with no country", async () => {
  await assert.rejects(createGenerator({ country: "xx" }), { option: "country", message: /fr \(France\)/ });
  await assert.rejects(createGenerator({ country: "fr", lists: await shippedLists() }), { option: "country" });
});
