/** A whole number from 0 to 2^64 - 1: a safe integer, a bigint or a decimal string. */
export type Whole = number | bigint | string;

export type Sex = "male" | "female" | "mixed";

export type Format = "csv" | "tsv" | "jsonl" | "json" | "sql" | "text";

export type Field =
  | "id"
  | "sex"
  | "first_name"
  | "last_name"
  | "street_address"
  | "city"
  | "area_code"
  | "phone"
  | "email"
  | "birth_date"
  | "birth_date_us"
  | "title"
  | "username"
  | "password"
  | "ssn"
  | "age"
  | "phone_e164"
  | "uuid"
  | "card_brand"
  | "card_number"
  | "card_expiry"
  | "card_cvv"
  | "city_name"
  | "state"
  | "state_name"
  | "zip"
  | "county"
  | "country"
  | "latitude"
  | "longitude"
  | "time_zone"
  | "county_code";

/** A field's key in a person object: "phone_e164" is phoneE164. */
export type CamelCase<S extends string> = S extends `${infer Head}_${infer Tail}`
  ? `${Head}${Capitalize<CamelCase<Tail>>}`
  : S;

/** The names person() and people() take in fields: those of write(), "text" (the window's seven
 * lines) and "all". */
export type PersonField = Field | "text" | "all";

/** A person with the fields asked for: "all" gives every field; text only when named. */
export type PersonOf<F extends PersonField> = "all" extends F
  ? "text" extends F
    ? Person
    : Omit<Person, "text">
  : Pick<Person, Extract<CamelCase<Exclude<F, "all">>, keyof Person>>;

/** Every error of this package. A bad word list has file and line; a bad option, option. */
export class VarnexError extends Error {
  name: "VarnexError";
  /** The word list at fault, as "males.txt". */
  file?: string;
  /** Its line, from 1, where one line is at fault. */
  line?: number;
  /** The option at fault, as "table". */
  option?: string;
}

/** Word lists, copied into the engine once. Make them with loadLists(). */
export class Lists {
  private constructor();
}

/** The bytes of a word-list file. */
export type ListBytes = Uint8Array | ArrayBuffer | Blob;

/** Lists from their bytes, keyed by file name: "males.txt", "females.txt", "last.txt",
 * "cities.txt", "areas.txt", "streets.txt", "domains.txt" and "dom_exts.txt". */
export function loadLists(
  files: Record<string, ListBytes> | Map<string, ListBytes>,
): Promise<Lists>;

/** The lists that come with the package, of a country: "us" (when absent), "fr", "de", "it", "au", "in" or "ch", in
 * any case. */
export function shippedLists(country?: string): Promise<Lists>;

/** The bytes of those lists, by file name, as loadLists() takes them: to change some and load
 * the rest as they are. */
export function shippedFiles(country?: string): Promise<Record<string, Uint8Array>>;

export interface GeneratorOptions {
  /** The shipped lists (of country) when absent. */
  lists?: Lists;
  /** The country whose shipped lists to use: "us" (when absent), "fr", "de", "it", "au", "in" or "ch"; not with lists. */
  country?: string;
  /** A fresh random seed when absent. */
  seed?: Whole;
  /** "mixed" when absent. */
  sex?: Sex;
  /** E-mail addresses made unique by a number from the person's index. */
  uniqueEmails?: boolean;
  /** Telephone numbers in the range set aside for fiction, 555-0100 to 555-0199. */
  fictionalPhones?: boolean;
  /** The day ages and card expiries are reckoned from: "YYYY-MM-DD" or a Date (its day in
   * UTC); today in UTC when absent. */
  asOf?: string | Date;
  /** [youngest, oldest]: birth dates drawn so that every age on asOf is in the range; the
   * window's birth dates when absent. */
  ages?: readonly [number, number];
  /** The secret that keys people (personFor, peopleFor): a string (its UTF-8) or bytes, at
   * least 16 bytes. Keep it out of your sources: read it from where secrets are kept. */
  secret?: string | Uint8Array;
}

/** A key: text, or a whole number (its digits). */
export type Key = string | number | bigint;

/** The person of a key: the key in the place of id. */
export type KeyedPerson = Omit<Person, "id"> & { key: string };

export interface Person {
  /** The person's place in the run, from 1. */
  id: number;
  sex: "male" | "female";
  firstName: string;
  lastName: string;
  streetAddress: string;
  /** The city line: city, state and ZIP code. */
  city: string;
  /** The phone fields are absent where the country sets no numbers aside for fiction (Italy,
   * India, Switzerland). */
  areaCode?: string;
  phone?: string;
  email: string;
  /** "YYYY-MM-DD". */
  birthDate: string;
  /** "M/D/YY". */
  birthDateUs: string;
  /** "Mr." or "Ms.", by sex. */
  title: string;
  /** The e-mail address before the @. */
  username: string;
  /** 12 to 16 characters: upper and lower case, digits and a symbol. */
  password: string;
  /** "9XX-GG-SSSS": a form that no Social Security or taxpayer number has; absent where the
   * country has no safe form of one (every country but the United States). */
  ssn?: string;
  /** The phone in E.164: "+1" and ten digits. */
  phoneE164?: string;
  /** Whole years on asOf. */
  age: number;
  /** A version 4 UUID. */
  uuid: string;
  /** "Visa", "Mastercard", "American Express", "Discover", "Diners Club", "JCB" or "UnionPay". */
  cardBrand: string;
  /** A test card number that payment processors publish: it passes the Luhn check. */
  cardNumber: string;
  /** "MM/YY", after asOf. */
  cardExpiry: string;
  /** Four digits for American Express, three otherwise. */
  cardCvv: string;
  /** The place fields, from the lists' place facts (places.txt); absent where the lists have
   * none that agree with cities.txt. */
  cityName?: string;
  /** The USPS code, "IL". */
  state?: string;
  stateName?: string;
  /** Five digits, as text: "06610". */
  zip?: string;
  county?: string;
  /** ISO 3166 alpha-2, "US". */
  country?: string;
  /** Decimal degrees. */
  latitude?: number;
  longitude?: number;
  /** The IANA zone of the point, "America/Chicago". */
  timeZone?: string;
  /** The county's code where the place facts give one (Italy's province, "RM"), else "". */
  countyCode?: string;
  /** The seven lines the window shows, CR LF between them. */
  text: string;
}

export interface RunOptions {
  /** The index of the first person; 0 when absent. */
  start?: Whole;
  /** "csv" when absent. */
  format?: Format;
  /** The columns, in order: names or one comma-separated string; "all" for every field. The
   * eleven from id to birth_date_us when absent. */
  fields?: readonly Field[] | string;
  /** csv and tsv: the row of column names; true when absent. */
  header?: boolean;
  /** sql: "postgresql", "mysql" or "sqlite"; standard SQL when absent. */
  dialect?: string;
  /** sql: the table, "identities" when absent. */
  table?: string;
  /** sql with the postgresql dialect: INSERT statements instead of a COPY block. */
  inserts?: boolean;
  /** Only records begin to end - 1 of the run of n, with the header when begin is 0 and the
   * footer when end is n: parts made anywhere (in workers, say) join into the whole run. */
  part?: readonly [Whole, Whole];
}

/** Person i of a run depends on the seed and i alone. */
export class Generator {
  private constructor();
  /** The seed in use. */
  readonly seed: bigint;
  /** The day ages and card expiries are reckoned from, "YYYY-MM-DD". */
  readonly asOf: string;
  /** Person i, from 0; its id is i + 1. With fields, only those (and text, the window's seven
   * lines, only when named). */
  person(i: Whole): Person;
  person<F extends PersonField>(i: Whole, options: { fields: readonly F[] }): PersonOf<F>;
  person(i: Whole, options: { fields?: readonly PersonField[] | string }): Partial<Person>;
  /** People start to start + n - 1, made as they are taken. Their ids must be safe integers.
   * With fields, only those are made (and text only when named). */
  people(n: Whole, options?: { start?: Whole }): Iterable<Person>;
  people<F extends PersonField>(
    n: Whole,
    options: { start?: Whole; fields: readonly F[] },
  ): Iterable<PersonOf<F>>;
  people(
    n: Whole,
    options: { start?: Whole; fields?: readonly PersonField[] | string },
  ): Iterable<Partial<Person>>;
  /** varnex-batch's bytes for the same options, whole, or the part asked for. The array is
   * exactly those bytes; its buffer may run a little past them (use the array, not its buffer). */
  write(n: Whole, options?: RunOptions): Uint8Array;
  /** varnex-batch's bytes for the same options as a Blob: in a browser its bytes are kept
   * outside the page's memory, and a worker hands it on without a copy. */
  blob(n: Whole, options?: RunOptions): Blob;
  /** varnex-batch's bytes for the same options, made as they are read. */
  stream(n: Whole, options?: RunOptions): ReadableStream<Uint8Array>;
  /** The person of a key under the secret: the same in every run, file and front end. A promise,
   * in Node as in a browser: Web Crypto's HMAC is asynchronous. */
  personFor(key: Key): Promise<KeyedPerson>;
  personFor<F extends PersonField>(
    key: Key,
    options: { fields: readonly F[] },
  ): Promise<Omit<PersonOf<F>, "id"> & { key: string }>;
  personFor(key: Key, options: { fields?: readonly PersonField[] | string }): Promise<Partial<KeyedPerson>>;
  /** The people of the keys, in their order (see personFor). */
  peopleFor(keys: Iterable<Key>): Promise<KeyedPerson[]>;
  peopleFor<F extends PersonField>(
    keys: Iterable<Key>,
    options: { fields: readonly F[] },
  ): Promise<Array<Omit<PersonOf<F>, "id"> & { key: string }>>;
  peopleFor(
    keys: Iterable<Key>,
    options: { fields?: readonly PersonField[] | string },
  ): Promise<Array<Partial<KeyedPerson>>>;
}

export function createGenerator(options?: GeneratorOptions): Promise<Generator>;
