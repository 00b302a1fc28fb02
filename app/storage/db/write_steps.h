// The steps that several transactions share.
#pragma once

#include "storage/db/tables.h"

namespace veltora {

/// Replaces every link; the new ones get order keys in the order of the list.
void writeAllLinks(SqlConnection& sql, const QList<ProfileRuleLink>& links);

void writeCustomRules(SqlConnection& sql, Id profileId, const QList<Rule>& rules);
void deleteUnlinkedRules(SqlConnection& sql);

/// Without a profile, replaces the groups of all profiles.
void writeProxyGroups(SqlConnection& sql, std::optional<Id> profileId, const QList<ProxyGroup>& groups);

} // namespace veltora
