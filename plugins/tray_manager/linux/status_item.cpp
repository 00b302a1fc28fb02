#include "tray_manager/status_item.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSystemTrayIcon>

namespace veltora {

namespace {

constexpr int itemHeight = 22;

/// Nothing tells the colour of the panel, so the item brings a ground of its own on which white can be read.
QPixmap onChip(const TrayFace& face, qreal width, qreal scale) {
    constexpr qreal radius = 5;
    const QRectF chip(0, 0, width, itemHeight);
    QPixmap pixmap((chip.size() * scale).toSize());
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x283040));
    painter.drawRoundedRect(chip, radius, radius);
    painter.drawImage(QPointF((width - face.width()) / 2, 0), face.render(itemHeight, Qt::white, scale));
    painter.end();
    return pixmap;
}

void fillMenu(QMenu* menu, const TrayMenu& items, const std::function<void(qint64)>& onClick) {
    menu->setToolTipsVisible(std::ranges::any_of(items, [](const auto& item) { return !item.toolTip.isEmpty(); }));
    for (const TrayMenuItem& item : items) {
        // Labels come from profiles, and must not be read as mnemonics or shortcuts.
        QAction* action = menu->addAction(QString(item.label).replace('&', "&&").replace('\t', ' '));
        action->setSeparator(item.type == TrayEntryType::separator);
        action->setToolTip(item.toolTip);
        action->setEnabled(item.isEnabled);
        action->setCheckable(item.type == TrayEntryType::checkbox);
        action->setChecked(item.state == Qt::Checked);
        if (item.type == TrayEntryType::submenu) {
            // Filled when it opens: groups can hold thousands of nodes, and the menu is replaced often.
            auto* submenu = new QMenu(menu);
            action->setMenu(submenu);
            QObject::connect(
                submenu, &QMenu::aboutToShow, submenu, [=] { fillMenu(submenu, item.submenu, onClick); },
                Qt::SingleShotConnection);
        } else {
            QObject::connect(action, &QAction::triggered, [action, item, onClick] {
                action->setChecked(item.state == Qt::Checked); // Only the library changes a mark.
                onClick(item.id);
            });
        }
    }
}

/// Qt speaks both tray protocols. An XEmbed tray holds a window of ours, which can be as wide as the readout needs.
/// A StatusNotifier tray shows a square icon and opens the menu by itself; there the readout is in the tool tip.
class LinuxStatusItem final : public QObject, public StatusItem {
public:
    explicit LinuxStatusItem(StatusItemEvents events) : m_events(std::move(events)) {
        m_menus.setStyleSheet("QMenu { menu-scrollable: 1; }"); // Or a long one runs off the screen in columns.
        qApp->installEventFilter(this);
        connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger) {
                m_events.onMouse(TrayMouseEvent::onTrayIconMouseDown);
                m_events.onMouse(TrayMouseEvent::onTrayIconMouseUp);
            }
        });
    }

    ~LinuxStatusItem() override { qApp->removeEventFilter(this); }

    void resize(qreal width) override {
        m_width = qCeil(width);
        if (m_embedded) {
            m_embedded->setMinimumSize(m_width, itemHeight);
            m_embedded->resize(m_width, m_embedded->height());
        }
    }

    void draw(const TrayFace& face) override {
        const bool isSameIcon = !m_icon.icon().isNull() && face.image == m_face.image;
        m_face = face;
        if (m_embedded) {
            m_icon.setIcon(onChip(face, m_width, m_embedded->devicePixelRatio()));
        } else if (!isSameIcon) {
            m_icon.setIcon(onChip({.image = face.image, .isTemplate = face.isTemplate}, itemHeight, 3));
        }
        setToolTip(m_toolTip);
        m_icon.show();
    }

    void setToolTip(const QString& toolTip) override {
        m_toolTip = toolTip;
        m_icon.setToolTip(m_embedded || m_face.title.isEmpty() ? toolTip : toolTip + '\n' + m_face.title);
    }

    void setMenu(const TrayMenu& menu) override {
        QMenu* previous = std::exchange(m_menu, new QMenu(&m_menus));
        fillMenu(m_menu, menu, m_events.onMenuItemClick);
        m_icon.setContextMenu(m_menu);
        if (previous && previous->isVisible()) {
            connect(previous, &QMenu::aboutToHide, previous, &QObject::deleteLater);
        } else if (previous) {
            previous->deleteLater();
        }
    }

    void popUpMenu() override {
        m_menu->popup(m_embedded ? m_icon.geometry().bottomLeft() + QPoint(0, 1) : QCursor::pos());
    }

    std::optional<QRectF> bounds() const override {
        return m_embedded ? std::optional<QRectF>(m_icon.geometry()) : std::nullopt;
    }

private:
    /// Qt makes the embedded window whenever a tray appears, and tells nobody.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->inherits("QSystemTrayIconSys")) {
            m_embedded = static_cast<QWidget*>(watched);
            resize(m_width);
            QMetaObject::invokeMethod(this, [this] { draw(TrayFace(m_face)); }, Qt::QueuedConnection);
        }
        return watched == m_embedded && takesAsMouseEvent(*event);
    }

    bool takesAsMouseEvent(const QEvent& event) const {
        const bool isDown = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
        if (!isDown && event.type() != QEvent::MouseButtonRelease) {
            return false;
        }
        using enum TrayMouseEvent;
        const Qt::MouseButton button = static_cast<const QMouseEvent&>(event).button();
        if (button == Qt::LeftButton) {
            m_events.onMouse(isDown ? onTrayIconMouseDown : onTrayIconMouseUp);
        } else if (button == Qt::RightButton) {
            m_events.onMouse(isDown ? onTrayIconRightMouseDown : onTrayIconRightMouseUp);
        }
        return true;
    }

    StatusItemEvents m_events;
    TrayFace m_face;
    int m_width = itemHeight;
    QString m_toolTip;
    /// Never shown: it owns the present menu and any earlier one that is still open.
    QWidget m_menus;
    QMenu* m_menu = nullptr;
    QPointer<QWidget> m_embedded;
    QSystemTrayIcon m_icon;
};

} // namespace

std::unique_ptr<StatusItem> makeStatusItem(StatusItemEvents events) {
    // On X11 the tray may still appear later, as it does when both start at login.
    const bool canHaveTray = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                             (QGuiApplication::platformName() == "xcb" || QSystemTrayIcon::isSystemTrayAvailable());
    return canHaveTray ? std::make_unique<LinuxStatusItem>(std::move(events)) : nullptr;
}

} // namespace veltora
