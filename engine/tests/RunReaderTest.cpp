// A run pulled piece by piece is the run written whole, whatever the size of the pieces, and
// so are its parts joined in order.
#include "engine/run/Run.h"
#include "engine/run/RunReader.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class StringSink : public ByteSink {
public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

ListFiles Lists() {
  ListFiles files;
  files.Add("males.txt", "Adam\r\n\xC3\x89mile\r\n Bo");
  files.Add("females.txt", "Alice\r\nO'Hara\r\n");
  files.Add("last.txt", "Smith\r\n\"Q\", Jr.\r\nNULL\r\n");
  files.Add("cities.txt", "Springfield, IL 62701\nDayton, OH 45402");
  files.Add("areas.txt", "(217)\n(937)");
  files.Add("streets.txt", "Maple Ave\r\nOak St");
  files.Add("domains.txt", "mail.\r\nexample.");
  files.Add("dom_exts.txt", "com\r\nnet");
  return files;
}

TEST(RunReader, PiecesOfAnySizeMakeTheWholeRun) {
  const ListFiles files = Lists();
  const struct {
    const char* format;
    std::uint64_t count;
  } runs[] = {{"csv", 50}, {"json", 50}, {"json", 0}, {"sql", 2500}, {"text", 3}, {"tsv", 1}};
  for (const auto& run : runs) {
    FormatRequest request;
    request.format = run.format;
    RunSettings settings;
    settings.count = run.count;
    settings.start = 77;
    settings.seed = 5;
    settings.format = ResolveFormat(request);
    const WordLists lists(files, settings.sex);
    StringSink whole;
    WriteRun(lists, settings, whole);
    for (const std::uint64_t piece : {0, 1, 7, 4096}) {
      SCOPED_TRACE(std::string(run.format) + " in pieces of " + std::to_string(piece));
      RunReader reader(lists, settings);
      StringSink pulled;
      while (reader.ReadNext(pulled, piece)) {
      }
      EXPECT_EQ(pulled.text, whole.text);
      EXPECT_EQ(reader.Written(), run.count);
      EXPECT_FALSE(reader.ReadNext(pulled, piece));
    }
    StringSink joined;
    // Parts that cut the run after a third and before its last record; a run of none is one
    // part of none.
    std::set<std::uint64_t> cuts = {0, run.count / 3, run.count, run.count > 0 ? run.count - 1 : 0};
    std::vector<std::uint64_t> bounds(cuts.begin(), cuts.end());
    if (bounds.size() == 1) {
      bounds.push_back(0);
    }
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
      RunReader part(lists, settings, bounds[i], bounds[i + 1]);
      while (part.ReadNext(joined, 5)) {
      }
    }
    EXPECT_EQ(joined.text, whole.text) << run.format << " in parts";
  }
}

} // namespace
