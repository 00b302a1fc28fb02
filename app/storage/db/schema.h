// Creating the database, and upgrading an older one.
#pragma once

namespace veltora {

class SqlConnection;

inline constexpr int schemaVersion = 2;

/// Brings the file to `schemaVersion` in one transaction. The file of a newer program is left as it is.
void prepareSchema(SqlConnection& sql);

} // namespace veltora
