// The core's five listening ports: the mixed port, then the plain, SOCKS, redirect and transparent-proxy ports.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

/// Why the port at `index` of `texts` is refused; empty when it is accepted. The four after the mixed port may be 0,
/// which means that the core does not listen there, and two zeros do not clash.
QString portError(qsizetype index, const QStringList& texts);

class PortsSettingsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// As they were when the dialog opened.
    Q_PROPERTY(QStringList initialTexts READ initialTexts CONSTANT)

public:
    QStringList initialTexts() const;

    Q_INVOKABLE static QString errorFor(int index, const QStringList& texts) { return portError(index, texts); }
    /// Stores all five and closes the dialog, or does nothing when any of them is refused.
    Q_INVOKABLE void submit(const QStringList& texts);
    Q_INVOKABLE void confirmReset() { run(reset()); }

private:
    Task<> reset();

    /// Read once, so that later changes do not reach the open dialog.
    mutable QStringList m_initialTexts;
};

} // namespace veltora
