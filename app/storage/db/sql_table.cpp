/*
 * Builds the SQL text of a table from its name and column list, the upsert once in the constructor
 * and the rest on request. Names and definitions are inserted as they are, while row values are
 * bound to `?`.
 */
#include "storage/db/sql_table.h"

namespace veltora {
namespace {

using Column = SqlTableLayout::Column;

/// The pattern, filled in with each column's name.
QString listOf(const QList<Column>& columns, const QString& pattern) {
    return mapped(columns, [&](const Column& column) { return pattern.arg(column.name); }).join(", ");
}

} // namespace

// `m_upsert` is declared last, so the name and columns it reads are already set. For `scripts` it
// ends in: ON CONFLICT ("id") DO UPDATE SET "label" = excluded."label", "last_update_time" =
// excluded."last_update_time". The key is left out of the update.
SqlTableLayout::SqlTableLayout(QString name, QList<Column> columns)
    : m_name(std::move(name)), m_columns(std::move(columns)),
      m_upsert(QString(R"(INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT ("%4") DO UPDATE SET %5)")
                   .arg(m_name, listOf(m_columns, R"("%1")"), QStringList(m_columns.size(), "?").join(", "),
                        m_columns.first().name, listOf(m_columns.sliced(1), R"("%1" = excluded."%1")"))) {}

QString SqlTableLayout::columnList() const {
    return listOf(m_columns, m_name + R"(."%1")");
}

void SqlTableLayout::create(SqlConnection& sql) const {
    const auto declaration = [](const Column& column) { return '"' + column.name + "\" " + column.definition; };
    sql.execute(QString(R"(CREATE TABLE IF NOT EXISTS "%1" (%2, PRIMARY KEY ("%3"));)")
                    .arg(m_name, mapped(m_columns, declaration).join(", "), m_columns.first().name));
}

void SqlTableLayout::failToRead(qsizetype column, const Error& cause) const {
    throw Error(QString("Damaged value in %1.%2: %3").arg(m_name, m_columns[column].name, errorText(cause)));
}

} // namespace veltora
