/*
 * Opens shared libraries with `dlopen`, either by a name left to the loader or by a path worked
 * out from where this code itself was loaded. A failure is logged and leaves a null handle, for
 * which `find` returns null.
 */
#include "base/on_demand_library.h"

#include "base/log.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace veltora {
namespace {

void* open(const QByteArray& path) {
    // RTLD_NOW makes a missing function fail here, not at a later call; RTLD_LOCAL keeps the
    // library's symbols from serving others.
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        writeLog(QString("Cannot open %1: %2").arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(dlerror())),
                 LogLevel::warning);
    }
    return handle;
}

} // namespace

OnDemandLibrary OnDemandLibrary::ofSystem(const char* name) {
    return OnDemandLibrary(open(name));
}

OnDemandLibrary OnDemandLibrary::ofProgram(const QString& fileName) {
    Dl_info self{};
    // The address of this very function tells which binary holds the code.
    if (dladdr(reinterpret_cast<void*>(&OnDemandLibrary::ofProgram), &self) == 0 || self.dli_fname == nullptr) {
        return OnDemandLibrary(nullptr);
    }
    const QString folder = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath();
    // From "/x/bin" the second candidate is "/x/lib/" and the name.
    for (const QString& candidate : {folder + '/' + fileName, folder + "/../lib/" + fileName}) {
        if (QFileInfo::exists(candidate)) {
            return OnDemandLibrary(open(QFileInfo(candidate).canonicalFilePath().toLocal8Bit()));
        }
    }
    writeLog(QString("Cannot find %1 near %2").arg(fileName, folder), LogLevel::warning);
    return OnDemandLibrary(nullptr);
}

void* OnDemandLibrary::find(const char* symbol) const {
    return m_handle != nullptr ? dlsym(m_handle, symbol) : nullptr;
}

} // namespace veltora
