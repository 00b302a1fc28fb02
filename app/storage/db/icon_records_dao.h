// The icon addresses that were used last.
#pragma once

#include "base/clock.h"
#include "storage/db/sql_database.h"
#include "storage/records/icon_record.h"

namespace veltora {

class IconRecordsDao {
public:
    static constexpr int rowLimit = 1000;

    IconRecordsDao(SqlDatabase& database, const Clock& clock) : m_database(database), m_clock(clock) {}

    /// Those that contain the text, newest first. "%" and "_" in it are wildcards.
    Task<QList<IconRecord>> searchIconRecords(const QString& text);

    /// Makes the address the newest, and drops the oldest beyond the limit.
    Task<> insertIconRecordAndPrune(const QString& url);

    /// The same, but an address that is known stays as it is. Yields whether it was new.
    Task<bool> recordIconUrl(const QString& url);

private:
    IconRecord usedNow(const QString& url) const { return {url, m_clock.now().toMSecsSinceEpoch()}; }

    SqlDatabase& m_database;
    const Clock& m_clock;
};

} // namespace veltora
