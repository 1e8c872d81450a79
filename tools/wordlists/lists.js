// What every country's builder shares: writing a list, the population sample, name casing.
'use strict';

const fs = require('fs');
const path = require('path');

// CR LF between lines and none after the last, so that the files read alike everywhere. Lists
// are printable ASCII, or UTF-8 where the country's names need it; only the place facts and the
// conventions hold tabs, between their fields. Entries never repeat, except in the files that
// stand line for line beside cities.txt, where a place has as many lines as its people warrant.
function write(folder, name, lines, { utf8 = false, repeats = false } = {}) {
  const seen = new Set();
  const tabs = name === 'places.txt' || name === 'country.txt';
  const allowed = utf8 ? (tabs ? /^[^\x00-\x08\x0a-\x1f\x7f]+$/u : /^[^\x00-\x1f\x7f]+$/u)
    : (tabs ? /^[\x20-\x7e\t]+$/ : /^[\x20-\x7e]+$/);
  for (const line of lines) {
    if (line === '' || (!repeats && seen.has(line)) || !allowed.test(line)) {
      throw new Error(`${name}: bad or repeated entry ${JSON.stringify(line)}`);
    }
    seen.add(line);
  }
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, name), lines.join('\r\n'), utf8 ? 'utf8' : 'latin1');
  console.log(`${path.basename(folder)}/${name}: ${lines.length} entries`);
}

// A systematic sample of places by population: lines of `per` people each, so that a place
// has about population / per lines and a region's share of the lines is its share of the
// people to within a line. places: [{ population, ... }] in a fixed order.
function sampleByPopulation(places, lineCount) {
  const total = places.reduce((sum, p) => sum + p.population, 0);
  const per = total / lineCount;
  const lines = [];
  let reached = 0;
  let next = per / 2;
  for (const place of places) {
    reached += place.population;
    let copy = 0;
    while (next < reached && lines.length < lineCount) {
      lines.push({ place, copy: copy++ });
      next += per;
    }
  }
  return lines;
}

// "jean-pierre" to "Jean-Pierre", "d'agostino" to "D'Agostino": a capital at the start of each
// part of a name.
function capitalise(name) {
  return name.replace(/(^|[\s\-'])(\p{L})/gu, (_, before, letter) => before + letter.toUpperCase());
}

// The letters of names in e-mail addresses, as ASCII: the country's own first, then Latin
// letters without their accents; space and apostrophe drop out.
function mailboxLetters(names, own) {
  const letters = new Map(Object.entries(own));
  for (const name of names) {
    for (const letter of name) {
      if (/[a-z0-9.\-]/i.test(letter) || letters.has(letter)) continue;
      const bare = letter.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();
      if (letter === ' ' || letter === "'") letters.set(letter, '');
      else if (/^[a-z]+$/.test(bare)) letters.set(letter, bare);
      else throw new Error(`no ASCII for ${letter} in ${name}`);
    }
  }
  return [...letters].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
    .map(([letter, ascii]) => `mailbox_letter\t${letter}\t${ascii}`);
}

// The first names by sex and the surnames of faker-js's locales, each name once, in their order.
function fakerNames(...locales) {
  const union = (pick) => [...new Set(locales.flatMap(pick))];
  return {
    males: union((l) => l.person.first_name.male),
    females: union((l) => l.person.first_name.female),
    surnames: union((l) => l.person.last_name.generic),
  };
}

// The three lists of names: UTF-8, unless options say otherwise.
function writeNames(folder, { males, females, surnames }, options = { utf8: true }) {
  write(folder, 'males.txt', males, options);
  write(folder, 'females.txt', females, options);
  write(folder, 'last.txt', surnames, options);
}

module.exports = { write, sampleByPopulation, capitalise, mailboxLetters, fakerNames, writeNames };
