// Which of its five faces the account gate shows.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class GateModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Face face READ face NOTIFY changed)
    /// As the panel gave it; the gate shows it so.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    /// Without markup, for the account pages.
    Q_PROPERTY(QString plainError READ plainError NOTIFY changed)
    Q_PROPERTY(bool isRetrying MEMBER m_isRetrying NOTIFY changed)

public:
    enum Face { Loading, Failed, NotConfigured, SignedOut, SignedIn };
    Q_ENUM(Face)

    Face face() const;
    QString error() const;
    QString plainError() const;

    Q_INVOKABLE void retry() {
        runExclusively(m_isRetrying, [this] { return reload(); });
    }

private:
    void start() override;
    Task<> reload();

    bool m_isRetrying = false;
};

} // namespace veltora
