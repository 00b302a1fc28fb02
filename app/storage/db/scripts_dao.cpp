/*
 * Ties the script list to `scriptsTable`: reading gives a query bound to that table's name, while
 * saving and deleting are queued as transactions of the database.
 */
#include "storage/db/scripts_dao.h"

#include "storage/db/tables.h"

namespace veltora {

Query<QList<Script>> ScriptsDao::scripts() {
    return {m_database, {scriptsTable.name()}, [](SqlConnection& sql) { return scriptsTable.select(sql); }};
}

Task<> ScriptsDao::saveScript(const Script& script) {
    return m_database.write([script](SqlConnection& sql) { scriptsTable.upsert(sql, script); });
}

Task<int> ScriptsDao::deleteScript(Id scriptId) {
    return m_database.execute("DELETE FROM scripts WHERE id = ?", scriptId);
}

} // namespace veltora
