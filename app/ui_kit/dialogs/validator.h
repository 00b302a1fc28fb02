// A model's rule for a text, in a form that it can hand to a field or a dialog.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace veltora {

class Validator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Validators come from a model")

public:
    /// Gives the message for a text that is refused, and the empty text for one that is accepted.
    using Rule = std::function<QString(const QString&)>;

    explicit Validator(Rule rule, QObject* parent = nullptr) : QObject(parent), m_rule(std::move(rule)) {}

    Q_INVOKABLE QString errorFor(const QString& text) const { return m_rule ? m_rule(text) : QString(); }

private:
    Rule m_rule;
};

} // namespace veltora
