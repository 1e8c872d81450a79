// varnex_engine.wasm: the engine as the varnex npm package sees it, through embind. Nothing
// thrown crosses into JavaScript: each call returns its result or a failure object
// {failure, message, file, line, option}, which index.js raises as a VarnexError. 64-bit numbers
// pass as decimal strings, which index.js has checked.
#include "engine/common/OptionError.h"
#include "engine/formats/EntryCheck.h"
#include "engine/lists/ShippedCountries.h"
#include "engine/lists/WordLists.h"
#include "engine/person/ColumnBytes.h"
#include "engine/person/RecordMaker.h"
#include "engine/person/RecordText.h"
#include "engine/run/RunReader.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>

using emscripten::val;

namespace {

std::uint64_t Whole(const std::string& decimal) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  if (error != std::errc() || end != decimal.data() + decimal.size()) {
    throw EOptionError("number", "\"" + decimal + "\" is not a whole number from 0 to 2^64 - 1");
  }
  return value;
}

val Failure(const char* kind, const std::string& message, const std::string& file = {},
            std::int64_t line = 0) {
  val failure = val::object();
  failure.set("failure", val(kind));
  failure.set("message", val(message));
  if (!file.empty()) {
    failure.set("file", val(file));
  }
  if (line > 0) {
    failure.set("line", val(static_cast<double>(line)));
  }
  return failure;
}

template <class Body> val Guarded(Body body) {
  try {
    return body();
  } catch (const EWordListError& e) {
    return Failure("list", e.what(), e.File(), e.Line());
  } catch (const EOptionError& e) {
    val failure = Failure("option", e.what());
    failure.set("option", val(e.Option()));
    return failure;
  } catch (const EFOpenError& e) {
    return Failure("missing", e.what(), e.FileName());
  } catch (const std::bad_alloc&) {
    return Failure("memory", "The run needs more memory than the WebAssembly module can have");
  } catch (const std::exception& e) {
    return Failure("other", e.what());
  }
}

// A view of bytes in the module's memory, valid until the next call that allocates.
val View(std::string_view bytes) {
  return val(emscripten::typed_memory_view(bytes.size(),
                                           reinterpret_cast<const std::uint8_t*>(bytes.data())));
}

// Word-list files copied into the module's memory: Room makes space for one, the caller
// copies its bytes there, and Keep adds it.
class Lists {
public:
  val Room(const std::string& name, double size) {
    return Guarded([&] {
      if (!IsListFileName(name)) {
        files_.Add(name, {}); // raises the error that names the eight
      }
      if (size >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        throw EWordListError(name + ": a list of 2 GiB or more does not fit in a string list",
                             name);
      }
      pending_ = std::string();
      pending_.resize(static_cast<std::size_t>(size));
      pendingName_ = name;
      return val(reinterpret_cast<std::uintptr_t>(pending_.data()));
    });
  }

  void Keep() { files_.Add(pendingName_, std::move(pending_)); }

  const ListFiles& Files() const { return files_; }

private:
  ListFiles files_;
  std::string pending_;
  std::string pendingName_;
};

class Generator {
public:
  // asOf: "" for today; youngest and oldest: -1 for the window's birth dates.
  val Start(const Lists& lists, const std::string& seed, const std::string& sex, bool uniqueEmails,
            bool fictionalPhones, const std::string& asOf, int youngest, int oldest) {
    return Guarded([&] {
      files_ = lists.Files();
      seed_ = Whole(seed);
      sex_ = ParseSex(sex);
      style_ = RecordStyle{fictionalPhones, uniqueEmails};
      if (!asOf.empty()) {
        style_.asOf = ParseCivilDate(asOf, "asOf");
      }
      if (youngest != -1 || oldest != -1) {
        style_.ages = AgeRange{youngest, oldest};
        CheckAges(*style_.ages, "ages");
      }
      lists_ = std::make_shared<const WordLists>(files_, sex_); // what no format can use fails here
      return val::undefined();
    });
  }

  // The columns of person objects for write()'s field names ("all" for every field), as their
  // indexes in AllColumns(); the place fields fail here where the lists have no place facts.
  val PersonColumns(const std::string& names) {
    return Guarded([&] {
      const std::vector<Column> columns = ParseColumns(names);
      if (NeedsPlaces(columns, lists_->Conventions())) {
        lists_->Places().Require();
      }
      val indexes = val::array();
      for (const Column column : columns) {
        indexes.call<void>("push", static_cast<int>(column));
      }
      return indexes;
    });
  }

  // People start to start + count - 1, their fields as UTF-8, each field ended by a NUL (which
  // no list entry holds). plan: empty for every field in the order of PersonFields() and then
  // the text; otherwise the indexes of the columns to make, comma-separated, then ";t" where the
  // text is wanted too.
  val People(const std::string& start, unsigned count, const std::string& plan) {
    return Guarded([&] {
      const std::uint64_t first = Whole(start);
      CheckRange(first, count);
      return PeopleOf(count, plan,
                      [&](unsigned i, Record& record) { maker_->Make(first + i, record); });
    });
  }

  // The people at places of any runs, as People() writes them: places holds a seed and an index
  // for each, all separated by spaces (where HMAC-SHA-256 of their keys put them).
  val PeopleAt(const std::string& places, const std::string& plan) {
    return Guarded([&] {
      std::vector<PersonPlace> at;
      for (std::size_t from = 0; from < places.size();) {
        const std::size_t space = std::min(places.find(' ', from), places.size());
        const std::size_t next = std::min(places.find(' ', space + 1), places.size());
        at.push_back({Whole(places.substr(from, space - from)),
                      Whole(places.substr(space + 1, next - space - 1))});
        from = next + 1;
      }
      return PeopleOf(static_cast<unsigned>(at.size()), plan,
                      [&](unsigned i, Record& record) { maker_->MakeAt(at[i], record); });
    });
  }

private:
  template <class MakeOne> val PeopleOf(unsigned count, const std::string& plan, MakeOne makeOne) {
    if (!maker_) {
      CheckEntriesFor(FormatKind::JsonLines, *lists_); // person objects' text is UTF-8
      maker_ = std::make_unique<RecordMaker>(*lists_, seed_, sex_, true, style_);
      room_ = 2 * RecordRoom(FormatOptions{}, ColumnBytesOf(*lists_, style_));
    }
    if (plan != plan_) {
      plan_ = plan;
      planned_.clear();
      const std::size_t textAt = plan.find(";t");
      for (std::size_t at = 0; at < std::min(textAt, plan.size());) {
        int index = 0;
        at = static_cast<std::size_t>(
                 std::from_chars(plan.data() + at, plan.data() + plan.size(), index).ptr -
                 plan.data()) +
             1;
        planned_.push_back(AllColumns().at(static_cast<std::size_t>(index)));
      }
      planText_ = plan.empty() || textAt != std::string::npos;
    }
    const std::vector<Column>& columns = plan.empty() ? AllColumns() : planned_;
    people_.Clear();
    Record record;
    for (unsigned i = 0; i < count; ++i) {
      people_.Reserve(room_);
      makeOne(i, record);
      for (const Column column : columns) {
        if (FieldHasValue(column, record)) {
          AppendColumnValue(column, record, people_);
        }
        people_ += '\0';
      }
      if (planText_) {
        AppendWindowText(record, people_);
        people_ += '\0';
      }
    }
    return View(people_.View());
  }

public:
  // The lists, cut and checked once: the parts of a run, each a run of its own, do not cut large
  // lists again. A run keeps them past the generator.
  std::shared_ptr<const WordLists> Lists() const { return lists_; }

  std::uint64_t Seed() const { return seed_; }
  Sex GetSex() const { return sex_; }
  RecordStyle Style() const { return style_; }
  std::string AsOf() const { return CivilDateText(style_.asOf); }
  // Whether the lists have place facts that agree with cities.txt.
  bool HasPlaces() { return lists_->Places().Usable(); }
  // The fields the lists' country has no value for (no safe form of national identifier, no
  // numbers for fiction), by their names in person objects, comma-separated.
  std::string LackedFields() {
    std::string names;
    for (const Column column : AllColumns()) {
      if (CountryLacks(lists_->Conventions(), column)) {
        names += (names.empty() ? "" : ",") + std::string(FieldOf(column).camelName);
      }
    }
    return names;
  }

private:
  ListFiles files_;
  std::uint64_t seed_ = 0;
  Sex sex_ = Sex::Mixed;
  RecordStyle style_;
  std::shared_ptr<const WordLists> lists_;
  std::unique_ptr<RecordMaker> maker_;
  std::size_t room_ = 0;
  RecordBuffer people_;
  std::string plan_;            // the plan of the last People(), and what it asks for
  std::vector<Column> planned_;
  bool planText_ = true;
};

std::optional<std::string> OptionalText(const val& value) {
  if (value.isNull() || value.isUndefined()) {
    return std::nullopt;
  }
  return value.as<std::string>();
}

// Keeps the piece a RunReader writes, without a copy: it stays valid until the next read.
class PieceSink : public ByteSink {
public:
  void Write(std::string_view bytes) override { piece = bytes; }
  std::string_view piece;
};

// A run of a format, or records begin to end - 1 of it, read a piece at a time.
class Run {
public:
  // request: {format, fields, header, table, dialect, inserts}, checked for types by index.js.
  val Open(Generator& generator, const std::string& count, const std::string& start,
           const std::string& begin, const std::string& end, const val& request) {
    return Guarded([&] {
      RunSettings settings;
      settings.count = Whole(count);
      settings.start = Whole(start);
      settings.seed = generator.Seed();
      settings.sex = generator.GetSex();
      settings.style = generator.Style();
      CheckRange(settings.start, settings.count);
      const std::uint64_t first = Whole(begin);
      const std::uint64_t last = Whole(end);
      if (first > last || last > settings.count) {
        throw EOptionError("part", "give [begin, end] with 0 <= begin <= end <= n");
      }
      FormatRequest format;
      format.format = request["format"].as<std::string>();
      format.fields = OptionalText(request["fields"]);
      format.header = request["header"].as<bool>();
      format.table = OptionalText(request["table"]);
      format.dialect = OptionalText(request["dialect"]);
      format.inserts = request["inserts"].as<bool>();
      settings.format = ResolveFormat(format);
      lists_ = generator.Lists();
      reader_ = std::make_unique<RunReader>(*lists_, settings, first, last);
      return val::undefined();
    });
  }

  // The next piece, of at most records records, or null when the run is whole.
  val Next(unsigned records) {
    return Guarded([&] {
      if (!reader_->ReadNext(sink_, records)) {
        return val::null();
      }
      return View(sink_.piece);
    });
  }

  // Records read so far, for estimates (a double holds any count to within a part in 2^53).
  double Written() const { return static_cast<double>(reader_->Written()); }

private:
  std::shared_ptr<const WordLists> lists_;
  std::unique_ptr<RunReader> reader_;
  PieceSink sink_;
};

// The files of the shipped lists: the eight, the place facts and the conventions.
std::vector<std::string> ListNames() {
  std::vector<std::string> names(std::begin(kWordListNames), std::end(kWordListNames));
  names.emplace_back(kPlaceFactsName);
  names.emplace_back(kCountryFileName);
  return names;
}

// The folder of a country's shipped lists under the package's wordlists ("" for the United
// States'), or a failure naming the countries.
val CountryFolder(const std::string& code) {
  return Guarded([&] { return val(std::string(ParseCountry(code).folder)); });
}

// The fields of People() in their order: each one's name in a person object, whether it is a
// number there and whether it is a place fact (which lists without place facts leave out).
val PersonFields() {
  val fields = val::array();
  for (const Column column : AllColumns()) {
    val field = val::object();
    field.set("name", val(std::string(FieldOf(column).camelName)));
    field.set("number", val(IsNumber(column)));
    field.set("place", val(FieldOf(column).placeFact));
    fields.call<void>("push", field);
  }
  return fields;
}

} // namespace

EMSCRIPTEN_BINDINGS(varnex_engine) {
  emscripten::register_vector<std::string>("StringVector");
  emscripten::function("listNames", &ListNames);
  emscripten::function("personFields", &PersonFields);
  emscripten::function("countryFolder", &CountryFolder);
  emscripten::class_<Lists>("Lists")
      .constructor<>()
      .function("room", &Lists::Room)
      .function("keep", &Lists::Keep);
  emscripten::class_<Generator>("Generator")
      .constructor<>()
      .function("start", &Generator::Start)
      .function("people", &Generator::People)
      .function("peopleAt", &Generator::PeopleAt)
      .function("personColumns", &Generator::PersonColumns)
      .function("asOf", &Generator::AsOf)
      .function("hasPlaces", &Generator::HasPlaces)
      .function("lackedFields", &Generator::LackedFields);
  emscripten::class_<Run>("Run")
      .constructor<>()
      .function("open", &Run::Open)
      .function("next", &Run::Next)
      .function("written", &Run::Written);
}
