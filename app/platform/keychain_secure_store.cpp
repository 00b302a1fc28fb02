#include "platform/keychain_secure_store.h"

#include "base/async.h"

#include <qt6keychain/keychain.h>

namespace veltora {
namespace {

using namespace QKeychain;

constexpr const char* service = "Veltora";

/// A job deletes itself when it has finished, and must live until then even if nobody waits for it any more.
template <class T>
Task<T> run(Clock& clock, Job* job, const QString& key, std::function<T()> answer) {
    const Completer<T> finished;
    QObject::connect(job, &Job::finished, job, [job, finished, answer = std::move(answer)] {
        const bool isJustMissing = job->error() == EntryNotFound && !qobject_cast<WritePasswordJob*>(job);
        if (job->error() == NoError || isJustMissing) {
            finished.completeWith(answer);
        } else {
            finished.fail(veltora::Error("The secure store is unavailable: " + job->errorString()));
        }
    });
    job->setKey(key);
    job->start();
    return withTimeout(clock, KeychainSecureStore::answerLimit, finished.task());
}

} // namespace

Task<std::optional<QString>> KeychainSecureStore::read(QString key) {
    auto* job = new ReadPasswordJob(service);
    return run<std::optional<QString>>(
        m_clock, job, key, [job] { return job->error() == NoError ? std::optional(job->textData()) : std::nullopt; });
}

Task<> KeychainSecureStore::write(QString key, QString secret) {
    auto* job = new WritePasswordJob(service);
    job->setTextData(secret);
    return run<void>(m_clock, job, key, [] {});
}

Task<> KeychainSecureStore::remove(QString key) {
    return run<void>(m_clock, new DeletePasswordJob(service), key, [] {});
}

} // namespace veltora
