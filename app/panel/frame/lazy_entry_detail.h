// The open part of a list entry whose full text may have to be fetched: it shows the entry as listed, and only when
// it is opened for the first time without a body does it ask for the entry by id, once and for good.
#pragma once

#include "panel/frame/panel_view_state.h"

namespace veltora {

class LazyEntryDetail : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page's model makes it")
    Q_PROPERTY(bool isRequested READ isRequested NOTIFY changed)
    /// The state of the fetch, once requested.
    Q_PROPERTY(veltora::PanelViewState* state READ state CONSTANT)
    /// The listed body, then the fetched one.
    Q_PROPERTY(QString body READ body NOTIFY changed)

public:
    /// Starts following the detail; it calls the given function with each body that arrives.
    using Follow = std::function<Subscription(PanelViewState& state, std::function<void(QString)> show)>;

    LazyEntryDetail(QString listedBody, Follow follow, QObject* parent = nullptr)
        : QObject(parent), m_body(std::move(listedBody)), m_follow(std::move(follow)) {}

    bool isRequested() const { return m_isRequested; }
    PanelViewState* state() { return &m_state; }
    QString body() const { return m_body; }

    /// Called each time the entry opens.
    Q_INVOKABLE void expand();

signals:
    void changed();

private:
    QString m_body;
    Follow m_follow;
    bool m_isRequested = false;
    PanelViewState m_state;
    Subscription m_subscription;
};

/// Follows one entry of a detail provider family.
template <class T>
LazyEntryDetail::Follow followDetail(Container& container, Provider<AsyncValue<T>> provider,
                                     std::function<void()> retry, std::function<QString(const T&)> bodyOf) {
    return [&container, provider, retry, bodyOf](PanelViewState& state, std::function<void(QString)> show) {
        state.follow(container, provider, retry);
        const auto deliver = [bodyOf, show](const AsyncValue<T>& value) {
            if (value.data) {
                show(bodyOf(*value.data));
            }
        };
        deliver(container.read(provider));
        return container.listen(provider, deliver);
    };
}

} // namespace veltora
