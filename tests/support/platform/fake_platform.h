// A `Platform` that touches nothing, tells what it was asked, and does what the test says.
#pragma once

#include "base/error.h"
#include "base/files.h"
#include "platform/platform.h"

namespace veltora::test {

class FakeDesktop final : public Desktop {
public:
    int readMacosMajorVersion() const override { return macosMajorVersion; }
    void hideTitleBar(QWindow& /*window*/) override { isTitleBarHidden = true; }
    void setShownInDock(bool shown) override { isShownInDock = shown; }
    void registerLinkSchemes() override { hasRegisteredLinkSchemes = true; }

    int macosMajorVersion = 0;
    bool isTitleBarHidden = false;
    bool isShownInDock = true;
    bool hasRegisteredLinkSchemes = false;
};

class FakeHotKeys final : public HotKeys {
public:
    Subscription add(const HotKey& hotKey, std::function<void()> onKeyDown) override {
        // Refuses before anything is registered, so a failed call leaves neither a listener nor an
        // entry behind. The test fills `taken`; adding a key does not, so one key can be
        // registered twice.
        if (taken.contains(hotKey)) {
            throw Error("The hot key is taken by another program");
        }
        auto presses = std::make_shared<Subscription>(
            m_presses.add([hotKey, onKeyDown = std::move(onKeyDown)](const HotKey& pressed) {
                // Every press reaches every listener, so each picks out its own key. Pressing a
                // key that nobody registered does nothing.
                if (pressed == hotKey) {
                    onKeyDown();
                }
            }));
        // An iterator of a `std::list` stays valid while other entries come and go. Each
        // subscription can therefore erase exactly its own entry, even when the same key is in the
        // list twice.
        const auto position = m_registered->insert(m_registered->end(), hotKey);
        return Subscription([registered = std::weak_ptr(m_registered), position, presses] {
            presses->cancel();
            // When the list is gone, `position` points nowhere, so it is used only while the list
            // can be locked.
            if (const auto list = registered.lock()) {
                list->erase(position);
            }
        });
    }

    void press(const HotKey& hotKey) const { m_presses.notify(hotKey); }
    /// What is registered now, in the order of registration.
    QList<HotKey> registered() const { return {m_registered->begin(), m_registered->end()}; }

    QList<HotKey> taken;

private:
    Listeners<HotKey> m_presses;
    std::shared_ptr<std::list<HotKey>> m_registered = std::make_shared<std::list<HotKey>>();
};

class FakeNetworkMonitor final : public QObject, public NetworkMonitor {
public:
    Subscription watchConnectivity(Listener listener) override {
        // Queued, so the first report comes in a later turn of the event loop, after the caller
        // has received its subscription. It reads `m_kinds` at that time and notifies all
        // listeners, not just the new one. With `this` as its context, the call is dropped if the
        // monitor dies first.
        QMetaObject::invokeMethod(this, [this] { report(m_kinds); }, Qt::QueuedConnection);
        return m_listeners.add(std::move(listener));
    }

    Task<QString> lookupLocalIp() override { co_return localIp; }

    void report(const QList<ConnectionKind>& kinds) {
        // Kept for those who watch later: after `report({})` with nobody listening, the next
        // watcher is told of an empty list rather than of ethernet.
        m_kinds = kinds;
        m_listeners.notify(kinds);
    }

    QString localIp = "192.168.1.20";

private:
    QList<ConnectionKind> m_kinds{ConnectionKind::ethernet};
    Listeners<QList<ConnectionKind>> m_listeners;
};

// Makes `publish` public, so that a test can call it directly.
class FakeAppearance final : public SystemAppearance {
public:
    using SystemAppearance::publish;
};

/// Opens `chosenPath` and saves into it, or cancels while that is empty.
class FakeFileDialogs final : public FileDialogService {
public:
    Task<std::optional<QString>> openFile(QString directory, FileKind kind) override {
        // Noted before the outcome is decided, so a cancelled dialog is recorded as well.
        openings.append({directory, kind});
        co_return chosenPath.isEmpty() ? std::nullopt : std::optional(chosenPath);
    }

    Task<bool> saveFile(QString proposedName, QString directory, QByteArray content) override {
        requests.append({proposedName, directory});
        if (chosenPath.isEmpty()) {
            co_return false;
        }
        // The content really is written, to `chosenPath` as it stands; the proposed name and
        // directory are only noted.
        writeFileCreating(chosenPath, content);
        co_return true;
    }

    QString chosenPath;
    /// The proposed name and directory of each saving.
    QList<std::pair<QString, QString>> requests;
    QList<std::pair<QString, FileKind>> openings;
};

struct FakePlatform {
    std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
    std::shared_ptr<FakeHotKeys> hotKeys = std::make_shared<FakeHotKeys>();
    std::shared_ptr<FakeNetworkMonitor> network = std::make_shared<FakeNetworkMonitor>();
    std::shared_ptr<FakeAppearance> appearance = std::make_shared<FakeAppearance>();
    std::shared_ptr<FakeFileDialogs> fileDialogs = std::make_shared<FakeFileDialogs>();

    // Every call hands out the same objects, so what the test sets or reads through the members is
    // what the program under test works with.
    Platform platform() const {
        return {.desktop = desktop,
                .hotKeys = hotKeys,
                .network = network,
                .appearance = appearance,
                .fileDialogs = fileDialogs};
    }
};

} // namespace veltora::test
