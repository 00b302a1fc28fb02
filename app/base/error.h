// The exception that carries a text for the user, and how any exception becomes a text.
#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <vector>

namespace veltora {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& text);

    /// Where the error was made, one frame per line.
    QString stackTrace() const;

private:
    std::vector<void*> m_frames;
};

QString errorText(const std::exception& error);
QString errorText(const std::exception_ptr& error);

/// Empty for an exception that is not an `Error`.
QString stackTraceOf(const std::exception& error);

} // namespace veltora
