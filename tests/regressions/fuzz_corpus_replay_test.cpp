// Replays every file of the fuzz corpora through its fuzz target. A target checks its
// properties itself and aborts on the first that fails, so each file runs as a test of its own:
// the name of the failing test names the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

extern "C" int VandrelFuzzNumberReader(const uint8_t* data, std::size_t size);
extern "C" int VandrelFuzzSizeModel(const uint8_t* data, std::size_t size);
extern "C" int VandrelFuzzPlanReader(const uint8_t* data, std::size_t size);
extern "C" int VandrelFuzzJsonReader(const uint8_t* data, std::size_t size);
#ifdef VANDREL_REPLAY_REPORT_ARGUMENTS
extern "C" int VandrelFuzzReportArguments(const uint8_t* data, std::size_t size);
#endif

namespace {

using FuzzEntry = int (*)(const uint8_t*, std::size_t);

struct CorpusFile {
  std::string target;
  FuzzEntry entry;
  std::filesystem::path path;
};

// Names the file when a test fails, instead of the bytes of the struct.
void PrintTo(const CorpusFile& file, std::ostream* out) {
  *out << file.path.string();
}

std::vector<CorpusFile> CorpusFiles(const std::string& target, FuzzEntry entry) {
  std::vector<CorpusFile> files;
  const std::filesystem::path dir = std::filesystem::path(VANDREL_FUZZ_CORPUS) / target;
  if (std::filesystem::is_directory(dir)) {
    for (const auto& item : std::filesystem::directory_iterator(dir)) {
      if (item.is_regular_file()) {
        files.push_back({target, entry, item.path()});
      }
    }
  }
  std::sort(files.begin(), files.end(),
            [](const CorpusFile& a, const CorpusFile& b) { return a.path < b.path; });
  return files;
}

std::string TestName(const testing::TestParamInfo<CorpusFile>& info) {
  std::string name = info.param.target + "_" + info.param.path.filename().string();
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

class FuzzCorpusReplay : public testing::TestWithParam<CorpusFile> {};

TEST_P(FuzzCorpusReplay, PassesTheTargetsChecks) {
  std::ifstream in(GetParam().path, std::ios::binary);
  ASSERT_TRUE(in) << GetParam().path;
  const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  EXPECT_EQ(GetParam().entry(data.data(), data.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(NumberReader, FuzzCorpusReplay,
                         testing::ValuesIn(CorpusFiles("number_reader", VandrelFuzzNumberReader)),
                         TestName);
INSTANTIATE_TEST_SUITE_P(SizeModel, FuzzCorpusReplay,
                         testing::ValuesIn(CorpusFiles("size_model", VandrelFuzzSizeModel)),
                         TestName);
INSTANTIATE_TEST_SUITE_P(PlanReader, FuzzCorpusReplay,
                         testing::ValuesIn(CorpusFiles("plan_reader", VandrelFuzzPlanReader)),
                         TestName);
INSTANTIATE_TEST_SUITE_P(JsonReader, FuzzCorpusReplay,
                         testing::ValuesIn(CorpusFiles("json_reader", VandrelFuzzJsonReader)),
                         TestName);
#ifdef VANDREL_REPLAY_REPORT_ARGUMENTS
INSTANTIATE_TEST_SUITE_P(ReportArguments, FuzzCorpusReplay,
                         testing::ValuesIn(CorpusFiles("report_arguments",
                                                       VandrelFuzzReportArguments)),
                         TestName);
#endif

// The corpora are committed with the sources: a missing one would silently replay nothing.
TEST(FuzzCorpus, EveryTargetHasSeeds) {
  EXPECT_GE(CorpusFiles("number_reader", VandrelFuzzNumberReader).size(), 20u);
  EXPECT_GE(CorpusFiles("size_model", VandrelFuzzSizeModel).size(), 20u);
  EXPECT_GE(CorpusFiles("plan_reader", VandrelFuzzPlanReader).size(), 14u);
#ifdef VANDREL_REPLAY_REPORT_ARGUMENTS
  EXPECT_GE(CorpusFiles("report_arguments", VandrelFuzzReportArguments).size(), 20u);
#endif
}

}  // namespace
