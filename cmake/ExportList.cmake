# Writes the version script of the library App: it exports what the host program links against, the symbols of the
# layers that it shares, and keeps the rest of the library to itself.
#
#     cmake -DNM=<nm> -DOUTPUT=<file> -DARCHIVES=<a|b> -DCXX_NAMES=<declaration|...> -P ExportList.cmake

cmake_policy(VERSION 3.25)

string(REPLACE "|" ";" ARCHIVES "${ARCHIVES}")
string(REPLACE "|" ";" CXX_NAMES "${CXX_NAMES}")
execute_process(COMMAND ${NM} --defined-only --extern-only --just-symbol-name ${ARCHIVES}
    OUTPUT_VARIABLE names COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n+" ";" names "${names}")
# The archive listing names each member, as "file.o:".
list(FILTER names EXCLUDE REGEX "(:$|^$)")
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names ";\n    " body)
list(JOIN CXX_NAMES "\";\n      \"" declarations)
file(WRITE ${OUTPUT}.new
    "{\n  global:\n    ${body};\n    extern \"C++\" {\n      \"${declarations}\";\n    };\n  local: *;\n};\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
