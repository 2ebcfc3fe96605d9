// The plan reader on any bytes: it never crashes, says in one line of UTF-8 why a text is no
// plan, and a plan it reads is written back to a text that reads as the same plan, whose text
// is written again the same. Every plan read is sized, which must not crash either.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "plan/plan_file.h"
#include "plan/plan_summary.h"

namespace {

// Whether the text is UTF-8: no stray continuation byte, no sequence cut short, no overlong or
// surrogate form, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    uint32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xe0) == 0xc0) {
      length = 2;
      code = lead & 0x1fu;
    } else if ((lead & 0xf0) == 0xe0) {
      length = 3;
      code = lead & 0x0fu;
    } else if ((lead & 0xf8) == 0xf0) {
      length = 4;
      code = lead & 0x07u;
    } else {
      return false;
    }
    if (i + length > text.size()) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) {
        return false;
      }
      code = (code << 6) | (next & 0x3fu);
    }
    constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace vandrel::plan;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vandrel::Result<Plan, PlanError> plan = ReadPlan(text, "fuzz.vandrel");
  if (!plan.ok()) {
    const std::string& message = plan.error().message;
    FUZZ_CHECK(message.rfind("fuzz.vandrel: ", 0) == 0, "no file name: %s", message.c_str());
    FUZZ_CHECK(message.find('\n') == std::string::npos, "more than a line: %s", message.c_str());
    FUZZ_CHECK(IsUtf8(message), "not UTF-8: %s", message.c_str());
    return 0;
  }
  const std::string written = PlanText(plan.value());
  const vandrel::Result<Plan, PlanError> again = ReadPlan(written, "fuzz.vandrel");
  FUZZ_CHECK(again.ok(), "the written plan does not read: %s\n%s",
             again.ok() ? "" : again.error().message.c_str(), written.c_str());
  FUZZ_CHECK(again.value() == plan.value(), "the written plan reads as another:\n%s",
             written.c_str());
  FUZZ_CHECK(PlanText(again.value()) == written, "written twice, the plan differs:\n%s",
             written.c_str());
  const PlanSummary summary = SizePlan(plan.value());
  FUZZ_CHECK(summary.total.files == static_cast<int64_t>(plan.value().entries.size()),
             "%lld files summed of %zu", static_cast<long long>(summary.total.files),
             plan.value().entries.size());
  return 0;
}
