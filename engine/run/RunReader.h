#pragma once

#include "engine/formats/RecordFormat.h"
#include "engine/lists/WordLists.h"
#include "engine/person/RecordMaker.h"
#include "engine/run/ByteSink.h"
#include "engine/run/RunSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What a run works out once, before anything is written: what each column can hold (indexed by
// Column) and the room one record needs.
struct RunPlan {
  std::vector<ValueBytes> columnBytes;
  std::size_t room;
};
// Raises EWordListError where the lists cannot make the run: an entry (or a key) the format
// cannot carry, or place fields without usable place facts.
RunPlan PlanRun(const WordLists& lists, const RunSettings& settings);

// What makes a thread's records: the maker, and in a run of keys this thread's copy of the
// keyed hash.
struct StretchMaker {
  StretchMaker(const WordLists& lists, const RunSettings& settings);
  RecordMaker maker;
  std::unique_ptr<PersonKeys> keys;
};

// Appends records begin to end (from 0) of the run to out.
void AppendStretch(StretchMaker& maker, RecordFormat& format, const RunSettings& settings,
                   std::size_t room, std::uint64_t begin, std::uint64_t end, RecordBuffer& out);

// A one-thread run, or a part of one, whose caller pulls its bytes a piece at a time, so that
// a run of any size needs the memory of one piece: the header, then stretches of records, then
// the footer. The bytes are those of WriteRun for the same lists and settings. A part holds
// records begin to end - 1 of the run, with the header only when it begins the run and the
// footer only when it ends it: the parts of a run, made anywhere, join into the whole.
class RunReader {
public:
  // Keeps a reference to lists. Raises what the format raises for these lists.
  RunReader(const WordLists& lists, const RunSettings& settings);
  RunReader(const WordLists& lists, const RunSettings& settings, std::uint64_t begin,
            std::uint64_t end);

  // Writes the next piece, with at most records records, to the sink in one Write; false when
  // the part was already whole. The bytes written stay valid until the next call.
  bool ReadNext(ByteSink& sink, std::uint64_t records);

  // Records written so far.
  std::uint64_t Written() const { return next_ - begin_; }

private:
  RunSettings settings_;
  RunPlan plan_;
  std::unique_ptr<RecordFormat> format_;
  StretchMaker maker_;
  RecordBuffer buffer_;
  std::string text_; // the header or the footer
  bool headerDue_;
  bool footerDue_;
  std::uint64_t begin_;
  std::uint64_t next_;
  std::uint64_t end_;
};
