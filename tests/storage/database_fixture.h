// A database in a temporary home, and a way to look at its file from outside.
#pragma once

#include "storage/db/app_database.h"
#include "support/testing.h"

namespace veltora::test {

struct DatabaseFixture : testing::Test {
    /// Runs a statement on a connection of its own. Each row comes as its values joined by "|".
    QStringList raw(const QString& statement) const {
        const auto text = [](const SqlValue& value) -> QString {
            const auto* number = std::get_if<qint64>(&value);
            return number ? QString::number(*number) : fromSql<std::optional<QString>>(value).value_or("NULL");
        };
        return mapped(SqlConnection(path).select(statement),
                      [&](const SqlRow& row) { return mapped(row, text).join('|'); });
    }

    QList<Profile> profiles() { return await(database.profilesDao.profiles().get()); }

    TemporaryHome home;
    QString path = home.paths.databasePath();
    ManualClock clock;
    AppDatabase database{home.paths, clock};
};

} // namespace veltora::test
