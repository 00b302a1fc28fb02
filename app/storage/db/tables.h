// The six tables. Their foreign keys are declared but not enforced: whoever deletes a row deletes what refers to it.
#pragma once

#include "storage/db/sql_table.h"
#include "storage/records/icon_record.h"
#include "storage/records/profile.h"
#include "storage/records/proxy_group.h"
#include "storage/records/rule.h"
#include "storage/records/script.h"

namespace veltora {

extern const SqlTable<Profile> profilesTable;
extern const SqlTable<Script> scriptsTable;
/// A rule's `order` is not here but on its links.
extern const SqlTable<Rule> rulesTable;
extern const SqlTable<ProfileRuleLink> linksTable;
extern const SqlTable<ProxyGroup> proxyGroupsTable;
extern const SqlTable<IconRecord> iconRecordsTable;

} // namespace veltora
