#include "engine/mask/Mask.h"

#include "engine/formats/ByteScan.h"
#include "engine/formats/CsvField.h"
#include "engine/formats/EntryCheck.h"
#include "engine/formats/JsonString.h"
#include "engine/mask/DelimitedRows.h"
#include "engine/mask/JsonLine.h"
#include "engine/person/ColumnBytes.h"
#include "engine/person/RecordMaker.h"
#include "engine/run/Run.h"

#include "classlib/core/Text.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

EInputError::EInputError(const std::string& file, std::int64_t line, const std::string& problem)
    : Exception(file + ", line " + IntToStr(line) + ": " + problem), file_(file), line_(line),
      problem_(problem) {}

namespace {

// What a thread takes at a time: large enough that handing it on costs little.
constexpr std::size_t kStretchBytes = 1 << 18;
// Recent keys a thread remembers the places of: real data repeats its keys, often near each
// other. Few enough that the cache stays in the processor's own: a lookup that misses costs
// little beside the keyed hash it saves.
constexpr std::size_t kCachedKeys = 1 << 12;

// What the header (or, in JSON Lines, each object's names) says: which field is the key and
// which are replaced, by what.
struct ColumnPlan {
  std::size_t key = 0;
  std::vector<const Replacement*> replaced; // by field; null where the field is kept
};

// Masks stretches of whole rows; one per thread.
class RowMasker {
public:
  RowMasker(const WordLists& lists, const MaskSettings& settings, const ColumnPlan& plan,
            const std::vector<ValueBytes>& columnBytes)
      : settings_(settings), plan_(plan),
        maker_(lists, 0, settings.sex,
               settings.utf8Text || settings.format == FormatKind::JsonLines, settings.style),
        keys_(settings.secret->Copy()),
        cache_(kCachedKeys), text_{settings.format == FormatKind::Tsv ? '\t' : ',',
                                   settings.format == FormatKind::Csv} {
    for (const Replacement& replacement : settings.replacements) {
      room_ += 6 * replacement.Longest(columnBytes) + 2;
    }
  }

  // Appends the masked rows of text, whose first row starts on line firstLine of the input, up
  // to the last whole one (at the input's end, last, the rest is one); returns the bytes and
  // the lines they took.
  std::pair<std::size_t, std::int64_t> Mask(std::string_view text, std::int64_t firstLine,
                                            bool last, RecordBuffer& out) {
    std::int64_t line = firstLine;
    std::size_t at = 0;
    for (std::size_t end; at < text.size() &&
                          (end = text_.RowEnd(text.substr(at), last)) != std::string_view::npos;) {
      const std::string_view row = text.substr(at, end);
      out.Reserve(2 * row.size() + room_);
      if (settings_.format == FormatKind::JsonLines) {
        MaskObject(row, line, out);
      } else {
        MaskDelimited(row, line, out);
      }
      line += static_cast<std::int64_t>(std::count(row.begin(), row.end(), '\n'));
      at += end;
    }
    return {at, line - firstLine};
  }

private:
  void MaskDelimited(std::string_view row, std::int64_t line, RecordBuffer& out) {
    std::string_view lineBreak;
    const std::string_view content = WithoutLineBreak(row, lineBreak);
    if (content.empty()) { // a blank line, kept as it is
      out += row;
      return;
    }
    if (!text_.Fields(content, fields_)) {
      Fail(line, "a quoted field goes on after its closing quote");
    }
    if (fields_.size() != plan_.replaced.size()) {
      Fail(line, IntToStr(static_cast<std::int64_t>(fields_.size())) +
                     (fields_.size() == 1 ? " field" : " fields") + " where the header has " +
                     IntToStr(static_cast<std::int64_t>(plan_.replaced.size())));
    }
    const Record* person = nullptr;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (i > 0) {
        out += text_.separator;
      }
      const Replacement* replacement = plan_.replaced[i];
      const std::string_view field = fields_[i];
      if (replacement == nullptr || field.empty() || field == "\"\"") {
        out += field;
        continue;
      }
      if (person == nullptr) {
        person = &PersonOf(FieldValue(fields_[plan_.key], scratch_));
      }
      if (!text_.quotes) {
        replacement->Append(*person, out);
        continue;
      }
      out += '"';
      const std::size_t start = out.Size();
      replacement->Append(*person, out);
      FinishCsvField(HoldsAny<false, ',', '"', '\r', '\n'>(out.Tail(start)), start, out, value_);
    }
    out += lineBreak;
  }

  void MaskObject(std::string_view row, std::int64_t line, RecordBuffer& out) {
    std::string_view lineBreak;
    const std::string_view content = WithoutLineBreak(row, lineBreak);
    if (content.find_first_not_of(" \t\r") == std::string_view::npos) {
      out += row;
      return;
    }
    if (const std::size_t bad = FirstInvalidUtf8Byte(content); bad != std::string_view::npos) {
      Fail(line, "byte " + IntToStr(static_cast<std::int64_t>(bad) + 1) +
                     " is not UTF-8, which JSON needs");
    }
    if (const std::string problem = JsonObjectMembers(content, members_); !problem.empty()) {
      Fail(line, problem);
    }
    std::string_view key; // no key member, or a null one: the empty key
    bool anyReplaced = false;
    for (const JsonMember& member : members_) {
      const std::string_view value =
          content.substr(member.valueBegin, member.valueEnd - member.valueBegin);
      if (NameIs(member.name, settings_.keyColumn)) {
        if (value.front() == '"') {
          if (!DecodeJsonString(value.substr(1, value.size() - 2), key_)) {
            Fail(line, "the key holds an escape that is not JSON's");
          }
          key = key_;
        } else if (value.front() == '{' || value.front() == '[') {
          Fail(line, "the key " + settings_.keyColumn + " is an object or an array");
        } else if (value != "null") {
          key = value; // a number, true or false: its text
        }
      }
      anyReplaced = anyReplaced || (ReplacementOf(member.name) != nullptr && !Empty(value));
    }
    if (!anyReplaced) {
      out += row;
      return;
    }
    const Record& person = PersonOf(key);
    std::size_t copied = 0;
    for (const JsonMember& member : members_) {
      const Replacement* replacement = ReplacementOf(member.name);
      const std::string_view value =
          content.substr(member.valueBegin, member.valueEnd - member.valueBegin);
      if (replacement == nullptr || Empty(value)) {
        continue;
      }
      out += content.substr(copied, member.valueBegin - copied);
      field_.Clear();
      field_.Reserve(room_);
      replacement->Append(person, field_);
      out += '"';
      AppendJsonEscaped(field_.View(), out);
      out += '"';
      copied = member.valueEnd;
    }
    out += content.substr(copied);
    out += lineBreak;
  }

  static bool Empty(std::string_view jsonValue) {
    return jsonValue == "null" || jsonValue == "\"\"";
  }

  // Whether a member's name, as written, is this name.
  bool NameIs(std::string_view written, const std::string& name) {
    if (written.find('\\') == std::string_view::npos) {
      return written == name;
    }
    return DecodeJsonString(written, name_) && name_ == name;
  }

  const Replacement* ReplacementOf(std::string_view written) {
    for (const Replacement& replacement : settings_.replacements) {
      if (NameIs(written, replacement.column)) {
        return &replacement;
      }
    }
    return nullptr;
  }

  // The person of a key, from the cache of recent keys where it was asked for lately.
  const Record& PersonOf(std::string_view key) {
    Cached& slot = cache_[std::hash<std::string_view>{}(key) & (kCachedKeys - 1)];
    if (!slot.used || slot.key != key) {
      slot.used = true;
      slot.key.assign(key);
      slot.place = keys_->PlaceOf(key);
    }
    maker_.MakeAt(slot.place, record_);
    return record_;
  }

  [[noreturn]] void Fail(std::int64_t line, const std::string& problem) {
    throw EInputError(settings_.inputName, line, problem);
  }

  struct Cached {
    bool used = false;
    std::string key;
    PersonPlace place;
  };

  const MaskSettings& settings_;
  const ColumnPlan& plan_;
  RecordMaker maker_;
  std::unique_ptr<PersonKeys> keys_;
  std::vector<Cached> cache_;
  DelimitedText text_;
  std::size_t room_ = 0; // for the replaced values of a row, escaped
  Record record_;
  std::vector<std::string_view> fields_;
  std::vector<JsonMember> members_;
  std::string scratch_, key_, name_, value_;
  RecordBuffer field_;
};

// Reads the input in stretches, has threads mask them and writes them in order. The reader cuts
// a stretch after its last line break without reading its rows, so that it costs the helpers
// little; a line break inside a quoted field is not a row's end, so a stretch may end in the
// middle of a row. Its helper then leaves that row's start over, and the writer, which takes the
// stretches in order, masks it with the next stretch itself (the helper of the next one began in
// the middle of a row, and what it made is dropped).
class MaskPipeline {
public:
  MaskPipeline(const WordLists& lists, const MaskSettings& settings, ByteSource& source,
               ByteSink& sink)
      : lists_(lists), settings_(settings), source_(source),
        sink_(sink), text_{settings.format == FormatKind::Tsv ? '\t' : ',',
                           settings.format == FormatKind::Csv} {}

  void Run() {
    CheckEntriesFor(settings_.format, lists_);
    std::vector<Column> fields;
    for (const Replacement& replacement : settings_.replacements) {
      const std::vector<Column> taken = replacement.Fields();
      fields.insert(fields.end(), taken.begin(), taken.end());
    }
    if (NeedsPlaces(fields, lists_.Conventions())) {
      lists_.Places().Require();
    }
    columnBytes_ = ColumnBytesOf(lists_, settings_.style);
    if (settings_.format != FormatKind::JsonLines) {
      ReadHeader();
    }
    // With more than one thread, this one reads and writes while the helpers mask: reading
    // costs little, and a reader that also masked would keep the helpers waiting for rows.
    const unsigned helpers = settings_.threads > 1 ? settings_.threads : 0;
    std::vector<std::thread> threads;
    try {
      for (unsigned i = 0; i < helpers; ++i) {
        threads.emplace_back([this] { Work(); });
      }
    } catch (const std::system_error& e) {
      Stop(std::make_exception_ptr(EThreadError(
          "cannot start thread " + IntToStr(static_cast<std::int64_t>(threads.size()) + 1) +
          " of " + IntToStr(helpers) + " (" + e.what() + "); give fewer threads")));
    }
    try {
      helpers == 0 ? MaskHere() : Read();
    } catch (...) {
      Stop(std::current_exception());
    }
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads) {
      thread.join();
    }
    if (failure_) {
      std::rethrow_exception(failure_);
    }
    WriteReady(); // what the helpers finished last
    if (!rowStart_.empty()) { // the last stretch ended in the middle of a row
      Masked rest;
      rest.stretch.last = true;
      rest.stretch.text = std::move(rowStart_);
      MaskHereToo(rest);
      Settle(rest);
      sink_.Write(rest.out.View());
    }
  }

private:
  struct Stretch {
    std::uint64_t number = 0;
    bool last = false; // the input ends with it
    std::string text;
  };
  // A stretch masked: its rows, the lines they took, the bytes at its end that begin a row it
  // does not finish, or what stopped it, with line numbers counted from the stretch's start.
  struct Masked {
    Stretch stretch;
    RecordBuffer out;
    std::int64_t lines = 0;
    std::size_t rowStart = 0;
    std::exception_ptr failure;
  };

  // The header row: the key column and the replaced columns, by name.
  void ReadHeader() {
    std::size_t end = std::string_view::npos;
    while ((end = text_.RowEnd(pending_, atEnd_)) == std::string_view::npos && !atEnd_) {
      Fill(pending_);
    }
    if (end == std::string_view::npos) {
      if (pending_.empty()) {
        return; // an empty input: nothing to mask
      }
      throw EInputError(settings_.inputName, 1, "a quote that is never closed");
    }
    const std::string_view row = std::string_view(pending_).substr(0, end);
    std::string_view lineBreak;
    std::vector<std::string_view> names;
    std::string_view content = WithoutLineBreak(row, lineBreak);
    const bool bom = content.substr(0, 3) == "\xEF\xBB\xBF";
    if (!text_.Fields(content.substr(bom ? 3 : 0), names)) {
      throw EInputError(settings_.inputName, 1, "a quoted name goes on after its closing quote");
    }
    std::string scratch;
    const auto find = [&](const std::string& name, const char* what) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (FieldValue(names[i], scratch) == name) {
          return i;
        }
      }
      throw EInputError(settings_.inputName, 1,
                        "the header has no column " + name + " (" + what + ")");
    };
    plan_.key = find(settings_.keyColumn, "the key");
    plan_.replaced.assign(names.size(), nullptr);
    for (const Replacement& replacement : settings_.replacements) {
      plan_.replaced[find(replacement.column, "to replace")] = &replacement;
    }
    sink_.Write(row);
    line_ += static_cast<std::int64_t>(std::count(row.begin(), row.end(), '\n'));
    pending_.erase(0, end);
  }

  // Appends a read's bytes to text; none at the input's end.
  void Fill(std::string& text) {
    const std::size_t size = text.size();
    text.resize(size + kStretchBytes);
    const std::size_t read = source_.Read(text.data() + size, kStretchBytes);
    text.resize(size + read);
    atEnd_ = read == 0;
  }

  // Masks the input here, as it is read, without helpers.
  void MaskHere() {
    RowMasker masker(lists_, settings_, plan_, columnBytes_);
    RecordBuffer out;
    for (;;) {
      if (pending_.size() < kStretchBytes && !atEnd_) {
        Fill(pending_);
        continue;
      }
      out.Clear();
      const auto [bytes, lines] = masker.Mask(pending_, line_, atEnd_, out);
      if (bytes == 0) {
        if (pending_.empty()) {
          return;
        }
        if (atEnd_) {
          throw EInputError(settings_.inputName, line_, "a quote that is never closed");
        }
        Fill(pending_); // a row longer than what was read
        continue;
      }
      sink_.Write(out.View());
      pending_.erase(0, bytes);
      line_ += lines;
    }
  }

  // Cuts the input into stretches for the helpers to mask, each at least a stretch's size and
  // ending after a line break, and writes what they made in order.
  void Read() {
    for (;;) {
      Stretch stretch{number_, false, {}};
      {
        const std::lock_guard lock(mutex_);
        if (!spareTexts_.empty()) {
          stretch.text = std::move(spareTexts_.back());
          spareTexts_.pop_back();
        }
      }
      stretch.text.assign(pending_); // what the last stretch left: the start of a line
      std::size_t cut = std::string::npos;
      while (!atEnd_ && (stretch.text.size() < kStretchBytes ||
                         (cut = stretch.text.rfind('\n')) == std::string::npos)) {
        Fill(stretch.text);
      }
      if (atEnd_) {
        stretch.last = true;
        cut = stretch.text.size();
      } else {
        ++cut; // past the line break
      }
      pending_.assign(stretch.text, cut);
      stretch.text.resize(cut);
      if (stretch.text.empty()) {
        return;
      }
      ++number_;
      {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(stretch));
      }
      changed_.notify_all();
      for (;;) { // stretches read and not yet written stay few: that bounds the memory
        WriteReady();
        std::unique_lock lock(mutex_);
        if (failure_) {
          return;
        }
        if (number_ - written_ < 4 * std::uint64_t{settings_.threads}) {
          break;
        }
        changed_.wait(lock, [&] { return failure_ || ready_.count(written_) > 0; });
      }
      if (atEnd_) {
        return;
      }
    }
  }

  // Masks a stretch, its lines counted from its start; what stops it is kept for the writer,
  // which alone knows whether the stretch began at a row's start.
  static void MaskStretch(RowMasker& masker, Masked& masked) {
    masked.out.Clear();
    masked.failure = nullptr;
    try {
      const auto [bytes, lines] =
          masker.Mask(masked.stretch.text, 0, masked.stretch.last, masked.out);
      masked.lines = lines;
      masked.rowStart = masked.stretch.text.size() - bytes;
    } catch (...) {
      masked.failure = std::current_exception();
    }
  }

  void Work() {
    try {
      RowMasker masker(lists_, settings_, plan_, columnBytes_);
      std::unique_lock lock(mutex_);
      for (;;) {
        changed_.wait(lock, [&] { return failure_ || done_ || !queue_.empty(); });
        if (failure_ || queue_.empty()) {
          return;
        }
        Masked masked;
        masked.stretch = std::move(queue_.front());
        queue_.pop_front();
        if (!spareBuffers_.empty()) {
          masked.out = std::move(spareBuffers_.back());
          spareBuffers_.pop_back();
        }
        lock.unlock();
        MaskStretch(masker, masked);
        lock.lock();
        ready_.emplace(masked.stretch.number, std::move(masked));
        changed_.notify_all();
      }
    } catch (...) {
      Stop(std::current_exception());
    }
  }

  // The reading thread's own masker, for the rows that begin in one stretch and end in another.
  void MaskHereToo(Masked& masked) {
    if (!writerMasker_) {
      writerMasker_.emplace(lists_, settings_, plan_, columnBytes_);
    }
    MaskStretch(*writerMasker_, masked);
  }

  // Takes a stretch masked, in order: raises what stopped it, with the input's line, and keeps
  // the start of a row it did not finish for the next stretch.
  void Settle(Masked& masked) {
    if (masked.failure) {
      try {
        std::rethrow_exception(masked.failure);
      } catch (const EInputError& e) {
        throw EInputError(e.File(), line_ + e.Line(), e.Problem());
      }
    }
    if (masked.rowStart > 0) {
      if (masked.stretch.last) {
        throw EInputError(settings_.inputName, line_ + masked.lines,
                          "a quote that is never closed");
      }
      rowStart_.assign(masked.stretch.text, masked.stretch.text.size() - masked.rowStart);
    }
    line_ += masked.lines;
  }

  // Writes the stretches due, in order, from the reading thread.
  void WriteReady() {
    for (;;) {
      Masked due;
      {
        std::unique_lock lock(mutex_);
        const auto found = ready_.find(written_);
        if (failure_ || found == ready_.end()) {
          return;
        }
        due = std::move(found->second);
        ready_.erase(found);
      }
      if (!rowStart_.empty()) { // the stretch before ended in the middle of a row
        rowStart_ += due.stretch.text;
        due.stretch.text.swap(rowStart_);
        rowStart_.clear();
        MaskHereToo(due);
      }
      Settle(due);
      sink_.Write(due.out.View());
      {
        const std::lock_guard lock(mutex_);
        ++written_;
        spareBuffers_.push_back(std::move(due.out));
        spareTexts_.push_back(std::move(due.stretch.text));
      }
      changed_.notify_all();
    }
  }

  // A failure ends the run.
  void Stop(std::exception_ptr failure) {
    const std::lock_guard lock(mutex_);
    if (!failure_) {
      failure_ = failure;
    }
    changed_.notify_all();
  }

  const WordLists& lists_;
  const MaskSettings& settings_;
  ByteSource& source_;
  ByteSink& sink_;
  DelimitedText text_;
  ColumnPlan plan_;
  std::vector<ValueBytes> columnBytes_;
  std::string pending_; // read and not yet masked, or not yet in a stretch
  bool atEnd_ = false;
  std::int64_t line_ = 1; // of the first row not yet written
  std::uint64_t number_ = 0;
  std::string rowStart_; // the start of a row that the stretch written last did not finish
  std::optional<RowMasker> writerMasker_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Stretch> queue_;
  std::map<std::uint64_t, Masked> ready_;
  std::vector<RecordBuffer> spareBuffers_; // written, for masking into again
  std::vector<std::string> spareTexts_;    // written, for reading into again
  std::uint64_t written_ = 0;
  bool done_ = false;
  std::exception_ptr failure_;
};

} // namespace

void MaskRows(const WordLists& lists, const MaskSettings& settings, ByteSource& source,
              ByteSink& sink) {
  MaskPipeline(lists, settings, source, sink).Run();
}
