#include "engine/formats/RecordFormat.h"
#include "engine/person/RecordText.h"

namespace {

// The window's seven lines per identity, one empty line between identities.
class TextFormat : public RecordFormat {
public:
  void AppendHeader(std::string&) override {}
  // The break goes before every identity but the run's first, also in a part of a run made
  // later in the run, so that parts join into the whole run.
  void AppendRecord(std::uint64_t, std::uint64_t, const Record& record,
                    RecordBuffer& out) override {
    if (record.id > 1) {
      out += "\r\n\r\n";
    }
    AppendWindowText(record, out);
  }
  void AppendFooter(std::uint64_t, std::string&) override {}
};

} // namespace

std::unique_ptr<RecordFormat> MakeTextFormat() { return std::make_unique<TextFormat>(); }
