// The stored list of override scripts.
#pragma once

#include "storage/db/query.h"
#include "storage/records/script.h"

namespace veltora {

class ScriptsDao {
public:
    explicit ScriptsDao(SqlDatabase& database) : m_database(database) {}

    Query<QList<Script>> scripts();
    Task<> saveScript(const Script& script);
    /// Yields the number of deleted rows.
    Task<int> deleteScript(Id scriptId);

private:
    SqlDatabase& m_database;
};

} // namespace veltora
