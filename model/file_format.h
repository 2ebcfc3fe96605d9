#pragma once

// The file formats a report can be estimated for. Classic is the original estimate of pages of
// 512 to 4096 bytes, and the default; the others follow the record manager's own formats.

#include <optional>
#include <string_view>

namespace vandrel {

enum class FileFormat {
  Classic,
  Format6x,
  Format7x,
  Format8x,
  Format90,
  Format95,
};

// The name a user gives and reads: "classic", "6.x", "7.x", "8.x", "9.0", "9.5".
constexpr std::string_view FileFormatName(FileFormat format) {
  switch (format) {
    case FileFormat::Classic:
      return "classic";
    case FileFormat::Format6x:
      return "6.x";
    case FileFormat::Format7x:
      return "7.x";
    case FileFormat::Format8x:
      return "8.x";
    case FileFormat::Format90:
      return "9.0";
    case FileFormat::Format95:
      return "9.5";
  }
  return {};
}

// The format of a name as FileFormatName gives it; nothing for any other text.
constexpr std::optional<FileFormat> FileFormatNamed(std::string_view name) {
  for (FileFormat format : {FileFormat::Classic, FileFormat::Format6x, FileFormat::Format7x,
                            FileFormat::Format8x, FileFormat::Format90, FileFormat::Format95}) {
    if (FileFormatName(format) == name) {
      return format;
    }
  }
  return std::nullopt;
}

}  // namespace vandrel
