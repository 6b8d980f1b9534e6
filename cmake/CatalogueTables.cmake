# velmora_catalogue_tables(OUTPUT_CPP FUNCTION TABLES...): a generated source that defines
# `Catalogue velmora::FUNCTION()` holding the JSON language tables TABLES (<code>.json each,
# en.json among them) as constant tables (app/locales/catalogue_tables.h).
function(velmora_catalogue_tables output function)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DFUNCTION=${function} "-DTABLES=${ARGN}"
            -P ${PROJECT_SOURCE_DIR}/cmake/CatalogueTablesScript.cmake
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/CatalogueTablesScript.cmake
    COMMENT "Compiling the language tables for ${function}"
    VERBATIM)
endfunction()
