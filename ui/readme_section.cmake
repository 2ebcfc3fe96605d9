# Copies one section of the README, from its "## " heading to the next, into a file of its own,
# so that the program shows the README's own words. Usage:
#   cmake -DREADME=README.md -DHEADING="Reading the report" -DOUTPUT=out.md -P readme_section.cmake
file(READ "${README}" readme)
set(start_mark "## ${HEADING}\n")
string(FIND "${readme}" "${start_mark}" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no section \"${HEADING}\"")
endif()
string(SUBSTRING "${readme}" ${start} -1 section)
string(LENGTH "${start_mark}" heading_length)
string(SUBSTRING "${section}" ${heading_length} -1 body)
string(FIND "${body}" "\n## " end)
if(NOT end EQUAL -1)
  string(SUBSTRING "${body}" 0 ${end} body)
endif()
string(STRIP "${body}" body)
file(WRITE "${OUTPUT}" "## ${HEADING}\n\n${body}\n")
