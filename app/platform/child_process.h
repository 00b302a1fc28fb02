// A process that does not outlive its object.
#pragma once

#include <QProcess>

namespace veltora {

class ChildProcess : public QProcess {
public:
    explicit ChildProcess(QObject* parent = nullptr) : QProcess(parent) { setStandardInputFile(nullDevice()); }

    ~ChildProcess() override {
        if (state() != NotRunning) {
            blockSignals(true);
            kill();
            waitForFinished(); // Only collects the killed process, which is gone at once.
        }
    }
};

} // namespace veltora
