// `HostDevices` for running the real `Host` without a system. Whoever includes this links `host`.
#pragma once

#include "base/collections.h"
#include "host/host.h"
#include "support/platform/fake_platform.h"

namespace veltora::test {

class FakeLoginItem final : public LoginItem {
public:
    bool isEnabled() const override { return enabled; }

    void setEnabled(bool wanted) override {
        // Counted before the refusal, so a refused attempt still shows here. The throw comes
        // before the assignment, so `enabled` keeps its old value.
        ++changeCount;
        enabled = isRefusing ? throw Error("refused") : wanted;
    }

    bool enabled = false;
    bool isRefusing = false;
    int changeCount = 0;
};

class FakeWifiDevice final : public WifiDevice {
public:
    Task<QString> networkName() override { co_return name; }
    LocationStatus locationStatus() const override { return status; }
    void requestWhenInUseAuthorization() override { ++promptCount; }

    // Plays the user's answer to the prompt, which `requestWhenInUseAuthorization` merely counts.
    // The status is set before the notification, so that a listener that asks for it sees the new
    // one.
    void decide(LocationStatus decision) {
        status = decision;
        authorizationChanged.notify();
    }

    QString name;
    LocationStatus status = LocationStatus::authorizedAlways;
    int promptCount = 0;
};

/// What the tray item shows.
struct FakeTray {
    bool isShown = false;
    int madeCount = 0;
    int popUpCount = 0;
    QList<qreal> widths;
    TrayFace face;
    QString toolTip;
    TrayMenu menu;
    StatusItemEvents events;

    /// Chooses the item at the end of a path of labels.
    void choose(const QStringList& labels) const {
        // Wrapping the menu in a nameless item lets the loop treat the top level like any submenu:
        // for the path "A", "B" it finds A in the menu, then B in A's submenu. A label that is not
        // there throws at `value()`, before any click is reported.
        TrayMenuItem item{.submenu = menu};
        for (const QString& label : labels) {
            item = findBy(item.submenu, &TrayMenuItem::label, label).value();
        }
        events.onMenuItemClick(item.id);
    }
};

class FakeStatusItem final : public StatusItem {
public:
    // Starts the record afresh, so that no width, face or menu of an earlier item lingers. Only
    // the count carries over: after a first item it is 1, and the second makes it 2.
    FakeStatusItem(std::shared_ptr<FakeTray> tray, StatusItemEvents events) : m_tray(std::move(tray)) {
        *m_tray = {.isShown = true, .madeCount = m_tray->madeCount + 1, .events = std::move(events)};
    }
    ~FakeStatusItem() override { m_tray->isShown = false; }

    void resize(qreal width) override { m_tray->widths.append(width); }
    void draw(const TrayFace& face) override { m_tray->face = face; }
    void setToolTip(const QString& toolTip) override { m_tray->toolTip = toolTip; }
    void setMenu(const TrayMenu& menu) override { m_tray->menu = menu; }
    void popUpMenu() override { ++m_tray->popUpCount; }
    // 876 + 24 is 900, so the item's far edge lies exactly at the height given as the second
    // argument.
    std::optional<QRectF> bounds() const override { return measuredFromTop({1200, 876, 60, 24}, 900); }

private:
    std::shared_ptr<FakeTray> m_tray;
};

struct FakeHostDevices {
    std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
    std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
    std::shared_ptr<FakeTray> tray = std::make_shared<FakeTray>();
    std::shared_ptr<FakeWifiDevice> wifi = std::make_shared<FakeWifiDevice>();

    HostDevices devices() const {
        // The maker holds the tray itself and not this struct, so it still works when the struct
        // is gone. Its items all write to the one `FakeTray` that the test reads.
        const auto makeItem = [tray = tray](StatusItemEvents events) {
            return std::make_unique<FakeStatusItem>(tray, std::move(events));
        };
        return {.desktop = desktop, .loginItem = loginItem, .makeStatusItem = makeItem, .wifi = wifi};
    }
};

} // namespace veltora::test
