# velmora_embed_text(SOURCE_FILE OUTPUT_CPP NAMESPACE NAME): a generated source that
# defines `std::string_view NAMESPACE::NAME()` returning the file's text.
function(velmora_embed_text source output namespace name)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DOUTPUT=${output} -DNAMESPACE=${namespace}
            -DNAME=${name} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedTextScript.cmake
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/EmbedTextScript.cmake
    VERBATIM)
endfunction()
