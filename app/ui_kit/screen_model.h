// The base of a screen's model: the C++ half that holds its rules, while a QML file beside it lays it out.
//
//     class LanModel : public veltora::ScreenModel {
//         Q_OBJECT
//         QML_ELEMENT
//         Q_PROPERTY(bool allowLan READ allowLan NOTIFY changed)
//         bool allowLan() const { return container().read(patchClashConfigProvider).allowLan; }
//         void start() override { watch(patchClashConfigProvider); }
//     };
//
// The model dies with its screen, which ends its listeners and cancels its tasks.
#pragma once

#include "state/safe_run.h"

#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

class ScreenModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)

signals:
    /// The one notification that most models need for all their properties.
    void changed();

protected:
    /// Runs once the properties that QML sets have their values.
    virtual void start() {}

    Container& container() const;
    /// The program's own container, which outlives this screen and its scope: the owner of writes that must run to
    /// their end, and of what follows them, after the screen has gone.
    Container& program() const;

    /// Emits `changed` whenever the provider changes.
    void watch(const auto& provider) {
        listen(provider, [this] { emit changed(); });
    }

    /// `Container::listen` for the life of the model.
    void listen(const auto&... arguments) { keep(container().listen(arguments...)); }
    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

    /// Starts an operation of the user; its failure is logged and shown.
    template <class T>
    void run(Task<T> operation, SafeRunOptions options = {}) {
        spawn(safeRun(&container(), std::move(operation), std::move(options)));
    }

    /// `run` with a flag of the model held up. Does nothing while that is up already.
    void runExclusively(bool& isRunning, const std::function<Task<>()>& operation);

    void showMessage(const QString& text) const;

private:
    Task<> holdUp(bool* isRunning, std::function<Task<>()> operation);
    void classBegin() override;
    void componentComplete() override;

    /// Known once the model is complete: until then it may not yet be in the page that it belongs to.
    Container* m_container = nullptr;
    std::vector<Subscription> m_subscriptions;
};

} // namespace veltora
