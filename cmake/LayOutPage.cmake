# Lays out the served files of the page with content-hashed names.
# In: JS (the linked script; its .wasm beside it), TEMPLATE (index.html.in), DIST,
#     SHARE_PAGE_URL, SHARE_IMAGE_URL, and LOCALES where the page serves languages beside it
#     (the folder of their texts, named by their hashes already: laid out as DIST/locales/).
# The .wasm name is written into the script, so the .wasm is hashed and renamed
# first, its new name patched into the script, and then the script is hashed.
get_filename_component(js_dir ${JS} DIRECTORY)
get_filename_component(js_stem ${JS} NAME_WE)
set(wasm ${js_dir}/${js_stem}.wasm)

file(REMOVE_RECURSE ${DIST})
file(MAKE_DIRECTORY ${DIST}/assets)
if(LOCALES)
  file(COPY ${LOCALES}/ DESTINATION ${DIST}/locales)
endif()

function(content_hash file out)
  file(SHA256 ${file} digest)
  string(SUBSTRING ${digest} 0 10 short)
  set(${out} ${short} PARENT_SCOPE)
endfunction()

content_hash(${wasm} wasm_hash)
set(wasm_name index-${wasm_hash}.wasm)
file(COPY_FILE ${wasm} ${DIST}/assets/${wasm_name})

file(READ ${JS} script)
string(REPLACE "${js_stem}.wasm" "${wasm_name}" script "${script}")
file(WRITE ${DIST}/script.tmp "${script}")
content_hash(${DIST}/script.tmp js_hash)
set(VELMORA_SCRIPT_NAME index-${js_hash}.js)
file(RENAME ${DIST}/script.tmp ${DIST}/assets/${VELMORA_SCRIPT_NAME})

set(VELMORA_SHARE_PAGE_URL ${SHARE_PAGE_URL})
set(VELMORA_SHARE_IMAGE_URL ${SHARE_IMAGE_URL})
configure_file(${TEMPLATE} ${DIST}/index.html @ONLY)
