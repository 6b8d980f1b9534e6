# Writes OUTPUT: a C++ source defining NAMESPACE::NAME() with the text of SOURCE.
file(READ ${SOURCE} text)
file(WRITE ${OUTPUT}.tmp
  "// Generated from ${SOURCE}. Do not edit.\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n\n"
  "std::string_view ${NAME}() {\n  return R\"embedded(${text})embedded\";\n}\n\n}  // namespace ${NAMESPACE}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
