// An open SQLite file. Every call blocks, so it is only used on the worker of a `SqlDatabase`.
#pragma once

#include "storage/db/sql_value.h"

#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace veltora {

/// Values reach a statement through its `?` parameters, never through its text.
class SqlConnection {
    Q_DISABLE_COPY_MOVE(SqlConnection)

public:
    /// A missing file is made. The file becomes private to the user, since subscription addresses are credentials.
    explicit SqlConnection(const QString& path);

    QList<SqlRow> run(const QString& sql, const SqlRow& parameters);

    QList<SqlRow> select(const QString& sql, const auto&... parameters) { return run(sql, {toSql(parameters)...}); }

    /// The first column of the first row.
    qint64 selectNumber(const QString& sql, const auto&... parameters) {
        return fromSql<qint64>(select(sql, parameters...).value(0).value(0));
    }

    /// Gives the number of rows that were inserted, updated or deleted.
    int execute(const QString& sql, const auto&... parameters) {
        select(sql, parameters...);
        return changedRowCount();
    }

    /// Keeps all that `work` writes or, when it fails, nothing. Gives the names of the tables that changed.
    QSet<QString> transaction(const std::function<void()>& work);

private:
    struct Release {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(const QString& sql);
    int changedRowCount() const;
    void check(int result) const;

    std::unique_ptr<sqlite3, Release> m_handle;
    std::map<QString, std::unique_ptr<sqlite3_stmt, Release>> m_statements;
    QSet<QString> m_changedTables;
};

} // namespace veltora
