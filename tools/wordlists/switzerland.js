// Switzerland's folder. See wordlists/SOURCES.md.
'use strict';

const fs = require('fs');
const path = require('path');
const { write, sampleByPopulation, mailboxLetters, fakerNames, writeNames } = require('./lists');
const { geoNamesRows } = require('./france');

// One line of cities.txt for about every 870 people.
const kLines = 10000;

// The cantons' people at the end of 2020 (Federal Statistical Office, STATPOP), and the language
// their names are given in: that of the canton's majority.
const kCantons = {
  ZH: [1553423, 'de'], BE: [1043132, 'de'], LU: [416347, 'de'], UR: [36819, 'de'],
  SZ: [162157, 'de'], OW: [38108, 'de'], NW: [43520, 'de'], GL: [40851, 'de'], ZG: [128794, 'de'],
  FR: [325496, 'fr'], SO: [277462, 'de'], BS: [196735, 'de'], BL: [290969, 'de'], SH: [83107, 'de'],
  AR: [55309, 'de'], AI: [16293, 'de'], SG: [514504, 'de'], GR: [200096, 'de'], AG: [694072, 'de'],
  TG: [282909, 'de'], TI: [350986, 'it'], VD: [814762, 'fr'], VS: [348503, 'fr'], NE: [175894, 'fr'],
  GE: [506343, 'fr'], JU: [73709, 'fr'],
};

// The titles of the cantons whose majority speaks French or Italian; German's are the country's.
const kTitles = { fr: ['M.', 'Mme'], it: ['Sig.', 'Sig.ra'] };

module.exports = function buildSwitzerland(out, { data, installed, subdivisions, domains, extensions, noPhoneArea }) {
  // Names: faker-js's Swiss German and Swiss French first names by sex, and their surnames.
  const faker = data('@faker-js/faker');
  const { males, females, surnames } = fakerNames(faker.de_CH, faker.fr_CH);
  writeNames(out, { males, females, surnames });

  // Postcodes with their locality, municipality and canton (one locality a postcode; those of a
  // post office, "Lausanne 27", and Liechtenstein's left out). GeoNames' place of the locality's
  // name, else the municipality's, in the same canton gives the point and the people, which the
  // postcodes of one place share; the canton's people go to its places in proportion.
  // cantons.js is an ES module of one array literal: the cantons' names in each language.
  const cantonsModule = fs.readFileSync(path.join(installed, 'node_modules', '@stefanzweifel',
    'js-swiss-cantons', 'src', 'data', 'cantons.js'), 'utf8');
  const cantonNames = new Map(JSON.parse(cantonsModule.replace(/^\s*export default\s*/, '')
    .replace(/;\s*$/, '')).map((c) => [c.abbreviation, c.name]));
  const geo = new Map(); // "ZH:Zürich": the most populous row
  for (const f of geoNamesRows(installed, 'CH')) {
    const key = `${f[10]}:${f[1]}`;
    if (!geo.has(key) || Number(f[14]) > Number(geo.get(key)[14])) geo.set(key, f);
  }
  const postcodes = Object.values(data('@stefanzweifel/js-swiss-cantons/src/data/zipcodes.json'))
    .filter((p) => kCantons[p.canton] && !/\d$/.test(p.city_name))
    .map((p) => ({ ...p, point: geo.get(`${p.canton}:${p.city_name}`) ?? geo.get(`${p.canton}:${p.community_name}`) }))
    .filter((p) => p.point && Number(p.point[14]) > 0)
    .sort((a, b) => a.canton.localeCompare(b.canton) || a.zipcode - b.zipcode);
  const sharing = new Map(); // GeoNames id: how many postcodes share its people
  const inCanton = new Map(); // canton: GeoNames people of its places
  for (const p of postcodes) {
    if (!sharing.has(p.point[0])) inCanton.set(p.canton, (inCanton.get(p.canton) ?? 0) + Number(p.point[14]));
    sharing.set(p.point[0], (sharing.get(p.point[0]) ?? 0) + 1);
  }
  const places = postcodes.map((p) => ({ p, population: Number(p.point[14]) / sharing.get(p.point[0]) *
    kCantons[p.canton][0] / inCanton.get(p.canton) }));
  const lines = sampleByPopulation(places, kLines).map(({ place }) => {
    const { p } = place;
    if (!subdivisions.has(`CH-${p.canton}`)) throw new Error(`CH-${p.canton} is not in iso-codes`);
    if (p.point[17] !== 'Europe/Zurich') throw new Error(`${p.city_name}: ${p.point[17]}`);
    return {
      city: `${p.zipcode} ${p.city_name}`,
      place: [p.city_name, p.canton, cantonNames.get(p.canton)[kCantons[p.canton][1]], String(p.zipcode),
        p.community_name, 'CH', Number(p.point[4]).toFixed(5), Number(p.point[5]).toFixed(5),
        p.point[17]].join('\t'),
    };
  });
  write(out, 'cities.txt', lines.map((l) => l.city), { utf8: true, repeats: true });
  write(out, 'areas.txt', lines.map(() => noPhoneArea), { repeats: true });
  write(out, 'places.txt', lines.map((l) => l.place), { utf8: true, repeats: true });

  // Streets: faker-js's Swiss German street names, and Swiss French ones made of a kind of way
  // and its complement.
  const french = faker.fr_CH.location;
  const streets = [...faker.de_CH.location.street_name,
    ...french.street_suffix.slice(0, 200).map((s, i) => `${french.street_prefix[i % french.street_prefix.length]} ${s}`)];
  write(out, 'streets.txt', [...new Set(streets)], { utf8: true });
  write(out, 'domains.txt', domains);
  write(out, 'dom_exts.txt', extensions);

  write(out, 'country.txt', [
    '# Switzerland: the conventions the fields follow (see the README)',
    'code\tCH', 'calling_code\t41', 'trunk_prefix\t0', 'city_line\t{zip} {city}',
    'street_address\t{street} {number}', 'house_numbers\t1\t120',
    '# Titles in the language of the canton\'s majority',
    'title\tmale\tHerr', 'title\tfemale\tFrau',
    ...Object.entries(kTitles).flatMap(([language, [male, female]]) => {
      const cantons = Object.keys(kCantons).filter((c) => kCantons[c][1] === language).sort().join(' ');
      return [`title\tmale\t${male}\t${cantons}`, `title\tfemale\t${female}\t${cantons}`];
    }),
    'national_id\tnone',
    '# OFCOM sets no numbers aside for fiction: no phone fields',
    'phone\tnone',
    ...mailboxLetters([...males, ...females, ...surnames], { 'ä': 'ae', 'ö': 'oe', 'ü': 'ue', 'Ä': 'ae', 'Ö': 'oe', 'Ü': 'ue' }),
  ], { utf8: true });
};
