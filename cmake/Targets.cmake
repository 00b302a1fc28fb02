# How a folder becomes a target.

# One precompiled header serves every target. It holds outside headers only, so editing ours never rebuilds it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC Qt6::Core Boost::json)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <chrono> <coroutine> <functional> <memory> <optional> <ranges> <variant> <vector>
    <boost/describe.hpp> <boost/json/value.hpp> <boost/mp11.hpp>
    <QCoreApplication> <QDateTime> <QDebug> <QDir> <QHash> <QMap> <QObject> <QPointer> <QSet> <QUrl> <QVariant>)

function(veltora_use_precompiled_header target)
    target_link_libraries(${target} PRIVATE Qt6::Core Boost::json)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# The files with the given extensions below a folder, without those of the other operating system.
function(veltora_collect_files result folder)
    list(TRANSFORM ARGN PREPEND "${folder}/*." OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    if(APPLE)
        list(FILTER files EXCLUDE REGEX "(^|/)linux/")
    else()
        list(FILTER files EXCLUDE REGEX "(^|/)macos/")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# veltora_add_layer(<name> [USES <target>...] [PRIVATE <target>...] [EXCLUDE <regex>]
#                   [QML_URI <uri>] [QML_DEPENDS <uri>...])
#
# Makes a static library of everything in the current folder. Its headers are included as "<name>/file.h", and only
# by targets that use it: each layer has an include root of its own, so an include against the order does not compile.
# Headers generated into ${PROJECT_BINARY_DIR}/generated/<name>/<name>/ are included the same way.
function(veltora_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE;QML_URI" "USES;PRIVATE;QML_DEPENDS")
    veltora_collect_files(sources ${CMAKE_CURRENT_SOURCE_DIR} h cpp mm)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    veltora_use_precompiled_header(${name})

    set(objective_sources ${sources})
    list(FILTER objective_sources INCLUDE REGEX "\\.mm$")
    set_source_files_properties(${objective_sources} PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS -fobjc-arc)

    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root} ${PROJECT_BINARY_DIR}/generated/${name})

    if(arg_QML_URI)
        _veltora_add_qml_module(${name} ${arg_QML_URI} "${arg_QML_DEPENDS}" "${sources}")
    endif()
endfunction()

# The layer's QML files and QML_ELEMENT classes become one static module. Whatever links the layer can import it.
# With Qt 6.4, a QML file must import its own module to see the C++ types and the files of other folders, and qmllint
# sees the members of a base class only when the derived class names it in full: `public veltora::Base`.
function(_veltora_add_qml_module name uri dependencies sources)
    veltora_collect_files(qml_files ${CMAKE_CURRENT_SOURCE_DIR} qml)
    foreach(file IN LISTS qml_files)
        file(STRINGS ${file} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        DEPENDENCIES QtQml ${dependencies} QML_FILES ${qml_files} NO_IMPORT_SCAN)

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "[^/]+$" "." OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND -I${CMAKE_CURRENT_SOURCE_DIR}/)
    list(APPEND folders -I${PROJECT_BINARY_DIR}/generated/${name}/${name})
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltyperegistrations.cpp
        APPEND PROPERTY COMPILE_OPTIONS ${folders})

    # Only a program or the shared library links the plug-in; it is the plug-in that depends on the layer.
    set(is_final "$<NOT:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,STATIC_LIBRARY>>")
    target_link_libraries(${name} INTERFACE "$<${is_final}:${name}plugin>")
endfunction()
