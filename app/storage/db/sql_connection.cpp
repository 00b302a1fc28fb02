/*
 * Runs SQL on one SQLite handle, binding C++ values as parameters and turning result columns back
 * into values. `prepare` compiles a statement text once and keeps it, and `run` binds, steps and
 * resets it. `check` turns a failing result code into an `Error`. `transaction` wraps the caller's
 * statements and gathers, through the update hook, the names of the tables they touch.
 */
#include "storage/db/sql_connection.h"

#include "base/files.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <sqlite3.h>

namespace veltora {
namespace {

constexpr int busyTimeoutMilliseconds = 5000;

int bind(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (const auto* number = std::get_if<qint64>(&value)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        const QByteArray utf8 = text->toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, because `utf8` is destroyed when this
        // function returns.
        return sqlite3_bind_text64(statement, position, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, position);
}

SqlValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    default:
        // The text is asked for before its length: SQLite may convert the value here, and the byte
        // count must be that of the converted form.
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(utf8, sqlite3_column_bytes(statement, column));
    }
}

void noteChange(void* tables, int /*operation*/, const char* /*schema*/, const char* table, sqlite3_int64 /*row*/) {
    static_cast<QSet<QString>*>(tables)->insert(table);
}

} // namespace

// SQLite refuses to close a handle that still has open statements. `m_statements` is declared
// after `m_handle`, so it is destroyed first and its statements are finalized in time.
void SqlConnection::Release::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

void SqlConnection::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlConnection::SqlConnection(const QString& path) {
    makePrivateDirectory(QFileInfo(path).absolutePath());
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(QFile::encodeName(path).constData(), &handle);
    // A failed open can still give a handle. Owning it before the check gets it closed, and lets
    // `check` take the message from it.
    m_handle.reset(handle);
    check(result);
    // SQLite gives its journal the same permissions.
    QFile::setPermissions(path, QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner));
    sqlite3_busy_timeout(handle, busyTimeoutMilliseconds);
    // The hook misses a DELETE that has no WHERE.
    sqlite3_update_hook(handle, noteChange, &m_changedTables);
}

QList<SqlRow> SqlConnection::run(const QString& sql, const SqlRow& parameters) {
    sqlite3_stmt* statement = prepare(sql);
    // Also runs when a step throws. SQLite does not accept new bindings on a statement that was
    // stepped and not reset, and this one is kept for the next call.
    const auto rewind = qScopeGuard([statement] { sqlite3_reset(statement); });
    for (int position = 0; const SqlValue& parameter : parameters) {
        check(bind(statement, ++position, parameter));
    }

    QList<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        SqlRow& row = rows.emplaceBack();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.append(columnValue(statement, column));
        }
    }
    check(result);
    return rows;
}

QSet<QString> SqlConnection::transaction(const std::function<void()>& work) {
    // Drops names left over from a failed transaction or from statements that ran outside one.
    m_changedTables.clear();
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // halfway through `work`.
    execute("BEGIN IMMEDIATE");
    // Unchecked, because after some failures, a full disk among them, SQLite has rolled back by itself.
    auto rollBack = qScopeGuard([this] { sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr); });
    work();
    // If this throws, the guard is still armed and rolls back.
    execute("COMMIT");
    rollBack.dismiss();
    return m_changedTables;
}

sqlite3_stmt* SqlConnection::prepare(const QString& sql) {
    // A text that fails to compile leaves an empty entry, so the next call with it compiles again.
    auto& statement = m_statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(m_handle.get(), sql.toUtf8().constData(), -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

int SqlConnection::changedRowCount() const {
    // Statements such as BEGIN or CREATE TABLE do not reset this count; it stays that of the
    // latest INSERT, UPDATE or DELETE.
    return sqlite3_changes(m_handle.get());
}

void SqlConnection::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw Error(QString("Database error: %1").arg(sqlite3_errmsg(m_handle.get())));
    }
}

} // namespace veltora
