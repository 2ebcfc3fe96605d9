#pragma once

namespace vandrel::report {

// Makes standard output and standard error write every byte as it is given. Windows would
// otherwise write each LF as CR LF; the report is the same bytes on every system, and CR LF
// comes only with --crlf.
void WriteStandardStreamsByteExact();

}  // namespace vandrel::report
