#include "tests/soak/soak_inputs.h"

#include <array>

namespace vandrel::soak {
namespace {

// Texts that are not plain numbers in range, for any field.
constexpr std::array<const char*, 16> kOddTexts = {
    "",      " ",  "abc",        "1,000",  "&H",  "&HFFFF", "&O17",  "1e",
    "1e999", "-0", "2147483648", "-32769", "1e5", "12abc",  "\t7\n", "0.5"};

std::string Between(std::mt19937& random, int low, int high) {
  return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
}

std::string Pick(std::mt19937& random, const std::string& usual, int oddPercent) {
  if (std::uniform_int_distribution<int>(1, 100)(random) > oddPercent) {
    return usual;
  }
  return kOddTexts[std::uniform_int_distribution<std::size_t>(0, kOddTexts.size() - 1)(random)];
}

}  // namespace

FieldTexts RandomFieldTexts(std::mt19937& random) {
  FieldTexts texts;
  // Counts up to 2,000,000 and sizes up to 4,200 bytes: some cells too wide to fit, and a key
  // up to 520 bytes: now and then one that fits in no 512-byte key page.
  texts.recordCount = Pick(random, Between(random, 0, 2000000), 15);
  texts.recordSize = Pick(random, Between(random, 0, 4200), 15);
  texts.length = Pick(random, Between(random, 0, 520), 15);
  texts.variable = std::bernoulli_distribution(0.5)(random);
  texts.duplicates = std::bernoulli_distribution(0.5)(random);
  return texts;
}

}  // namespace vandrel::soak
