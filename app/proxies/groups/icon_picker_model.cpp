/*
 * Follows the typed address: each change renews the preview and, after a debounce, searches the
 * stored icon records, until the page closes with a record's address or the typed text.
 */
#include "proxies/groups/icon_picker_model.h"

#include "base/text.h"
#include "state/services.h"
#include "storage/db/app_database.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

void IconPickerModel::start() {
    refresh();
}

void IconPickerModel::setText(const QString& text) {
    // The exchange stores the new text and yields the old one, so an unchanged text starts no
    // search.
    if (std::exchange(m_text, text) == text) {
        return;
    }
    emit changed();
    container().read(debouncerProvider).debounce(QString("_IconEditDialogState_search"), [alive = QPointer(this)] {
        if (alive) {
            alive->refresh();
        }
    });
}

void IconPickerModel::refresh() {
    m_previewUrl = isHttpOrFtpUrl(m_text) ? m_text : QString();
    m_records.setRows({});
    emit changed();
    run(searchIcons(m_text));
}

Task<> IconPickerModel::searchIcons(QString text) {
    // If search 1 answers after search 2 has begun, its number no longer equals m_searches and its
    // rows are dropped.
    const int search = ++m_searches;
    const QList<IconRecord> found =
        co_await container().read(appDatabaseProvider).iconRecordsDao.searchIconRecords(text);
    if (search == m_searches) {
        m_records.setRows(mapped(found, [](const IconRecord& record) { return IconRecordRow{record.url}; }));
    }
}

void IconPickerModel::pick(const QString& url) {
    container().read(debouncerProvider).cancel(QString("_IconEditDialogState_search"));
    closeRoute(this, url);
}

void IconPickerModel::returnText() {
    closeRoute(this, m_text);
}

} // namespace veltora
