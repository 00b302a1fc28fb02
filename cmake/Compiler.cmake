# The language level, warnings and output folders shared by every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 miscompiles coroutines. Configure with a preset, which selects clang 19.")
endif()

if(APPLE)
    enable_language(OBJCXX)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Executables are compiled like libraries, so that both can share one precompiled header.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
    # Records are built with designated initialisers that name only what differs from the defaults.
    -Wno-missing-field-initializers
    "SHELL:-Xclang -fno-pch-timestamp")

if(NOT APPLE)
    # Lets the linker drop what nothing uses.
    add_compile_options(-ffunction-sections -fdata-sections)
endif()

if(VELTORA_SANITIZE)
    # Qt 6.4's inline list comparison hands memcmp a null pointer with a length of 0, which this check reports.
    # The coverage of libFuzzer too, so that the fuzz targets see into every layer.
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize=nonnull-attribute
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD AND NOT APPLE)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
