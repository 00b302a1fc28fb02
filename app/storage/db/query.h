// A question to the database, which can be asked once or watched.
#pragma once

#include "base/stream.h"
#include "storage/db/sql_database.h"

namespace veltora {

template <class T>
class Query {
public:
    /// `tables` names those that `read` reads.
    Query(SqlDatabase& database, QSet<QString> tables, std::function<T(SqlConnection&)> read)
        : m_database(&database), m_tables(std::move(tables)), m_read(std::move(read)) {}

    Task<T> get() const { return m_database->read(m_read); }

    /// The present answer, and a fresh one after the writes that change its tables. An answer is never older than the
    /// last write that was asked for, so it cannot undo a change that a list already shows.
    Stream<T> watch() const {
        return [query = *this](Observer<T> observer) {
            return Subscription([watcher = std::make_shared<Watcher>(query, std::move(observer))] {});
        };
    }

private:
    class Watcher;

    QPointer<SqlDatabase> m_database;
    QSet<QString> m_tables;
    std::function<T(SqlConnection&)> m_read;
};

template <class T>
class Query<T>::Watcher : public QObject {
public:
    Watcher(Query query, Observer<T> observer) : m_query(std::move(query)), m_observer(std::move(observer)) {
        if (isOpen()) {
            m_changes = m_query.m_database->onChange(m_query.m_tables, [this] { spawn(refresh()); });
            spawn(refresh());
        }
    }

private:
    bool isOpen() const { return m_query.m_database && !m_query.m_database->isClosed(); }

    Task<> refresh() {
        if (std::exchange(m_isReading, true)) {
            co_return;
        }
        detail::Outcome<T> answer;
        for (qint64 writesSeen = -1; isOpen() && writesSeen != m_query.m_database->writeCount();) {
            writesSeen = m_query.m_database->writeCount();
            try {
                answer = {.value = co_await m_query.get()};
            } catch (const std::exception&) {
                answer = {.failure = std::current_exception()};
            }
        }
        m_isReading = false;
        if (isOpen()) {
            deliver(m_observer, std::move(answer));
        }
    }

    /// Takes a copy of the observer, which may end its subscription while it is called.
    static void deliver(Observer<T> observer, detail::Outcome<T> answer) {
        if (answer.value) {
            observer.onValue(std::move(*answer.value));
        } else {
            observer.onError(answer.failure);
        }
    }

    Query m_query;
    Observer<T> m_observer;
    Subscription m_changes;
    bool m_isReading = false;
};

} // namespace veltora
