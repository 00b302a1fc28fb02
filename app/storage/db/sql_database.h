// A SQLite file behind one worker thread, which runs what it is given in order.
#pragma once

#include "base/completer.h"
#include "base/subscription.h"
#include "storage/db/sql_connection.h"

#include <QThreadPool>

namespace veltora {

/// Work runs on the worker, so it must own what it touches. The destructor waits for what is still queued.
class SqlDatabase : public QObject {
public:
    using Work = std::function<void(SqlConnection&)>;

    /// The file is opened, and `prepare` is run, before the first work. When that fails, the next work tries again.
    SqlDatabase(QString path, Work prepare);
    ~SqlDatabase() override;

    template <std::invocable<SqlConnection&> Read>
    auto read(Read work) {
        return enqueue([this, work = std::move(work)] { return work(connection()); });
    }

    /// Runs `work` in one transaction, and then wakes the watchers of the tables that it changed.
    template <std::invocable<SqlConnection&> Write>
    auto write(Write work) {
        ++m_writeCount;
        return enqueue([this, work = std::move(work)] {
            using Result = std::invoke_result_t<Write, SqlConnection&>;
            if constexpr (std::is_void_v<Result>) {
                commit(work);
            } else {
                Result result{};
                commit([&](SqlConnection& sql) { result = work(sql); });
                return result;
            }
        });
    }

    /// A write of one statement. Yields the number of rows that it changed.
    Task<int> execute(const QString& statement, const auto&... parameters) {
        return write([=](SqlConnection& sql) { return sql.execute(statement, parameters...); });
    }

    /// Finishes what is queued and closes the file for good: watchers fall silent, and later work fails.
    Task<> close();

    /// Calls back after each commit that changed one of the tables.
    Subscription onChange(const QSet<QString>& tables, std::function<void()> callback);

    /// How many writes have been asked for, finished or not.
    qint64 writeCount() const { return m_writeCount; }
    bool isClosed() const { return m_isClosed; }

private:
    template <std::invocable Step>
    Task<std::invoke_result_t<Step>> enqueue(Step step) {
        const Completer<std::invoke_result_t<Step>> result;
        auto task = result.task();
        m_worker.start([result, step = std::move(step)] { result.completeWith(step); });
        return task;
    }

    SqlConnection& connection();
    void commit(const Work& work);

    Listeners<const QSet<QString>&> m_changes;
    qint64 m_writeCount = 0;
    bool m_isClosed = false;
    QThreadPool m_worker;

    // Only the worker touches these. The path is none once the file is closed.
    std::optional<QString> m_path;
    Work m_prepare;
    std::unique_ptr<SqlConnection> m_connection;
};

} // namespace veltora
