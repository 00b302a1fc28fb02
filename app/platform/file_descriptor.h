// A file descriptor that is closed with its object.
#pragma once

#include <QtGlobal>
#include <unistd.h>

namespace veltora {

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    Q_DISABLE_COPY_MOVE(FileDescriptor)

    ~FileDescriptor() {
        if (isOpen()) {
            ::close(m_descriptor);
        }
    }

    bool isOpen() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace veltora
