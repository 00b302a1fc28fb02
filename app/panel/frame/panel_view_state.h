// Which face a panel page shows for the data it renders: the loading view, the error view, the empty view or the
// content. A page's model keeps one per provider that it renders:
//
//     m_orders.follow(container(), panelOrdersProvider(), [this] { panelOrdersProvider.invalidate(container()); },
//                     &QList<PanelOrder>::isEmpty);
#pragma once

#include "base/error.h"
#include "base/provider/container.h"
#include "base/subscription.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

class PanelViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page's model makes it")
    Q_PROPERTY(Face face READ face NOTIFY changed)
    /// The failure as plain text.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    /// Another attempt runs while the failure stays on screen.
    Q_PROPERTY(bool isRetrying READ isRetrying NOTIFY changed)
    /// Newer data is on its way while the content, or the empty view, stays on screen.
    Q_PROPERTY(bool isReloading READ isReloading NOTIFY changed)

public:
    enum Face { Loading, Failed, Empty, Content };
    Q_ENUM(Face)

    using QObject::QObject;

    Face face() const { return m_face; }
    QString error() const { return m_error; }
    bool isRetrying() const { return m_isRetrying; }
    bool isReloading() const { return m_isReloading; }

    /// Shows each state of `provider` from now on. `isEmpty` tells when the data calls for the empty view.
    template <class T>
    void follow(Container& container, const Provider<AsyncValue<T>>& provider, std::function<void()> retry,
                std::type_identity_t<std::function<bool(const T&)>> isEmpty = {}) {
        m_retry = std::move(retry);
        const auto update = [this, isEmpty](const AsyncValue<T>& value) {
            show(value.error, value.isLoading, value.data.has_value(), value.data && isEmpty && isEmpty(*value.data));
        };
        m_subscription = container.listen(provider, update);
        update(container.read(provider));
    }

    /// Asks for the data again. The failure stays on screen until the answer.
    Q_INVOKABLE void retry() const {
        if (m_retry) {
            m_retry();
        }
    }

signals:
    void changed();

private:
    void show(const std::exception_ptr& error, bool isLoading, bool hasData, bool isEmpty);

    Face m_face = Loading;
    QString m_error;
    bool m_isRetrying = false;
    bool m_isReloading = false;
    std::function<void()> m_retry;
    Subscription m_subscription;
};

} // namespace veltora
