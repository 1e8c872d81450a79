/*
 * Streams a run's output in pieces: first the format's header, then stretches of records made one
 * at a time into a reused buffer, then the footer. RunReader tracks its place with two flags and
 * the next record index, so each ReadNext call writes one piece to the sink and returns false once
 * the footer is out.
 */
#include "engine/RunReader.h"

void AppendStretch(RecordMaker& maker, RecordFormat& format, const RunSettings& settings,
                   std::size_t room, std::uint64_t begin, std::uint64_t end, RecordBuffer& out) {
  Record record;
  for (std::uint64_t i = begin; i < end; ++i) {
    // Room for a whole record is reserved before each one, because RecordBuffer's appends do no
    // capacity checks of their own.
    out.Reserve(room);
    maker.Make(settings.start + i, record);
    format.AppendRecord(i, settings.count, record, out);
  }
}

RunReader::RunReader(const WordLists& lists, const RunSettings& settings)
    : settings_(settings), columnBytes_(lists.Bytes(settings.style)),
      format_(MakeRecordFormat(settings.format, columnBytes_)),
      maker_(lists, settings.seed, settings.sex,
             settings.utf8Text || FormatOf(settings.format.kind).utf8Only, settings.style),
      room_(RecordRoom(settings.format, lists.LongestEntry())) {}

bool RunReader::ReadNext(ByteSink& sink, std::uint64_t records) {
  if (footerWritten_) {
    return false;
  }
  if (!headerWritten_) {
    std::string header;
    format_->AppendHeader(header);
    headerWritten_ = true;
    // An empty header falls through to the records in this same call, so a call that returns true
    // has always written something.
    if (!header.empty()) {
      sink.Write(header);
      return true;
    }
  }
  if (next_ < settings_.count) {
    // The stretch holds at least one record and never more than remain. With count 10 and next_ 4,
    // asking for 0 ends at 5 and asking for 100 ends at 10.
    const std::uint64_t end =
        next_ + std::min(std::max<std::uint64_t>(records, 1), settings_.count - next_);
    buffer_.Clear();
    AppendStretch(maker_, *format_, settings_, room_, next_, end, buffer_);
    next_ = end;
    sink.Write(buffer_.View());
    return true;
  }
  std::string footer;
  format_->AppendFooter(settings_.count, footer);
  footerWritten_ = true;
  sink.Write(footer);
  return true;
}
