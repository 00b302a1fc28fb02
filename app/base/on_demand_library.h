// A shared library opened when it is first needed, so that the starts that never need it neither load nor relocate
// it. It is never closed: what it handed out may still be in use.
#pragma once

#include <QString>

#include <optional>

namespace veltora {

class OnDemandLibrary {
public:
    /// By the name that the system's loader knows it by.
    static OnDemandLibrary ofSystem(const char* name);
    /// One of the program's own, which lies beside the library or program that holds this code, or in the "lib"
    /// folder beside that one's folder (as a test program's does).
    static OnDemandLibrary ofProgram(const QString& fileName);

    bool isOpen() const { return m_handle != nullptr; }

    /// Points `pointer` at the named function or variable; false when the library is not open or lacks it.
    template <typename Pointer>
    bool bind(Pointer& pointer, const char* symbol) const {
        pointer = reinterpret_cast<Pointer>(find(symbol));
        return pointer != nullptr;
    }

private:
    explicit OnDemandLibrary(void* handle) : m_handle(handle) {}
    void* find(const char* symbol) const;

    void* m_handle;
};

/// The functions that `Table::load()` takes from a library, taken once for the whole run; null when the library or
/// one of them is missing.
template <typename Table>
const Table* boundOnce() {
    static const std::optional<Table> table = Table::load();
    return table ? &*table : nullptr;
}

} // namespace veltora
