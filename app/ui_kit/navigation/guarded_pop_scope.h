// Takes the back requests of the page or dialog that it is in, which then closes only when it is told to.
#pragma once

#include "base/task.h"

#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

class GuardedPopScope : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// Of several guards on one page, the one that was enabled last is asked.
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    GuardedPopScope() = default;

    /// For a model: the page closes when `mayLeave` answers true. Further requests are ignored while it is asking.
    GuardedPopScope(QObject* model, std::function<Task<bool>()> mayLeave);

    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool isEnabled);

    void requestLeave();

signals:
    void leaveRequested();
    void enabledChanged();

private:
    void classBegin() override {}
    void componentComplete() override { updateRoute(); }
    void updateRoute();
    Task<> askAndLeave();

    bool m_isEnabled = true;
    bool m_isAsking = false;
    std::function<Task<bool>()> m_mayLeave;
};

} // namespace veltora
