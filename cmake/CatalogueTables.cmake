# velmora_catalogue_tables(OUTPUT_CPP FUNCTION [DELIVER DIR] TABLES...): a generated source
# that defines `Catalogue velmora::FUNCTION()` holding the JSON language tables TABLES
# (<code>.json each, en.json among them) as constant tables (app/locales/catalogue_tables.h).
# With DELIVER, only English is compiled in and the other tables' texts are written to DIR,
# to be served and fetched when needed.
function(velmora_catalogue_tables output function)
  cmake_parse_arguments(PARSE_ARGV 2 catalogue "" "DELIVER" "")
  set(tables ${catalogue_UNPARSED_ARGUMENTS})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DFUNCTION=${function} "-DTABLES=${tables}"
            -DDELIVER=${catalogue_DELIVER}
            -P ${PROJECT_SOURCE_DIR}/cmake/CatalogueTablesScript.cmake
    DEPENDS ${tables} ${PROJECT_SOURCE_DIR}/cmake/CatalogueTablesScript.cmake
    COMMENT "Compiling the language tables for ${function}"
    VERBATIM)
endfunction()
