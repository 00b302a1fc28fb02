/*
 * Mirrors providers, layout style, loading and search state into the properties of the page, and
 * starts its sheets and latency tests as tasks. Two flags are kept as members and updated by
 * listeners, while loading and query are read from the container on demand and merely watched.
 */
#include "proxies/page/proxies_page_model.h"

#include "proxies/proxies_screens.h"
#include "state/navigation.h"
#include "state/page_state.h"
#include "state/proxies/delay_tests.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

bool ProxiesPageModel::isLoading() const {
    return container().read(loadingProvider(LoadingTag::proxies));
}

QString ProxiesPageModel::query() const {
    return container().read(queryProvider(QueryTag::proxies));
}

void ProxiesPageModel::setQuery(const QString& query) {
    container().set(queryProvider(QueryTag::proxies), query);
}

void ProxiesPageModel::openSettings() {
    run(showSettings());
}

void ProxiesPageModel::openProviders() {
    // The qualified name reaches the free function; unqualified, the member of the same name would
    // hide it.
    run(veltora::openProviders(this));
}

void ProxiesPageModel::testDelays() {
    run(testAndCount());
}

void ProxiesPageModel::start() {
    const auto follow = [this](bool& flag, bool value) {
        if (std::exchange(flag, value) != value) {
            emit changed();
        }
    };
    const auto hasProviders = [](const QList<ExternalProvider>& providers) { return !providers.isEmpty(); };
    const auto isTab = [](const ProxiesStyleProps& style) { return style.type == ProxiesType::tab; };
    listen(providersProvider,
           [=, this](const QList<ExternalProvider>& providers) { follow(m_hasProviders, hasProviders(providers)); });
    listen(proxiesStyleSettingProvider,
           [=, this](const ProxiesStyleProps& style) { follow(m_isTabLayout, isTab(style)); });
    // The listeners report later changes, so the first values are read here, and the emit at the
    // end announces them together.
    m_hasProviders = hasProviders(container().read(providersProvider));
    m_isTabLayout = isTab(container().read(proxiesStyleSettingProvider));

    listen(currentPageLabelProvider, [this](PageLabel previous, PageLabel next) {
        if (previous == PageLabel::proxies && next != PageLabel::proxies) {
            emit leftPage();
        }
    });
    watch(loadingProvider(LoadingTag::proxies));
    watch(queryProvider(QueryTag::proxies));
    emit changed();
}

Task<> ProxiesPageModel::showSettings() {
    co_await showSheet(this, {"Proxies/page/ProxiesViewSettingsSheet.qml"});
}

Task<> ProxiesPageModel::testAndCount() {
    // A count rather than a flag, since tests may overlap: with two running, the first to end
    // leaves 1 and isTesting stays true. The guard is set up before the count rises, so that each
    // rise is matched by a fall.
    const auto lower = finally(this, [this] {
        --m_runningTests;
        emit changed();
    });
    ++m_runningTests;
    emit changed();
    co_await testGroupDelay(&container());
}

} // namespace veltora
