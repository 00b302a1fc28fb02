// A table whose rows are records. Its columns are listed once; its statements and both conversions follow from them.
#pragma once

#include "storage/db/sql_connection.h"

namespace veltora {

/// What a table is without its record. The first column is the primary key.
class SqlTableLayout {
public:
    struct Column {
        QString name;
        /// All that follows the name when the table is created.
        QString definition;
    };

    SqlTableLayout(QString name, QList<Column> columns);

    const QString& name() const { return m_name; }
    /// For a SELECT: the columns in order, each with the table's name.
    QString columnList() const;
    void create(SqlConnection& sql) const;

protected:
    void upsertValues(SqlConnection& sql, const SqlRow& values) const { sql.run(m_upsert, values); }
    [[noreturn]] void failToRead(qsizetype column, const Error& cause) const;

private:
    QString m_name;
    QList<Column> m_columns;
    QString m_upsert;
};

template <class R>
struct SqlColumn : SqlTableLayout::Column {
    std::function<SqlValue(const R&)> write;
    std::function<void(R&, const SqlValue&)> read;
};

/// The column of a field. Its type, whether it may be NULL and a flag's check follow from the field's type.
template <class R, class T>
SqlColumn<R> column(const QString& name, T R::* field, const QString& constraint = {}) {
    using Plain = boost::mp11::mp_eval_if_c<!Optional<T>, T, boost::mp11::mp_front, T>;
    QStringList parts{StoredAsInteger<Plain> ? "INTEGER" : "TEXT", Optional<T> ? "NULL" : "NOT NULL", constraint};
    if constexpr (std::same_as<Plain, bool>) {
        parts << QString(R"(CHECK ("%1" IN (0, 1)))").arg(name);
    }
    parts.removeAll(QString());
    return {{name, parts.join(' ')},
            [field](const R& record) { return toSql(record.*field); },
            [field](R& record, const SqlValue& value) { record.*field = fromSql<T>(value); }};
}

template <class R>
class SqlTable : public SqlTableLayout {
public:
    SqlTable(QString name, QList<SqlColumn<R>> columns)
        : SqlTableLayout(std::move(name), QList<Column>(columns.begin(), columns.end())), m_fields(std::move(columns)) {
    }

    /// Inserts the row, or updates the one that has its key.
    void upsert(SqlConnection& sql, const R& record) const {
        upsertValues(sql, mapped(m_fields, [&](const SqlColumn<R>& field) { return field.write(record); }));
    }

    /// `clauses` is what follows "FROM table".
    QList<R> select(SqlConnection& sql, const QString& clauses = {}, const auto&... parameters) const {
        const QString statement = QString("SELECT %1 FROM %2 %3").arg(columnList(), name(), clauses);
        return mapped(sql.select(statement, parameters...), [this](const SqlRow& row) { return fromRow(row); });
    }

    /// The row starts with `columnList`.
    R fromRow(const SqlRow& row) const {
        R record{};
        for (qsizetype index = 0; index < m_fields.size(); ++index) {
            try {
                m_fields[index].read(record, row[index]);
            } catch (const Error& error) {
                failToRead(index, error);
            }
        }
        return record;
    }

private:
    QList<SqlColumn<R>> m_fields;
};

} // namespace veltora
