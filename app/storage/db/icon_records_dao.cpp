/*
 * Keeps a bounded list of icon addresses, ordered by their last use. Both writes stamp the address
 * with the time of the call, not of the later write, and add it through insertAndPrune.
 */
#include "storage/db/icon_records_dao.h"

#include "storage/db/tables.h"

namespace veltora {
namespace {

void insertAndPrune(SqlConnection& sql, const IconRecord& record) {
    // LIMIT -1 means no limit, so OFFSET skips the newest 1000 rows and the rest are deleted: of
    // 1001 rows, one goes. Among equal times the lower rowid goes first.
    static constexpr const char* prune = R"(
        DELETE FROM icon_records WHERE url IN
            (SELECT url FROM icon_records ORDER BY last_accessed DESC, rowid DESC LIMIT -1 OFFSET ?))";
    iconRecordsTable.upsert(sql, record);
    sql.execute(prune, IconRecordsDao::rowLimit);
}

} // namespace

Task<QList<IconRecord>> IconRecordsDao::searchIconRecords(const QString& text) {
    return m_database.read([pattern = QString('%' + text + '%')](SqlConnection& sql) {
        return iconRecordsTable.select(sql, "WHERE url LIKE ? ORDER BY last_accessed DESC", pattern);
    });
}

Task<> IconRecordsDao::insertIconRecordAndPrune(const QString& url) {
    return m_database.write([record = usedNow(url)](SqlConnection& sql) { insertAndPrune(sql, record); });
}

Task<bool> IconRecordsDao::recordIconUrl(const QString& url) {
    return m_database.write([record = usedNow(url)](SqlConnection& sql) {
        // Lookup and insert share one transaction, so no other write can add the address in
        // between.
        const bool isNew = iconRecordsTable.select(sql, "WHERE url = ?", record.url).isEmpty();
        if (isNew) {
            insertAndPrune(sql, record);
        }
        return isNew;
    });
}

} // namespace veltora
