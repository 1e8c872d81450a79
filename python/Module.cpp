// varnex._varnex: the engine as Python sees it. The Python-facing names are here; the package's
// __init__.py adds the argument checks and the targets of write.
#include "PersonObjects.h"

#include "engine/common/OptionError.h"
#include "engine/formats/EntryCheck.h"
#include "engine/lists/ShippedCountries.h"
#include "engine/lists/WordLists.h"
#include "engine/mask/Replacement.h"
#include "engine/person/ColumnBytes.h"
#include "engine/person/RecordMaker.h"
#include "engine/run/Run.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

// Made once at module init by MakePersonType. It is handed to PersonObjects when Maker first runs.
PyTypeObject* personType = nullptr;
// Set at module init to the WordListError class. RaiseWordListError both calls it and raises it.
PyObject* wordListError = nullptr;

// A new reference made by the C API, or the Python error it set.
py::object Steal(PyObject* object) {
  // A null result from the C API means Python's error indicator is already set. Throwing
  // error_already_set passes that error on unchanged. On success, the new reference is owned
  // without adding another.
  if (object == nullptr) {
    throw py::error_already_set();
  }
  return py::reinterpret_steal<py::object>(object);
}

// Collects a run's bytes, for write(None).
class StringSink : public ByteSink {
public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

// Hands a run's bytes to a binary file object in blocks of 1 MiB, taking the GIL for each.
class FileObjectSink : public ByteSink {
public:
  // Looks up write once, so each flush calls the bound method directly.
  explicit FileObjectSink(py::object file) : write_(file.attr("write")) {}

  void Write(std::string_view bytes) override {
    // Bytes gather until at least kBlock are held, so Python is called about once per MiB rather
    // than once per piece.
    buffer_.append(bytes);
    if (buffer_.size() >= kBlock) {
      Flush();
    }
  }

  // Writes out everything buffered, so the caller must flush once after the run to send the last
  // block under 1 MiB.
  void Flush() {
    // Write is called by WriteRun while the GIL is released, so the Python call needs the GIL
    // taken here.
    py::gil_scoped_acquire gil;
    std::string_view rest = buffer_;
    while (!rest.empty()) {
      const py::object written = write_(py::memoryview::from_memory(rest.data(), rest.size()));
      // Raw files may take part of a block; buffered ones return the whole size.
      const std::size_t count = written.is_none() ? 0 : written.cast<std::size_t>();
      // None or zero would loop forever, and a count above what was offered would overrun
      // remove_prefix. For a raw file taking 300000 of 1048576 bytes, the loop writes the other
      // 748576 next.
      if (count == 0 || count > rest.size()) {
        throw py::value_error("the file object's write() took no bytes");
      }
      rest.remove_prefix(count);
    }
    buffer_.clear();
  }

private:
  // 1 << 20 is 1048576 bytes.
  static constexpr std::size_t kBlock = 1 << 20;
  py::object write_;
  std::string buffer_;
};

// Between stretches of a run: Ctrl+C (KeyboardInterrupt) ends it. Python runs signal handlers
// on its main thread only, which writes every stretch of a one-thread run.
void StopOnSignal(std::uint64_t) {
  // PyErr_CheckSignals runs pending handlers. A nonzero result means one raised, and throwing it
  // ends WriteRun so the exception reaches the caller. The argument is ignored.
  py::gil_scoped_acquire gil;
  if (PyErr_CheckSignals() != 0) {
    throw py::error_already_set();
  }
}

// Only the list files; each Generator copies them.
struct Lists {
  ListFiles files;
};

class Generator {
public:
  // Parses and checks every option at construction, so bad input fails when the generator is made,
  // not at its first use.
  Generator(const Lists& lists, std::uint64_t seed, const std::string& sex, bool uniqueEmails,
            bool fictionalPhones, const std::optional<std::string>& asOf,
            const std::optional<std::pair<std::int32_t, std::int32_t>>& ages)
      : files_(lists.files), seed_(seed), sex_(ParseSex(sex)),
        style_{fictionalPhones, uniqueEmails} {
    if (asOf) {
      style_.asOf = ParseCivilDate(*asOf, "as_of");
    }
    if (ages) {
      style_.ages = AgeRange{ages->first, ages->second};
      CheckAges(*style_.ages, "ages");
    }
    // A temporary WordLists is built and dropped only for the errors its construction raises.
    WordLists(files_, sex_); // what no format can use fails here
  }

  std::uint64_t Seed() const { return seed_; }
  std::string AsOf() const { return CivilDateText(style_.asOf); }

  // Makes one person by index from this generator's seed and converts it to a Person object.
  py::object Person(std::uint64_t index) {
    Record record;
    Maker().Make(index, record);
    return Steal(objects_->Person(record));
  }

  // The range is checked before the list of count slots is allocated. Each slot is then filled
  // exactly once.
  py::list People(std::uint64_t start, std::uint64_t count) {
    CheckRange(start, count);
    py::list people(static_cast<py::size_t>(count));
    RecordMaker& maker = Maker();
    Record record;
    for (std::uint64_t i = 0; i < count; ++i) {
      maker.Make(start + i, record);
      // PyList_SET_ITEM takes over the reference released from Steal, so the list owns each
      // Person.
      PyList_SET_ITEM(people.ptr(), static_cast<Py_ssize_t>(i),
                      Steal(objects_->Person(record)).release().ptr());
    }
    return people;
  }

  // Column name to list of values. With arrays, NumPy arrays instead: id int64, birth_date
  // datetime64[D], sex uint8 (1 male, 0 female), the others of Python objects.
  py::dict Columns(std::uint64_t start, std::uint64_t count,
                   const std::optional<std::string>& fields, bool arrays) {
    // The same work as People, but returned per column; the range check comes before any array is
    // allocated.
    CheckRange(start, count);
    return ColumnsOf(count, fields, arrays,
                     [&](std::uint64_t i, Record& record) { Maker().Make(start + i, record); });
  }

  // The same, for the people at these places (seed, index) of any runs.
  py::dict ColumnsAt(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& places,
                     const std::optional<std::string>& fields, bool arrays) {
    // No range check here; each place carries its own seed and index.
    return ColumnsOf(places.size(), fields, arrays, [&](std::uint64_t i, Record& record) {
      Maker().MakeAt({places[i].first, places[i].second}, record);
    });
  }

  py::object PersonAt(std::uint64_t seed, std::uint64_t index) {
    Record record;
    Maker().MakeAt({seed, index}, record);
    return Steal(objects_->Person(record));
  }

  // What a column's values become for the people at these places: a field, or a pattern of
  // fields (the engine's replacement, as varnex-batch mask writes it).
  py::list Replaced(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& places,
                    const std::string& replacement) {
    // The prefix gives the parser a column name, so the caller's text is read as the right side of
    // a column=replacement pair.
    const Replacement parsed = ParseReplacement("column=" + replacement);
    // Maker must run first, since it sets utf8Lists_ and columnBytes_, which the next lines read.
    RecordMaker& maker = Maker();
    // Place fields fail here when the lists have no place facts, before any person is made.
    if (NeedsPlaces(parsed.Fields(), utf8Lists_->Conventions())) {
      utf8Lists_->Places().Require();
    }
    // The longest value the replacement can produce from the columns' limits, reserved for each
    // person.
    const std::size_t room = parsed.Longest(columnBytes_);
    py::list values(static_cast<py::size_t>(places.size()));
    Record record;
    RecordBuffer text;
    for (std::size_t i = 0; i < places.size(); ++i) {
      maker.MakeAt({places[i].first, places[i].second}, record);
      text.Clear();
      text.Reserve(room);
      parsed.Append(record, text);
      const std::string_view value = text.View();
      PyList_SET_ITEM(
          values.ptr(), static_cast<Py_ssize_t>(i),
          PyUnicode_DecodeUTF8(value.data(), static_cast<Py_ssize_t>(value.size()), "strict"));
    }
    return values;
  }

private:
  template <class MakeOne>
  py::dict ColumnsOf(std::uint64_t count, const std::optional<std::string>& fields, bool arrays,
                     MakeOne makeOne) {
    // With no fields given, DefaultColumns is used.
    const std::vector<Column> columns = fields ? ParseColumns(*fields) : DefaultColumns();
    // Called for its side effect: it builds utf8Lists_, which would otherwise be null on the next
    // line.
    Maker(); // the lists, checked
    if (NeedsPlaces(columns, utf8Lists_->Conventions())) {
      utf8Lists_->Places().Require();
    }
    const auto size = static_cast<py::ssize_t>(count);
    std::vector<py::object> values;
    std::vector<char*> data;
    for (const Column column : columns) {
      if (!arrays) {
        values.push_back(py::list(size));
        data.push_back(nullptr);
        continue;
      }
      const FieldType type = FieldOf(column).type;
      // The field type picks the dtype first. Sex gets uint8 only when its type is none of
      // integer, decimal or date, and everything else holds objects.
      const char* dtype = type == FieldType::Integer   ? "int64"
                          : type == FieldType::Decimal ? "float64"
                          : type == FieldType::Date    ? "datetime64[D]"
                          : column == Column::Sex      ? "uint8"
                                                       : "object";
      // A one-dimensional array of count elements; data keeps its raw buffer for the fill loop
      // below.
      py::array array(py::dtype(dtype), std::vector<py::ssize_t>{size});
      data.push_back(static_cast<char*>(array.mutable_data()));
      values.push_back(std::move(array));
    }
    Record record;
    for (std::uint64_t i = 0; i < count; ++i) {
      makeOne(i, record);
      for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!arrays) {
          PyList_SET_ITEM(values[c].ptr(), static_cast<py::ssize_t>(i),
                          Steal(objects_->Value(columns[c], record)).release().ptr());
        } else if (columns[c] == Column::Id) {
          // The id is written straight from the record, without making a Python object.
          reinterpret_cast<std::int64_t*>(data[c])[i] = static_cast<std::int64_t>(record.id);
        } else if (FieldOf(columns[c]).type == FieldType::Integer) {
          const py::object value = Steal(objects_->Value(columns[c], record));
          reinterpret_cast<std::int64_t*>(data[c])[i] = value.cast<std::int64_t>();
        } else if (FieldOf(columns[c]).type == FieldType::Decimal) {
          const py::object value = Steal(objects_->Value(columns[c], record));
          reinterpret_cast<double*>(data[c])[i] = value.cast<double>();
        } else if (FieldOf(columns[c]).type == FieldType::Date) {
          // datetime64[D] stores an int64 count of days, so BirthDays' number goes in as it is.
          reinterpret_cast<std::int64_t*>(data[c])[i] = PersonObjects::BirthDays(record);
        } else if (columns[c] == Column::Sex) {
          reinterpret_cast<std::uint8_t*>(data[c])[i] = record.male ? 1 : 0;
        } else {
          PyObject*& slot = reinterpret_cast<PyObject**>(data[c])[i];
          PyObject* value = Steal(objects_->Text(columns[c], record)).release().ptr();
          // The None already in the slot is released before the text replaces it, so it is not
          // leaked.
          Py_XDECREF(slot); // NumPy fills new object arrays with None
          slot = value;
        }
      }
    }
    py::dict result;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // Keys follow the column order; each value is the list or array built above.
      result[py::str(std::string(ColumnName(columns[c])))] = values[c];
    }
    return result;
  }

public:
  // target: None for bytes, or a binary file object.
  py::object Write(const py::object& target, std::uint64_t count, std::uint64_t start,
                   const FormatRequest& request, unsigned threads) {
    RunSettings settings;
    settings.count = count;
    settings.start = start;
    settings.seed = seed_;
    settings.sex = sex_;
    settings.style = style_;
    settings.threads = threads;
    CheckRange(start, count);
    settings.format = ResolveFormat(request);
    // These lists are built fresh for each call, apart from Maker's UTF-8-checked lists.
    const WordLists lists(files_, sex_);
    if (target.is_none()) {
      StringSink sink;
      {
        // The GIL is released for the whole run. The sinks and StopOnSignal take it back only when
        // they call into Python.
        py::gil_scoped_release release;
        WriteRun(lists, settings, sink, StopOnSignal);
      }
      // Runs after the release scope closes, so the bytes object is made with the GIL held.
      return py::bytes(sink.text);
    }
    FileObjectSink sink(target);
    {
      py::gil_scoped_release release;
      WriteRun(lists, settings, sink, StopOnSignal);
      // Flush runs inside the release scope and takes the GIL itself.
      sink.Flush();
    }
    return py::none();
  }

private:
  // The maker of the Python objects' people, on lists checked to be UTF-8.
  RecordMaker& Maker() {
    // Built lazily on first use. The lists, maker, column limits and object converter are made
    // together, and each depends on the one before.
    if (!maker_) {
      utf8Lists_ = std::make_unique<WordLists>(files_, sex_);
      CheckEntriesFor(FormatKind::JsonLines, *utf8Lists_);
      maker_ = std::make_unique<RecordMaker>(*utf8Lists_, seed_, sex_, true, style_);
      columnBytes_ = ColumnBytesOf(*utf8Lists_, style_);
      // The converter gets the Person type and the room one record can take.
      objects_.emplace(personType, RecordRoom(FormatOptions{}, columnBytes_));
    }
    return *maker_;
  }

  ListFiles files_;
  std::uint64_t seed_;
  Sex sex_;
  RecordStyle style_;
  std::unique_ptr<WordLists> utf8Lists_;
  std::vector<ValueBytes> columnBytes_; // what each column can hold, with the maker
  std::unique_ptr<RecordMaker> maker_;
  std::optional<PersonObjects> objects_;
};

void RaiseWordListError(const EWordListError& e) {
  // The class is called with the message, then given .file and .line, with line None when not
  // positive, before being set as the current error.
  const py::object error = py::reinterpret_borrow<py::object>(wordListError)(e.what());
  error.attr("file") = e.File();
  error.attr("line") = e.Line() > 0 ? py::object(py::int_(e.Line())) : py::none();
  PyErr_SetObject(wordListError, error.ptr());
}

// FileNotFoundError as open() raises it, with the list's file in .filename (a path from a
// folder, the bare name for lists given as bytes), decoded as the file system's names are.
void RaiseFileNotFoundError(const EFOpenError& e) {
  const auto decoded = [](const std::string& bytes) {
    return py::reinterpret_steal<py::object>(
        PyUnicode_DecodeFSDefaultAndSize(bytes.data(), static_cast<Py_ssize_t>(bytes.size())));
  };
  // Built with errno, message and filename, so .errno, .strerror and .filename read as they do for
  // open().
  const py::object error = py::reinterpret_borrow<py::object>(PyExc_FileNotFoundError)(
      ENOENT, decoded(e.Message()), decoded(e.FileName()));
  PyErr_SetObject(PyExc_FileNotFoundError, error.ptr());
}

} // namespace

PYBIND11_MODULE(_varnex, module) {
  module.doc() = "The Varnex engine; use the varnex package.";
  // The Person type must exist before it is registered and before any generator makes people.
  personType = PersonObjects::MakePersonType();
  if (personType == nullptr) {
    throw py::error_already_set();
  }
  module.add_object("Person", py::reinterpret_borrow<py::object>(
                                  reinterpret_cast<PyObject*>(personType)));
  // A subclass of ValueError, so handlers for ValueError also catch it.
  wordListError = PyErr_NewExceptionWithDoc(
      "varnex.WordListError",
      "A word list a run cannot use; .file names the list, .line its line (or None).",
      PyExc_ValueError, nullptr);
  module.add_object("WordListError", py::reinterpret_borrow<py::object>(wordListError));

  // Catches in the order shown, so the first type listed that matches decides the Python error. A
  // type matching none leaves this translator and goes to pybind11's own translators.
  py::register_exception_translator([](std::exception_ptr failure) {
    try {
      if (failure) {
        std::rethrow_exception(failure);
      }
    } catch (const EWordListError& e) {
      RaiseWordListError(e);
    } catch (const EOptionError& e) {
      PyErr_SetString(PyExc_ValueError, e.what());
    } catch (const EFOpenError& e) {
      RaiseFileNotFoundError(e);
    } catch (const EStreamError& e) {
      PyErr_SetString(PyExc_OSError, e.what());
    } catch (const Exception& e) {
      PyErr_SetString(PyExc_RuntimeError, e.what());
    }
  });

  // The word-list names, in the order of kWordListNames.
  py::tuple listNames(std::size(kWordListNames));
  for (std::size_t i = 0; i < std::size(kWordListNames); ++i) {
    listNames[i] = py::str(kWordListNames[i]);
  }
  module.attr("LIST_NAMES") = listNames;
  py::list fewValued;
  for (const Column column : AllColumns()) {
    // Fields marked fewValues are listed, except Sex.
    if (FieldOf(column).fewValues && column != Column::Sex) {
      fewValued.append(py::str(std::string(ColumnName(column))));
    }
  }
  module.attr("FEW_VALUED_FIELDS") = py::tuple(fewValued); // pandas: categorical
  module.def("folder_holds_word_lists", &FolderHoldsWordLists, py::arg("folder"));
  module.def(
      "country_folder",
      [](const std::string& code) { return std::string(ParseCountry(code).folder); },
      py::arg("code"));
  module.def("check_range", &CheckRange, py::arg("start"), py::arg("count"));

  py::class_<Lists>(module, "Lists")
      .def_static(
          "from_folder",
          [](const py::bytes& folder) {
            // The folder arrives as bytes and is turned into a std::string path; lists are loaded
            // for Sex::Mixed.
            return Lists{ListFiles::FromFolder(std::string(folder), Sex::Mixed)};
          },
          py::arg("folder"))
      .def_static(
          "from_bytes",
          [](const std::vector<std::pair<std::string, py::bytes>>& files) {
            Lists lists;
            for (const auto& [name, bytes] : files) {
              // Each name is added with its bytes, in the order given.
              lists.files.Add(name, std::string(bytes));
            }
            return lists;
          },
          py::arg("files"));

  py::class_<FormatRequest>(module, "FormatRequest")
      .def(py::init<>())
      .def_readwrite("format", &FormatRequest::format)
      .def_readwrite("fields", &FormatRequest::fields)
      .def_readwrite("header", &FormatRequest::header)
      .def_readwrite("table", &FormatRequest::table)
      .def_readwrite("dialect", &FormatRequest::dialect)
      .def_readwrite("inserts", &FormatRequest::inserts);

  py::class_<Generator>(module, "Generator")
      .def(py::init<const Lists&, std::uint64_t, const std::string&, bool, bool,
                    const std::optional<std::string>&,
                    const std::optional<std::pair<std::int32_t, std::int32_t>>&>(),
           py::arg("lists"), py::arg("seed"), py::arg("sex"), py::arg("unique_emails"),
           py::arg("fictional_phones"), py::arg("as_of"), py::arg("ages"))
      .def_property_readonly("seed", &Generator::Seed)
      .def_property_readonly("as_of", &Generator::AsOf)
      .def("person", &Generator::Person, py::arg("index"))
      .def("people", &Generator::People, py::arg("start"), py::arg("count"))
      .def("columns", &Generator::Columns, py::arg("start"), py::arg("count"), py::arg("fields"),
           py::arg("arrays"))
      .def("columns_at", &Generator::ColumnsAt, py::arg("places"), py::arg("fields"),
           py::arg("arrays"))
      .def("person_at", &Generator::PersonAt, py::arg("seed"), py::arg("index"))
      .def("replaced", &Generator::Replaced, py::arg("places"), py::arg("replacement"))
      .def("write", &Generator::Write, py::arg("target"), py::arg("count"), py::arg("start"),
           py::arg("request"), py::arg("threads"));
}
