/*
 * Keeps the raw return addresses of the stack when an error is made and turns them into text only
 * when `stackTrace` is called, so that throwing needs no symbol lookup. The free functions accept
 * exceptions of other types as well and answer those they know nothing of with an empty string.
 */
#include "base/error.h"

#include <QFileInfo>
#include <QStringList>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace veltora {
namespace {

constexpr int maxFrames = 12;

QString frameText(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return "?";
    }
    if (info.dli_sname == nullptr) {
        // With no symbol name, the offset into the loaded module is given: an address 0x1a2b past
        // the base of libx.so becomes "libx.so+0x1a2b".
        const auto offset = static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase);
        return QString("%1+0x%2").arg(QFileInfo(info.dli_fname).fileName()).arg(offset, 0, 16);
    }
    // The demangled name is allocated with malloc, hence `free` as the deleter. The result is null
    // for a name that is not mangled, such as a C function's, and the raw name is then used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : info.dli_sname;
}

} // namespace

Error::Error(const QString& text) : std::runtime_error(text.toStdString()), m_frames(maxFrames) {
    // `backtrace` returns how many addresses it wrote, so a shallow stack leaves no null entries
    // behind.
    m_frames.resize(backtrace(m_frames.data(), maxFrames));
}

QString Error::stackTrace() const {
    QStringList lines;
    // The first frame is this class's constructor.
    for (std::size_t index = 1; index < m_frames.size(); ++index) {
        lines << QString("#%1 %2").arg(index).arg(frameText(m_frames[index]));
    }
    return lines.join('\n');
}

QString errorText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return errorText(known);
    } catch (...) {
        return {};
    }
}

QString stackTraceOf(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    return own != nullptr ? own->stackTrace() : QString();
}

} // namespace veltora
