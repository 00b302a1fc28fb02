// The proxies page: which layout it shows, what its menu offers, and the search that filters both layouts.
#pragma once

#include "ui_kit/screen_model.h"

namespace veltora {

class ProxiesPageModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasProviders MEMBER m_hasProviders NOTIFY changed)
    Q_PROPERTY(bool isTabLayout MEMBER m_isTabLayout NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isTesting READ isTesting NOTIFY changed)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)

public:
    bool isLoading() const;
    bool isTesting() const { return m_runningTests > 0; }
    QString query() const;
    void setQuery(const QString& query);

    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openProviders();
    /// The latency test of the floating button. A press while one runs starts another, as the button allows.
    Q_INVOKABLE void testDelays();

signals:
    /// The user has turned to another page: an open search is to be closed, so that all groups show on return.
    void leftPage();

private:
    void start() override;
    Task<> showSettings();
    Task<> testAndCount();

    bool m_hasProviders = false;
    bool m_isTabLayout = false;
    int m_runningTests = 0;
};

} // namespace veltora
