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
# Debian ships no pkg-config file for the extensions of cmark-gfm.
find_library(CMARK_GFM_EXTENSIONS cmark-gfm-extensions REQUIRED)

if(NOT APPLE)
    find_package(Qt6 REQUIRED COMPONENTS DBus Widgets)
    pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)
endif()
