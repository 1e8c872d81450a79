/*
 * Checks and sizes a run before any bytes go out, builds each thread's record maker, and appends
 * stretches of records; RunReader uses these to hand out a run's header, records and footer one
 * piece per call. PlanRun raises its errors up front, so a run that fails its checks writes
 * nothing. AppendStretch is the one path both WriteRun's threads and RunReader take to make
 * records, which is why their bytes are equal. A RunReader's plan, format and maker are built once
 * in its constructor and reused by every ReadNext.
 */
#include "engine/run/RunReader.h"

#include "engine/formats/EntryCheck.h"
#include "engine/person/ColumnBytes.h"

RunPlan PlanRun(const WordLists& lists, const RunSettings& settings) {
  CheckEntriesFor(settings.format.kind, lists);
  // The place facts are required only when the chosen columns need them under the lists'
  // conventions.
  if (NeedsPlaces(settings.format.columns, lists.Conventions())) {
    lists.Places().Require();
  }
  std::vector<ValueBytes> columnBytes = ColumnBytesOf(lists, settings.style);
  if (settings.keys != nullptr) {
    ValueBytes& keys = columnBytes[static_cast<std::size_t>(Column::Key)];
    for (const std::string_view key : settings.keys->keys) {
      keys.Add(key);
    }
    // The keys are checked one at a time only when the format cannot carry them all, so that the
    // error can name the first bad key by its number, counted from 1.
    if (!Carries(settings.format.kind, keys)) {
      const RunKeys& given = *settings.keys;
      for (std::size_t i = 0; i < given.keys.size(); ++i) {
        CheckValueFor(settings.format.kind, given.keys[i], given.shownName, given.shownName,
                      static_cast<std::int64_t>(i) + 1);
      }
    }
  }
  // The room is worked out after the keys are added to the Key column, so it covers the longest
  // key too.
  const std::size_t room = RecordRoom(settings.format, columnBytes);
  return RunPlan{std::move(columnBytes), room};
}

// Each StretchMaker takes its own copy of the shared secret, so threads never share one keyed
// hash.
StretchMaker::StretchMaker(const WordLists& lists, const RunSettings& settings)
    : maker(lists, settings.seed, settings.sex,
            settings.utf8Text || FormatOf(settings.format.kind).utf8Only, settings.style),
      keys(settings.keys != nullptr ? settings.keys->secret->Copy() : nullptr) {}

void AppendStretch(StretchMaker& maker, RecordFormat& format, const RunSettings& settings,
                   std::size_t room, std::uint64_t begin, std::uint64_t end, RecordBuffer& out) {
  // One Record is reused for every record, and room is reserved before each one is appended. In a
  // run of keys, record i is the person of keys[i] and the seed and start are not used; otherwise
  // it is identity start + i.
  Record record;
  if (maker.keys) {
    for (std::uint64_t i = begin; i < end; ++i) {
      out.Reserve(room);
      record.key = settings.keys->keys[i];
      maker.maker.MakeAt(maker.keys->PlaceOf(record.key), record);
      format.AppendRecord(i, settings.count, record, out);
    }
    return;
  }
  for (std::uint64_t i = begin; i < end; ++i) {
    out.Reserve(room);
    maker.maker.Make(settings.start + i, record);
    format.AppendRecord(i, settings.count, record, out);
  }
}

RunReader::RunReader(const WordLists& lists, const RunSettings& settings)
    : RunReader(lists, settings, 0, settings.count) {}

RunReader::RunReader(const WordLists& lists, const RunSettings& settings, std::uint64_t begin,
                     std::uint64_t end)
    : settings_(settings), plan_(PlanRun(lists, settings)),
      format_(MakeRecordFormat(settings.format, plan_.columnBytes)), maker_(lists, settings),
      headerDue_(begin == 0), footerDue_(end == settings.count), begin_(begin), next_(begin),
      end_(end) {}

bool RunReader::ReadNext(ByteSink& sink, std::uint64_t records) {
  if (headerDue_) {
    headerDue_ = false;
    text_.clear();
    format_->AppendHeader(text_);
    // An empty header makes no piece of its own, so this call goes on to the records.
    if (!text_.empty()) {
      sink.Write(text_);
      return true;
    }
  }
  if (next_ < end_) {
    // A request for 0 records counts as 1, so every call makes progress, and the end never passes
    // end_: with next_ = 10, end_ = 12 and records = 7, the piece holds records 10 and 11.
    const std::uint64_t end = next_ + std::min(std::max<std::uint64_t>(records, 1), end_ - next_);
    buffer_.Clear();
    AppendStretch(maker_, *format_, settings_, plan_.room, next_, end, buffer_);
    next_ = end;
    sink.Write(buffer_.View());
    return true;
  }
  if (footerDue_) {
    footerDue_ = false;
    text_.clear();
    format_->AppendFooter(settings_.count, text_);
    sink.Write(text_);
    return true;
  }
  return false;
}
