/*
 * Turns a JSON request into a JSON reply and sends unasked events through the same callback. A
 * request enters at `answer` and goes on to `call`, which awaits the methods that use the network
 * and finds the others in a table that the constructor fills. A configuration becomes a `Router`,
 * which `run` puts in place of the running one, while the port listens only between startListener
 * and stopListener. initClash has to come before deleteFile and the setup methods, which depend on
 * the home directory it sets. A coroutine may be suspended while another request replaces the
 * router, so what it read before a wait may no longer hold after it.
 */
#include "core.h"

#include "base/completer.h"
#include "base/files.h"
#include "dialer.h"
#include "fields.h"
#include "setup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkReply>
#include <sys/resource.h>

#include <filesystem>

namespace veltora::sandbox {
namespace {

// The data of these requests is itself a text that holds JSON, so it is decoded twice: first to
// the text, then to the value inside it.
json::value paramsOf(const json::value& data) {
    return parseJson(fromJson<QString>(data));
}

// The reverse of `paramsOf`: the object {"a":1} leaves as the string "{\"a\":1}", which the
// receiver has to parse once more.
json::value asJsonText(const json::value& value) {
    return toJson(jsonText(value));
}

/// A method that answers the empty text, or what went wrong.
auto withErrorText(std::invocable<const json::value&> auto work) {
    // Only an `Error` becomes reply data here, and the reply then still has code 0. Other
    // exceptions pass through to `answer`, which reports them with code -1.
    return [work](const json::value& data) {
        try {
            work(data);
            return json::value("");
        } catch (const Error& error) {
            return toJson(errorText(error));
        }
    };
}

/// A method without data that answers true.
auto confirming(std::invocable auto work) {
    // Nothing is caught here, so a failure in `work` reaches `answer` and becomes code -1 instead
    // of true.
    return [work](const json::value&) {
        work();
        return true;
    };
}

// The highest resident size so far, in bytes, so it never falls. macOS counts ru_maxrss in bytes
// and Linux in kilobytes: 2048 on Linux gives 2097152.
qint64 peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * (QSysInfo::kernelType() == "darwin" ? 1 : 1024);
}

Task<QByteArray> download(QNetworkAccessManager* network, const QUrl& url) {
    const Completer<QByteArray> body;
    QNetworkReply* reply = network->get(QNetworkRequest(url));
    // The handler captures its own copy of `body`, because this function has returned by the time
    // the reply finishes.
    QObject::connect(reply, &QNetworkReply::finished, [reply, body] {
        reply->error() == QNetworkReply::NoError ? body.complete(reply->readAll())
                                                 : body.fail(Error(reply->errorString()));
        // The reply is still emitting its signal here, so it may only be deleted once control is
        // back in the event loop.
        reply->deleteLater();
    });
    return body.task();
}

} // namespace

// The port gets `m_router` by reference, so a new configuration is assigned into that same object.
// Binding "request" as the event's type leaves a callable that takes just the event's data. Both
// callables hold `this`, so the core must not be moved or outlived by the port.
Core::Core(std::function<void(const json::object&)> send)
    : m_send(std::move(send)),
      m_port(m_router, std::bind_front(&Core::log, this), std::bind_front(&Core::emitEvent, this, "request")) {
    // Without an argument this sets Qt's default limit, so a provider's server that stops sending
    // cannot keep a download waiting forever.
    m_network.setTransferTimeout();
    addProcessMethods();
    addConfigMethods();
    addProviderMethods();
    addTrafficMethods();
}

// Echoes the method and id so that the sender can match the reply to its request. An exception
// from the method ends here as code -1 with its text as data, and a reply is sent in both cases.
// The request is taken by value because the coroutine can outlive the caller's argument.
Task<> Core::answer(json::value request) {
    json::object reply{{"method", member(request, "method")}, {"id", member(request, "id")}, {"code", 0}};
    try {
        json::value data = co_await call(textAt(request, "method"), member(request, "data"));
        reply["data"] = std::move(data);
    } catch (const std::exception& error) {
        reply["code"] = -1;
        reply["data"] = toJson(errorText(error));
    }
    m_send(reply);
}

// The methods handled here wait for the network, which the plain functions in `m_methods` cannot
// do. Their arguments are values, since a reference could dangle after the first suspension.
Task<json::value> Core::call(QString method, json::value data) {
    if (method == "asyncTestDelay") {
        co_return co_await testDelay(paramsOf(data));
    }
    if (method == "updateExternalProvider") {
        co_await updateProvider(fromJson<QString>(data));
        co_return "";
    }
    // Looking up an unknown name with [] would insert an empty function and then fail when calling
    // it, so the name is checked first.
    if (!m_methods.contains(method)) {
        throw Error("unsupported method " + method);
    }
    co_return m_methods[method](data);
}

void Core::addProcessMethods() {
    m_methods["initClash"] = [this](const json::value& data) {
        m_home = fromJson<QString>(member(paramsOf(data), "home-dir"));
        // The home directory stays empty until this request. getIsInit reports just that, and
        // `requireInsideHome` refuses all paths until then.
        return true;
    };
    m_methods["getIsInit"] = [this](const json::value&) { return !m_home.isEmpty(); };
    m_methods["getMemory"] = [](const json::value&) { return toJson(QString::number(peakMemory())); };
    m_methods["forceGc"] = confirming([] {}); // There is no garbage to collect.
    m_methods["updateGeoData"] = [this](const json::value& data) {
        // The stand-in uses no geo data, so there is never anything to fetch.
        const QString type = textAt(paramsOf(data), "geo-type");
        emitEvent("geoUpdate", json::object{{"type", toJson(type)}, {"updating", true}});
        emitEvent("geoUpdate", json::object{{"type", toJson(type)}, {"updating", false}, {"skipped", true}});
        return toJson(QString());
    };
    // `exit` only tells the event loop to stop once control returns to it, so the code after this
    // call still runs.
    m_methods["shutdown"] = confirming([] { QCoreApplication::exit(0); });
    m_methods["crash"] = confirming([this] {
        emitEvent("crash", "The core was made to crash");
        QCoreApplication::exit(2);
    });
    m_methods["deleteFile"] = withErrorText([this](const json::value& data) {
        // The check has to come first, because the deletion is recursive.
        requireInsideHome(fromJson<QString>(data));
        deleteFileIfExists(fromJson<QString>(data), Recursive::yes);
    });
}

void Core::addConfigMethods() {
    m_methods["getConfig"] = [](const json::value& data) { return readPlainProfile(fromJson<QString>(data)); };
    m_methods["validateConfig"] = withErrorText([this](const json::value& data) {
        // The copy is made before the file is read, so a configuration that fails to parse or to
        // validate is kept too.
        keepConfig("validateConfig", fromJson<QString>(data));
        validate(readPlainProfile(fromJson<QString>(data)));
    });
    m_methods["validateProtectedConfig"] =
        withErrorText([this](const json::value& data) { validate(readProtectedProfile(fromJson<QString>(data))); });
    m_methods["setupConfig"] = withErrorText([this](const json::value& data) {
        // The request names no path: the program must have written config.yaml into the home
        // directory beforehand. The data carries only the parameters.
        keepConfig("setupConfig", m_home + "/config.yaml");
        run(setUpPlain(readPlainProfile(m_home + "/config.yaml"), paramsOf(data), m_home));
    });
    m_methods["setupProtectedConfig"] = withErrorText([this](const json::value& data) {
        const json::value request = paramsOf(data);
        run(setUpProtected(readProtectedProfile(textAt(request, "path")), member(request, "params"),
                           mappingAt(request, "settings"), m_home));
    });
    m_methods["updateConfig"] = withErrorText([this](const json::value& data) {
        const auto changes = fromJson<json::object>(paramsOf(data));
        // Recorded before it is applied, so an update that then fails is in the file as well.
        recordUpdate(changes);
        updateSettings(changes);
    });
    m_methods["getProxies"] = [this](const json::value&) { return m_router.report(); };
    m_methods["changeProxy"] = withErrorText([this](const json::value& data) {
        const json::value params = paramsOf(data);
        m_router.select(textAt(params, "group-name"), textAt(params, "proxy-name"));
    });
}

void Core::addProviderMethods() {
    m_methods["getExternalProviders"] = [this](const json::value&) {
        return asJsonText(toJson(mapped(m_router.providers(), &Provider::report)));
    };
    m_methods["getExternalProvider"] = [this](const json::value& data) {
        const auto provider = findBy(m_router.providers(), &Provider::name, fromJson<QString>(data));
        // An unknown provider is answered with the empty text, not with an error.
        return provider ? asJsonText(provider->report()) : json::value("");
    };
    m_methods["sideLoadExternalProvider"] = withErrorText([this](const json::value& data) {
        // `providerNamed` is called for its `Error` when no provider has that name, before the
        // content is handed on.
        const json::value params = paramsOf(data);
        loadProvider(providerNamed(textAt(params, "providerName")).name, textAt(params, "data").toUtf8());
    });
}

void Core::addTrafficMethods() {
    m_methods["startListener"] = confirming([this] {
        // The flag is set after the port has opened, so a failure to listen leaves it false and is
        // answered with code -1.
        m_port.open(m_router.settings());
        m_isListening = true;
    });
    m_methods["stopListener"] = confirming([this] {
        m_port.close();
        m_isListening = false;
    });
    m_methods["getTrafficSnapshot"] = [this](const json::value&) { return asJsonText(m_port.reportTraffic()); };
    m_methods["resetTraffic"] = confirming([this] { m_port.resetTraffic(); });
    m_methods["getConnections"] = [this](const json::value&) { return asJsonText(m_port.reportConnections()); };
    m_methods["closeConnection"] = [this](const json::value& id) {
        // Answers false when no connection has the id.
        return m_port.closeConnections(fromJson<QString>(id));
    };
    m_methods["closeConnections"] = confirming([this] { m_port.closeConnections(); });
    m_methods["resetConnections"] = confirming([] {}); // No idle connection is ever kept.
}

// Building a `Router` is the check: its constructor throws for a faulty configuration, and the
// result is dropped without touching the running one.
void Core::validate(json::object config) const {
    if (config.empty()) {
        throw Error("the configuration is empty");
    }
    const Router checked(std::move(config), m_home);
}

// The port is opened first, because that step can throw, and then the old router stays in place.
// While not listening, the port is left alone and startListener opens it later with the new
// settings.
void Core::run(Router router) {
    if (m_isListening) {
        m_port.open(router.settings());
    }
    m_router = std::move(router);
    for (const Provider& provider : m_router.providers()) {
        // Only remote providers without a file are fetched here. `spawn` does not wait, so setup
        // is answered before the downloads end, and "loaded" events follow as they arrive.
        if (provider.isRemote() && !QFile::exists(provider.path)) {
            spawn(updateProvider(provider.name));
        }
    }
}

void Core::recordUpdate(const json::object& changes) const {
    // Tests read what reached the core from there.
    if (const QString path = qEnvironmentVariable("VELTORA_STAND_IN_UPDATES"); !path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::Append)) {
            file.write(jsonBytes(changes) + '\n');
        }
    }
}

void Core::keepConfig(const char* method, const QString& path) {
    // Tests compare what the core checked with what it ran.
    if (const QString folder = qEnvironmentVariable("VELTORA_STAND_IN_CONFIGS"); !folder.isEmpty()) {
        // The number is padded to four digits so that names sort in order: the first request gives
        // 0001-validateConfig.yaml, for example. It also rises when the copy fails.
        QFile::copy(path, QString("%1/%2-%3.yaml").arg(folder).arg(++m_keptConfigs, 4, 10, QChar('0')).arg(method));
    }
}

// The port comes first, so if it cannot listen the router keeps its old settings.
void Core::updateSettings(const json::object& changes) {
    if (m_isListening) {
        m_port.open(changes);
    }
    // Compares with the settings still in force, so it must run before the router is updated. The
    // events are sent only when the flag goes from off to on.
    if (flagAt(changes, "geo-auto-update") && !flagAt(m_router.settings(), "geo-auto-update")) {
        // The stand-in uses no geo data, so there is never anything to fetch.
        emitEvent("geoUpdate", json::object{{"type", "mmdb"}, {"updating", true}});
        emitEvent("geoUpdate", json::object{{"type", "mmdb"}, {"updating", false}, {"skipped", true}});
    }
    m_router.updateSettings(changes);
}

Task<json::value> Core::testDelay(json::value params) {
    const QString name = textAt(params, "proxy-name");
    const QUrl url(textAt(params, "test-url"));
    // Stays -1 if the route cannot be found or measured, so a failed test is a normal reply with
    // value -1, and that value is recorded for the node too.
    int delay = -1;
    try {
        const int limit = fromJson<int>(member(params, "timeout"));
        delay = co_await measureDelay(m_router.routeThrough(name, endpointOf(url)), url, limit);
    } catch (const Error& error) {
        log("warning", QString("Latency test of '%1': %2").arg(name, errorText(error)));
    }
    m_router.recordDelay(name, delay);
    const json::object result{{"name", toJson(name)}, {"url", member(params, "test-url")}, {"value", delay}};
    if (m_isListening) {
        emitEvent("delay", result);
    }
    co_return asJsonText(result);
}

// Returns a copy, which a coroutine can keep across a wait while the router is replaced.
Provider Core::providerNamed(const QString& name) const {
    const auto provider = findBy(m_router.providers(), &Provider::name, name);
    if (!provider) {
        throw Error(QString("provider '%1' not found").arg(name));
    }
    return *provider;
}

// A remote provider is downloaded, and one with only a file is read again from it. One with
// neither is left as it is. Errors reach the awaiting caller.
Task<> Core::updateProvider(QString name) {
    const Provider provider = providerNamed(name);
    if (provider.isRemote()) {
        // Checked before the download, so nothing is fetched for a path that may not be written.
        requireInsideHome(provider.path);
        const QByteArray content = co_await download(&m_network, textAt(provider.definition, "url"));
        if (providerNamed(name).path == provider.path) { // Another configuration may be running by now.
            // Loading comes before writing, so content that fails to load does not replace the
            // file on disk.
            loadProvider(name, content);
            writeFileCreating(provider.path, content);
        }
    } else if (!provider.path.isEmpty()) {
        loadProvider(name, readFile(provider.path));
    }
}

void Core::loadProvider(const QString& name, const QByteArray& content) {
    m_router.loadProvider(name, content);
    emitEvent("loaded", toJson(name));
}

void Core::requireInsideHome(const QString& path) const {
    const auto resolved = [](const QString& directory) {
        std::error_code ignored;
        // Joining with an empty part ends the path in a slash, so that /data/corex/ does not count
        // as lying inside /data/core/. Links and ".." in the folders are resolved before the
        // comparison.
        return QString::fromStdString(std::filesystem::weakly_canonical(directory.toStdString(), ignored) / "");
    };
    // The last part is not resolved, because a link is itself removed or replaced.
    const QFileInfo file(path);
    // With /data/core as home, "/data/core/." has a parent that passes the comparison although it
    // names the home directory itself, so such endings are refused. Plain "/data/core" already
    // fails, as its parent is /data/.
    const bool namesAnEntry = !QStringList{"", ".", ".."}.contains(file.fileName());
    if (m_home.isEmpty() || !namesAnEntry || !resolved(file.path()).startsWith(resolved(m_home))) {
        throw Error(path + " is outside the home directory");
    }
}

// Events carry the method "message" and no id, which tells them apart from replies.
void Core::emitEvent(const char* type, json::value data) const {
    m_send({{"method", "message"}, {"data", json::object{{"type", type}, {"data", std::move(data)}}}});
}

void Core::log(const char* level, const QString& text) const {
    static const QStringList levels{"debug", "info", "warning", "error", "silent"};
    // Levels are compared by position: with log-level "warning" (2), "error" (3) is sent and
    // "info" (1) is not. With "silent" (4) none of the lower ones pass, and an unknown or missing
    // setting gives -1, which lets all of them pass. Nothing is sent while the port is not
    // listening.
    if (m_isListening && levels.indexOf(level) >= levels.indexOf(textAt(m_router.settings(), "log-level"))) {
        emitEvent("log", json::object{{"LogLevel", level}, {"Payload", toJson(text)}});
    }
}

} // namespace veltora::sandbox
