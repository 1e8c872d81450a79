/*
 * Turns the varnex-batch arguments into a BatchCommand. CLI11 declares the run's options and the
 * mask subcommand and collects almost every value as text; the code after parsing converts the
 * values and checks them against each other. Help and version requests are printed and give no
 * command. Every other failure becomes EUsageError, with a message that names the flag. Numbers go
 * through ParseNumber, the rest through the engine's parsers, whose EOptionError is renamed to a
 * flag. For mask, the options only a run uses are refused, and the finished style, text mode and
 * thread count are copied into the mask settings last.
 */
#include "batch/CommandLine.h"

#include "batch/UsageError.h"
#include "engine/common/OptionError.h"
#include "engine/lists/ShippedCountries.h"

#include "classlib/core/Text.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <limits>
#include <random>
#include <thread>

namespace {

constexpr const char* kDescription =
    "Makes up fictitious people in bulk, for sample databases and load tests, from the same\n"
    "word lists and with the same generator as the Varnex window. A seed repeats a run\n"
    "exactly, whatever the number of threads.";

// Printed under the option list of --help. The field, dialect and country facts it states are not
// checked against the code that implements them.
constexpr const char* kFooter = R"(Fields (columns of csv, tsv, jsonl, json and sql; --fields all for every one):
  id (1, 2, ...: the key), sex, first_name, last_name, street_address, city,
  area_code, phone, email, birth_date (1969-03-07), birth_date_us (3/7/69): the default;
  title (Mr. or Ms.), username (the e-mail's before the @), password, age (on --as-of),
  ssn (9XX-GG-SSSS, a form no one's number has; empty where a country has no such
  form), phone_e164 (+12175550142), uuid (version 4), card_brand, card_number (a test
  card's), card_expiry (MM/YY, after --as-of), card_cvv;
  from places.txt: city_name, state (IL, IDF, BY), state_name, zip, county, country,
  latitude, longitude, time_zone (America/Chicago)

SQL: one transaction that creates the table if it is missing and fills it.
  Without --dialect, standard SQL that PostgreSQL and SQLite read.
  postgresql  for psql: a COPY block (INSERTs with --inserts), stops at an error
  mysql       for mysql or mariadb (also: --dialect mariadb)
  sqlite      for sqlite3, stops at an error

Word lists: males.txt, females.txt, last.txt, cities.txt, areas.txt, streets.txt,
domains.txt and dom_exts.txt, one entry per line, read once from the --lists folder;
places.txt, the place facts line for line beside cities.txt (for the place fields), and
country.txt, the country's conventions (without it, the United States').

Countries (--country): us (the default), fr (France), de (Germany), it (Italy),
au (Australia), in (India), ch (Switzerland): the lists shipped for it. In France,
Germany and Australia every phone is one set aside for fiction; Italy, India and
Switzerland set none aside, so their people have no phone, phone_e164 or area_code.

Masking (varnex-batch mask --help): the people of a CSV, TSV or JSON Lines file replaced,
  the same made-up person for the same key under the same secret, in every file and run:
  varnex-batch mask --key email --replace 'name={first_name} {last_name}' \
    --replace phone=phone --secret-file secret.txt -o masked.csv customers.csv

Exit status: 0 done (also when the reader of the output goes away), 1 a word list, the
output or the system failed, 2 the command line is wrong.

Examples:
  varnex-batch -n 1000000 -o people.csv
  varnex-batch -n 5 -f jsonl --fields first_name,last_name,email --seed 42
  varnex-batch -n 1000 --country fr --fields all -o personnes.csv
  varnex-batch -n 100000 -f sql --dialect sqlite -d ~/my-lists | sqlite3 test.db
  varnex-batch -n 1000000 -f sql --dialect postgresql | psql mydb
)";

// from_chars takes no leading space or plus sign, and for an unsigned type no minus. Requiring ptr
// == end rejects trailing text: "10k" would otherwise parse as 10. A value over the maximum, such
// as 18446744073709551616 for 64 bits, gives result_out_of_range and the same message.
template <class Number> Number ParseNumber(const std::string& text, const char* option) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) {
    throw EUsageError(std::string(option) + ": '" + text + "' is not a whole number from 0 to " +
                      std::to_string(std::numeric_limits<Number>::max()));
  }
  return value;
}

// Two draws fill the high and low 32 bits. Each draw is an unsigned int, which is widened before
// the shift.
std::uint64_t FreshSeed() {
  std::random_device entropy;
  return (std::uint64_t{entropy()} << 32u) | entropy();
}

} // namespace

std::optional<BatchCommand> ParseCommandLine(int argc, const char* const* argv) {
  CLI::App app(kDescription, "varnex-batch");
  app.footer(kFooter);
  // VARNEX_VERSION is a string macro joined to the literal at compile time.
  app.set_version_flag("--version", "varnex-batch " VARNEX_VERSION);
  app.get_formatter()->column_width(24);

  // Numbers are kept as text so that ParseNumber, not CLI11's conversion, rejects them with its
  // own message. The defaults here are what a run gets when an option is absent.
  std::string count = "10";
  std::string start = "0";
  bool fictionalPhones = false;
  bool uniqueEmails = false;
  std::string sex = "mixed";
  std::string seed;
  std::string format = "csv";
  std::string fields;
  bool noHeader = false;
  std::string table = "identities";
  std::string dialect;
  bool inserts = false;
  std::string lists = ".";
  std::string country;
  std::string output;
  std::string threads;
  bool showProgress = false;
  bool progressOff = false;
  std::string asOf;
  std::string ages;
  std::string keys;
  std::string secretFile;

  app.add_option("-n,--count", count, "People to make (default 10)")->type_name("N");
  app.add_option("--start", start,
                 "Begin at identity K of the run (id K+1): parts made\n"
                 "with --start and --no-header join into one run")
      ->type_name("K");
  app.add_option("--sex", sex, "male, female, or mixed (default): about half each")
      ->type_name("SEX")
      ->check(CLI::IsMember({"male", "female", "mixed"}).description(""));
  app.add_option("--seed", seed,
                 "Repeat a run exactly: any number from 0 to 2^64-1\n"
                 "(default: a fresh seed, printed on standard error)")
      ->type_name("S");
  std::vector<std::string> formatNames;
  for (const FormatInfo& info : AllFormats()) {
    formatNames.emplace_back(info.name);
  }
  // IsMember limits -f to the names of AllFormats. Its empty description keeps the check's own
  // list out of the help, which shows FormatNames() instead.
  app.add_option("-f,--format", format, FormatNames())
      ->type_name("FORMAT")
      ->check(CLI::IsMember(formatNames).description(""));
  app.add_option("--fields", fields, "Columns to write, in this order: a,b,c; or all")->type_name("LIST");
  app.add_flag("--no-header", noHeader, "csv and tsv: no row of column names");
  app.add_flag("--fictional-phones", fictionalPhones,
               "Telephone numbers 555-0100 to 555-0199, set aside\nfor fiction");
  app.add_flag("--unique-emails", uniqueEmails,
               "Every e-mail address of a run different, by a\nnumber after the name");
  app.add_option("--as-of", asOf,
                 "The day ages and card expiries are reckoned from,\n"
                 "YYYY-MM-DD (default: today, in UTC)")
      ->type_name("DATE");
  app.add_option("--ages", ages,
                 "Birth dates over the whole year, so that every age\n"
                 "on that day is from MIN to MAX, as 18-65")
      ->type_name("MIN-MAX");
  app.add_option("--keys", keys,
                 "One person for each key of FILE (a line each; -\n"
                 "for standard input), the same person for the same\n"
                 "key and secret, the key first in place of id")
      ->type_name("FILE");
  app.add_option("--secret-file", secretFile,
                 "The secret that keys people (default: the\n"
                 "environment variable VARNEX_SECRET)")
      ->type_name("FILE");
  app.add_option("--table", table,
                 "sql: the table to fill, NAME or SCHEMA.NAME\n(default identities)")
      ->type_name("NAME");
  app.add_option("--dialect", dialect,
                 "sql: postgresql, mysql, mariadb or sqlite\n(default: standard SQL)")
      ->type_name("DB");
  app.add_flag("--inserts", inserts, "sql, postgresql: INSERT statements, not COPY");
  app.add_option("-d,--lists", lists,
                 "Folder of the word lists (default: this one, or the\n"
                 "installed lists if it holds none)")
      ->type_name("DIR");
  app.add_option("--country", country,
                 "The lists shipped for a country: us, fr or de\n(default: us, or the folder's)")
      ->type_name("CODE");
  app.add_option("-o,--output", output, "Write to FILE, replaced only if the run succeeds")
      ->type_name("FILE");
  app.add_option("-j,--threads", threads, "Threads to use (default: one per core)")->type_name("N");
  app.add_flag("--progress", showProgress, "Show rows, rate and time left on standard error");
  app.add_flag("--no-progress", progressOff,
               "Never show it (default: shown on a terminal\n"
               "when a run takes more than a second)");

  CLI::App* mask = app.add_subcommand(
      "mask", "Replace the people of a CSV, TSV or JSON Lines file with made-up ones: the\n"
              "same person for the same key, under a secret, with every field agreeing");
  // Options that mask does not declare go back to the main app, so values such as -o or -f given
  // after mask land in the main app's variables and its counts.
  mask->fallthrough(); // the options of a run that also serve here (-o, -d, --country, ...)
  std::string keyColumn;
  std::vector<std::string> replacements;
  std::string input = "-";
  mask->add_option("--key", keyColumn, "The column (JSON: the name) whose value picks the person")
      ->type_name("COLUMN")
      ->required();
  mask->add_option("--replace", replacements,
                   "A column and what its values become: one field\n"
                   "(phone=phone) or a pattern of them\n"
                   "('name={first_name} {last_name}'); once for each column")
      ->type_name("COLUMN=FIELD")
      ->allow_extra_args(false) // one each time, so that the input follows
      ->required();
  mask->add_option("input", input, "The file (csv, tsv, jsonl; default -: standard input)")
      ->type_name("INPUT");
  mask->footer("Every other column keeps its bytes; an empty value (JSON null or \"\") stays empty.\n"
               "Also: -f csv|tsv|jsonl (default: by the input's extension, else csv), -o FILE,\n"
               "--secret-file FILE (or VARNEX_SECRET), -d DIR or --country CODE, -j N, --as-of,\n"
               "--ages, --fictional-phones, --unique-emails: as for a run.");

  // Help and version are printed to standard output and give no command. Any other CLI11 error
  // keeps CLI11's text as a usage error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    app.exit(e, std::cout, std::cerr);
    return std::nullopt;
  } catch (const CLI::CallForVersion& e) {
    app.exit(e, std::cout, std::cerr);
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    throw EUsageError(e.what());
  }

  BatchCommand command;
  RunSettings& settings = command.settings;
  if (mask->parsed()) {
    // app.count also sees options that reached the main app through fallthrough, so these run-only
    // options are refused wherever they appear.
    for (const char* option : {"--count", "--start", "--seed", "--sex", "--fields", "--no-header",
                               "--table", "--dialect", "--inserts", "--keys", "--progress",
                               "--no-progress"}) {
      if (app.count(option) > 0) {
        throw EUsageError(std::string("mask: ") + option + " has no use here");
      }
    }
    MaskCommand& masking = command.mask.emplace();
    masking.input = input;
    masking.settings.inputName = input == "-" ? "standard input" : input;
    masking.settings.keyColumn = keyColumn;
    std::string named = format;
    if (app.count("--format") == 0) {
      // rfind gives npos when there is no dot; the min turns that into size(), so the extension is
      // empty and the format falls back to csv. For example, "rows.ndjson" gives ".ndjson" and so
      // jsonl.
      const std::string extension = input.substr(std::min(input.size(), input.rfind('.')));
      named = extension == ".tsv" || extension == ".tab"        ? "tsv"
              : extension == ".jsonl" || extension == ".ndjson" ? "jsonl"
                                                                : "csv";
    }
    const FormatInfo* chosen = FindFormat(named);
    // Only the three row formats can be masked, even though -f accepts every run format.
    if (chosen == nullptr || (chosen->kind != FormatKind::Csv && chosen->kind != FormatKind::Tsv &&
                              chosen->kind != FormatKind::JsonLines)) {
      throw EUsageError("mask: --format: masks csv, tsv or jsonl");
    }
    masking.settings.format = chosen->kind;
    try {
      for (const std::string& replacement : replacements) {
        masking.settings.replacements.push_back(ParseReplacement(replacement));
      }
    } catch (const EOptionError& e) {
      throw EUsageError("mask: --" + e.Option() + ": " + e.Reason());
    }
    // Each replacement is compared with the ones before it, so the message names the first column
    // repeated in the order given. For example, phone=phone followed by phone=phone_e164 fails on
    // phone.
    for (std::size_t i = 0; i < masking.settings.replacements.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (masking.settings.replacements[i].column == masking.settings.replacements[j].column) {
          throw EUsageError("mask: --replace: the column " +
                            masking.settings.replacements[i].column + " is given twice");
        }
      }
    }
  }
  // These are parsed for mask too; there the defaults "10" and "0" always pass.
  settings.count = ParseNumber<std::uint64_t>(count, "--count");
  settings.start = ParseNumber<std::uint64_t>(start, "--start");
  settings.style.fictionalPhones = fictionalPhones;
  settings.style.uniqueEmails = uniqueEmails;
  command.seedGiven = !seed.empty();
  // An empty --seed value counts as not given and gets a fresh seed.
  settings.seed = command.seedGiven ? ParseNumber<std::uint64_t>(seed, "--seed") : FreshSeed();
  // hardware_concurrency may return 0, so the default is at least one thread. An explicit 0 is
  // caught just below.
  settings.threads = threads.empty() ? std::max(1u, std::thread::hardware_concurrency())
                                     : ParseNumber<unsigned>(threads, "--threads");
  if (settings.threads == 0 || settings.threads > 1024) {
    throw EUsageError("--threads: give 1 to 1024 threads");
  }
  // The initial of an e-mail is a whole character where the system's 8-bit text is UTF-8.
  settings.utf8Text = SystemCodePageIsUtf8();

  FormatRequest request;
  request.format = format;
  request.header = !noHeader;
  request.inserts = inserts;
  // Fields, table and dialect are passed on only when given, so ResolveFormat can tell a default
  // from a choice.
  if (app.count("--fields") > 0) {
    request.fields = fields;
  }
  if (app.count("--table") > 0) {
    request.table = table;
  }
  if (app.count("--dialect") > 0) {
    request.dialect = dialect;
  }
  request.keyed = app.count("--keys") > 0;
  if (request.keyed) {
    // A keyed run takes its people from the keys and the secret, so count, start and seed cannot
    // be combined with it.
    for (const char* option : {"--count", "--start", "--seed"}) {
      if (app.count(option) > 0) {
        throw EUsageError(std::string(option) +
                          ": --keys makes one person for each key, wherever its secret puts it");
      }
    }
    command.keysFile = keys;
  }
  if (app.count("--secret-file") > 0) {
    // --secret-file alone, without --keys or mask, is refused.
    if (!request.keyed && !command.mask) {
      throw EUsageError("--secret-file: only --keys and mask make people from a secret");
    }
    command.secretFile = secretFile;
  }
  if (command.mask) {
    // Whatever -f named for mask, the run's format checks below see csv, which every field and
    // option passes.
    request.format = "csv"; // the run's format, which mask does not use
  }
  try {
    // This block runs for mask too, after the mask branch above, so --as-of, --ages and --country
    // are validated the same way for both.
    settings.sex = ParseSex(sex); // the parser took only the three names
    CheckRange(settings.start, settings.count);
    settings.format = ResolveFormat(request);
    if (app.count("--as-of") > 0) {
      settings.style.asOf = ParseCivilDate(asOf, "as-of");
    }
    if (app.count("--ages") > 0) {
      settings.style.ages = ParseAges(ages, "ages");
    }
    if (app.count("--country") > 0) {
      command.country = &ParseCountry(country);
    }
  } catch (const EOptionError& e) {
    // The engine names an option as a word; the command line names its flag.
    const std::string flag = e.Option() == "header" ? "--no-header" : "--" + e.Option();
    // For example, an EOptionError for "as-of" reads "--as-of: ...", and one for "header" reads
    // "--no-header: ...".
    throw EUsageError(flag + ": " + e.Reason());
  }

  if (showProgress && progressOff) {
    throw EUsageError("--progress and --no-progress: choose one");
  }
  // Only an explicit -d conflicts with --country; the default "." does not count.
  if (app.count("--lists") > 0) {
    if (command.country != nullptr) {
      throw EUsageError("--country and --lists: choose one; a folder of lists is of its own country");
    }
    command.listFolder = lists;
  }
  if (app.count("--output") > 0) {
    command.outputFile = output;
  }
  // With neither flag given, the mode is left to Progress to decide.
  command.progress = showProgress  ? Progress::Mode::On
                     : progressOff ? Progress::Mode::Off
                                   : Progress::Mode::Automatic;
  // This copy must follow the try block, where asOf and ages enter settings.style.
  if (command.mask) {
    MaskSettings& masking = command.mask->settings;
    masking.style = settings.style;
    masking.utf8Text = settings.utf8Text;
    masking.threads = settings.threads;
  }
  return command;
}
