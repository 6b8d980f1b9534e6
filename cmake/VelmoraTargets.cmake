# Helpers shared by every target of the tree.
#
# velmora_warnings(target): the one set of warnings every target is built with.
# velmora_page_target(target): gives a target the options of the page build
#   (WebAssembly); nothing natively.

function(velmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual)
endfunction()

# One interface target carries the page options, so that every library and
# executable that links a velmora library inherits them.
add_library(velmora_page_options INTERFACE)
if(EMSCRIPTEN)
  # Nothing in the page asks a type its name, and the type names alone were a twentieth of it.
  target_compile_options(velmora_page_options INTERFACE -fno-rtti)
  # The page catches no exceptions (catching cost a sixth of the code), and nothing in it
  # throws on any input: stored texts are parsed without exceptions, every value's type is
  # checked before it is read, and storage and notifications answer their failures. The
  # page's tests are built the same way, so what they prove holds for the page.
endif()

function(velmora_page_target target)
  target_link_libraries(${target} PUBLIC velmora_page_options)
endfunction()

# velmora_library(name SOURCES ... DEPS ...): a static library of the pure layers,
# built natively and for the page alike.
function(velmora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_features(${name} PUBLIC cxx_std_20)
  velmora_warnings(${name})
  velmora_page_target(${name})
endfunction()
