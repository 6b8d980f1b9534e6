# Writes a C++ source that holds the given JSON language tables as string literals.
# Run as: cmake -DOUTPUT=<file.cpp> -DTABLES=<a.json;b.json…> -P embed_tables.cmake
set(delimiter "velmora_table")
set(entries "")
foreach(table IN LISTS TABLES)
  get_filename_component(code "${table}" NAME_WE)
  file(READ "${table}" content)
  string(FIND "${content}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${table} contains the literal's closing delimiter")
  endif()
  string(APPEND entries "    {\"${code}\"sv, R\"${delimiter}(${content})${delimiter}\"sv},\n")
endforeach()

if(entries STREQUAL "")
  set(body "std::span<const EmbeddedTable> embeddedTables() { return {}; }\n")
else()
  set(body "namespace {\nusing namespace std::literals;\nconstexpr EmbeddedTable TABLES[] = {\n${entries}};\n}  // namespace\n\nstd::span<const EmbeddedTable> embeddedTables() { return TABLES; }\n")
endif()

file(WRITE "${OUTPUT}"
  "// Generated from app/locales/*.json by embed_tables.cmake; edit the JSON files instead.\n"
  "#include \"app/locales/embedded_tables.h\"\n\nnamespace velmora {\n\n${body}\n}  // namespace velmora\n")
