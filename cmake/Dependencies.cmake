# The libraries that Veltora stands on. packages.txt names their Debian packages.

find_package(Qt6 6.4 REQUIRED COMPONENTS Concurrent Core Gui Network Qml Quick QuickTemplates2 Svg)
find_package(Qt6Keychain REQUIRED)
find_package(QCoro6 REQUIRED COMPONENTS Coro)
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)
find_package(SQLite3 3.35 REQUIRED)
find_package(ZXing 1.4 REQUIRED CONFIG)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-0.1)
pkg_check_modules(Avif REQUIRED IMPORTED_TARGET libavif)
pkg_check_modules(Gumbo REQUIRED IMPORTED_TARGET gumbo)
pkg_check_modules(CmarkGfm REQUIRED IMPORTED_TARGET libcmark-gfm)
# 7.85 for the protocols given by name.
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl>=7.85)
find_package(ZLIB REQUIRED)
# Debian ships no pkg-config file for the extensions of cmark-gfm.
find_library(CMARK_GFM_EXTENSIONS cmark-gfm-extensions REQUIRED)

if(NOT APPLE)
    find_package(Qt6 REQUIRED COMPONENTS DBus Widgets)
    pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)
endif()

# veltora_write_loader_names(<layer> <header> <macro> <library file> [<macro> <library file>...])
#
# Writes <layer>/<header>, which defines each macro as the name by which the system's loader finds the library. A
# layer that opens a library when it is first needed (base/on_demand_library.h) uses only its headers at build time.
function(veltora_write_loader_names layer header)
    set(content "// The names by which the system's loader finds the libraries that are opened when first needed.\n")
    string(APPEND content "#pragma once\n")
    while(ARGN)
        list(POP_FRONT ARGN macro file)
        if(APPLE)
            execute_process(COMMAND otool -D ${file} OUTPUT_VARIABLE names COMMAND_ERROR_IS_FATAL ANY)
            string(REGEX MATCH "[^\n]+\n$" name "${names}")
        else()
            execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${file} OUTPUT_VARIABLE names COMMAND_ERROR_IS_FATAL ANY)
            string(REGEX MATCH "SONAME +[^\n]+" name "${names}")
            string(REGEX REPLACE "^SONAME +" "" name "${name}")
        endif()
        string(STRIP "${name}" name)
        if(NOT name)
            message(FATAL_ERROR "Cannot tell the name of ${file}")
        endif()
        string(APPEND content "#define ${macro} \"${name}\"\n")
    endwhile()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/${layer}/${layer}/${header} CONTENT "${content}")
endfunction()
