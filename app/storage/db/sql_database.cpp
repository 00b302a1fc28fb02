/*
 * Runs database work on a pool of one thread, so that pieces of work follow each other and share
 * one connection without locks. The first work opens that connection and prepares it. After a
 * commit, the names of the changed tables are posted to the thread of this object, where
 * `onChange` callbacks run.
 */
#include "storage/db/sql_database.h"

namespace veltora {

SqlDatabase::SqlDatabase(QString path, Work prepare) : m_path(std::move(path)), m_prepare(std::move(prepare)) {
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);
}

SqlDatabase::~SqlDatabase() {
    m_worker.waitForDone();
}

Task<> SqlDatabase::close() {
    m_isClosed = true;
    return enqueue([this] {
        // With the path gone, `connection` throws for later work instead of opening the file
        // again.
        m_path.reset();
        m_connection.reset();
    });
}

Subscription SqlDatabase::onChange(const QSet<QString>& tables, std::function<void()> callback) {
    return m_changes.add([tables, callback = std::move(callback)](const QSet<QString>& changed) {
        if (changed.intersects(tables)) {
            callback();
        }
    });
}

SqlConnection& SqlDatabase::connection() {
    if (!m_path) {
        throw Error("The database is closed");
    }
    if (!m_connection) {
        auto opened = std::make_unique<SqlConnection>(*m_path);
        m_prepare(*opened);
        m_connection = std::move(opened);
    }
    return *m_connection;
}

void SqlDatabase::commit(const Work& work) {
    SqlConnection& sql = connection();
    const QSet<QString> changed = sql.transaction([&] { work(sql); });
    QMetaObject::invokeMethod(this, [this, changed] { m_changes.notify(changed); }, Qt::QueuedConnection);
}

} // namespace veltora
