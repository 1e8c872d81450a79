// A record has room for its longest value whatever part of the lists it comes from: the place
// facts' fields too, which no list entry bounds.
#include "engine/run/Run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StringSink : public ByteSink {
public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

TEST(RecordRoom, HoldsPlaceFactsLongerThanEveryEntry) {
  const std::string county(60000, 'C');
  ListFiles files;
  for (const char* name :
       {"males.txt", "females.txt", "last.txt", "streets.txt", "domains.txt", "dom_exts.txt"}) {
    files.Add(name, "x");
  }
  files.Add("cities.txt", "Springfield, IL 62701");
  files.Add("areas.txt", "(217)");
  files.Add("places.txt",
            "Springfield\tIL\tIllinois\t62701\t" + county + "\tUS\t39.8\t-89.6\tAmerica/Chicago");
  const WordLists lists(files, Sex::Mixed);
  for (const char* format : {"csv", "json", "sql"}) {
    SCOPED_TRACE(format);
    FormatRequest request;
    request.format = format;
    request.fields = "county,time_zone";
    RunSettings settings;
    settings.count = 3;
    settings.format = ResolveFormat(request);
    StringSink sink;
    WriteRun(lists, settings, sink);
    std::size_t found = 0;
    for (std::size_t at = sink.text.find(county); at != std::string::npos;
         at = sink.text.find(county, at + county.size())) {
      ++found;
    }
    EXPECT_EQ(found, 3u);
  }
}

} // namespace
