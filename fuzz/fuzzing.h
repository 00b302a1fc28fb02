// What the fuzz targets share. Each target hands libFuzzer's bytes to the readers of one kind of outside input, and
// lets through only the failures that the program's own callers expect: anything else, as a crash, a sanitizer
// report, an escaping exception or a broken promise of the reader, ends the run with the input that caused it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace veltora::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

/// Runs `read`, for which any `std::exception` is a failure that its callers report.
void expectingFailures(auto read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

/// Ends the run when a reader breaks what it promises.
inline void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "Broken promise: %s\n", promise);
        std::abort();
    }
}

/// Some readers use Qt's event loop or its application paths.
inline void startApplication() {
    static int argc = 1;
    static char name[] = "veltora_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace veltora::fuzz
