// The queue of transient messages, which are shown one at a time.
#pragma once

#include "base/clock.h"
#include "base/ids.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <deque>

class QJSEngine;
class QQmlEngine;

namespace veltora {

struct CommonMessage {
    QString id = timeRandomId();
    QString text;
    Milliseconds duration = 3s;
    /// The button beside the text; none when its label is empty.
    QString actionText;
    std::function<void()> action;
};

class MessageManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Of the message on show; empty when there is none.
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QString actionText READ actionText NOTIFY currentChanged)

public:
    explicit MessageManager(Clock& clock) : m_clock(clock) {}
    static MessageManager* create(QQmlEngine* engine, QJSEngine* /*scripts*/);

    /// Logs the message and queues it. One without a text is ignored.
    void show(CommonMessage message);

    QString text() const;
    QString actionText() const;

    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void triggerAction();

signals:
    void currentChanged();

private:
    void showFirst();

    Clock& m_clock;
    std::deque<CommonMessage> m_queue;
    Subscription m_timer;
};

} // namespace veltora
