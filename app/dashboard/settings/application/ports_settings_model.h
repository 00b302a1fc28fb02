// The core's five listening ports: the mixed port, then the plain, SOCKS, redirect and transparent-proxy ports.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

/// Why the port at `index` of `texts` is refused; empty when it is accepted. A shown port must lie in the range and
/// differ from the other four; one that the collapsed dialog hides has only to be a number, since it is stored too.
QString portError(qsizetype index, const QStringList& texts, bool isShown);

class PortsSettingsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// As they were when the dialog opened.
    Q_PROPERTY(QStringList initialTexts READ initialTexts CONSTANT)

public:
    QStringList initialTexts() const;

    Q_INVOKABLE static QString errorFor(int index, const QStringList& texts, bool isExpanded) {
        return portError(index, texts, index == 0 || isExpanded);
    }
    /// Stores all five and closes the dialog, or does nothing when any of them is refused.
    Q_INVOKABLE void submit(const QStringList& texts, bool isExpanded);
    Q_INVOKABLE void confirmReset() { run(reset()); }

private:
    Task<> reset();

    /// Read once, so that later changes do not reach the open dialog.
    mutable QStringList m_initialTexts;
};

} // namespace veltora
