/*
 * Grabs key combinations on the X11 root window and runs a callback when one is pressed. Adding a
 * hot key opens the connection on first use, lists the grab, then asks the server for it; the
 * returned subscription undoes both. Key events wake a socket notifier, whose handler drains the
 * queue and looks up the listed grab that fits each press best. Two hot keys may overlap in the
 * lock states they cover, so the list decides both which callback runs and which states may be
 * given back.
 */
#include "platform/hot_keys.h"

#include "base/error.h"
#include "platform/key_codes.h"

#include <QPointer>
#include <QSocketNotifier>
#include <xcb/xcb.h>

namespace veltora {

namespace {

constexpr quint16 capsLock = XCB_MOD_MASK_LOCK;
// By convention Mod2 is num lock, as Mod1 is alt and Mod4 is meta below; the server's own modifier
// map is not asked.
constexpr quint16 numLock = XCB_MOD_MASK_2;

template <class T>
using XcbResult = std::unique_ptr<T, decltype([](T* result) { std::free(result); })>;

quint16 maskOf(KeyboardModifier modifier) {
    switch (modifier) {
    case KeyboardModifier::alt:
        return XCB_MOD_MASK_1;
    case KeyboardModifier::capsLock:
        return capsLock;
    case KeyboardModifier::control:
        return XCB_MOD_MASK_CONTROL;
    case KeyboardModifier::meta:
        return XCB_MOD_MASK_4;
    case KeyboardModifier::shift:
        return XCB_MOD_MASK_SHIFT;
    case KeyboardModifier::fn:
        break;
    }
    throw Error("The fn key cannot be part of a hot key on this system");
}

struct Grab {
    xcb_keycode_t code = 0;
    quint16 mask = 0;
    std::function<void()> onKeyDown;

    /// X11 counts the locks as modifiers, so a combination is grabbed once for each of their states.
    QSet<int> states() const { return {mask, mask | capsLock, mask | numLock, mask | capsLock | numLock}; }
    // The match is exact apart from the locks. Control alone is mask 4 and covers the states 4, 6,
    // 20 and 22, so control with shift (5) does not fit. A mask that already holds caps lock has
    // only two distinct states.
    bool covers(xcb_keycode_t key, int state) const { return key == code && states().contains(state); }
};

/// Has a connection of its own, on which nothing arrives but the grabbed keys.
class X11HotKeys final : public QObject, public HotKeys {
public:
    Subscription add(const HotKey& hotKey, std::function<void()> onKeyDown) override {
        if (!open()) {
            // Without an X server the hot key is quietly inactive, while a key or modifier that
            // cannot be used throws.
            return {};
        }
        const auto code = nativeKeyCodeOf(hotKey.key);
        if (!code) {
            throw Error("This key cannot be a hot key on this system");
        }
        Grab grab{.code = static_cast<xcb_keycode_t>(*code), .onKeyDown = std::move(onKeyDown)};
        for (const KeyboardModifier modifier : hotKey.modifiers) {
            grab.mask |= maskOf(modifier);
        }
        // A list keeps its iterators valid while other grabs come and go, so the subscription can
        // hold its position.
        const auto position = m_grabs.insert(m_grabs.end(), std::move(grab));
        // Made before the server is asked, so that when a later state is refused, unwinding drops
        // the entry and the states already taken. The pointer guards against a subscription that
        // outlives this object.
        Subscription held([self = QPointer(this), position] {
            if (self) {
                self->release(position);
            }
        });
        take(*position);
        return held;
    }

private:
    bool open() {
        if (!m_connection) {
            // xcb_connect never returns null but a connection in an error state, so a failed
            // attempt is remembered and not repeated.
            m_connection.reset(xcb_connect(nullptr, nullptr));
            if (isConnected()) {
                m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
                m_notifier.setSocket(xcb_get_file_descriptor(m_connection.get()));
                m_notifier.setEnabled(true);
                connect(&m_notifier, &QSocketNotifier::activated, this, &X11HotKeys::readEvents);
            }
        }
        return isConnected();
    }

    bool isConnected() const { return xcb_connection_has_error(m_connection.get()) == 0; }

    /// Waiting for the answer may take events off the socket, of which the notifier then never hears.
    bool succeeds(xcb_void_cookie_t request) {
        // Queued, so that no callback runs while the caller is still changing the list of grabs.
        QMetaObject::invokeMethod(this, &X11HotKeys::readEvents, Qt::QueuedConnection);
        return !XcbResult<xcb_generic_error_t>(xcb_request_check(m_connection.get(), request));
    }

    void take(const Grab& grab) {
        for (const int state : grab.states()) {
            if (!succeeds(xcb_grab_key_checked(m_connection.get(), 0, m_root, state, grab.code, XCB_GRAB_MODE_ASYNC,
                                               XCB_GRAB_MODE_ASYNC))) {
                throw Error("The hot key is taken by another program");
            }
        }
    }

    void release(std::list<Grab>::iterator position) {
        // The entry leaves the list first, so that the lookup below finds only the other grabs.
        // With control+A and control+caps lock+A both held, releasing the first gives back the
        // states 4 and 20 and keeps 6 and 22.
        const Grab grab = std::move(*position);
        m_grabs.erase(position);
        for (const int state : grab.states()) {
            if (!grabFor(grab.code, state)) {
                succeeds(xcb_ungrab_key_checked(m_connection.get(), grab.code, m_root, state));
            }
        }
    }

    /// A combination that asks for caps lock goes before one that only tolerates it.
    const Grab* grabFor(xcb_keycode_t code, int state) const {
        const Grab* best = nullptr;
        for (const Grab& grab : m_grabs) {
            // Grabs that cover the same state differ at most in the caps lock bit, so the larger
            // mask is the one that asks for it: state 6 prefers mask 6 to mask 4. Among equal
            // masks the earliest added wins.
            if (grab.covers(code, state) && (!best || grab.mask > best->mask)) {
                best = &grab;
            }
        }
        return best;
    }

    void readEvents() {
        while (const XcbResult<xcb_generic_event_t> event{xcb_poll_for_event(m_connection.get())}) {
            if (event->response_type == XCB_KEY_PRESS || event->response_type == XCB_KEY_RELEASE) {
                handle(*reinterpret_cast<const xcb_key_press_event_t*>(event.get()));
            }
        }
        // A broken connection would leave the socket readable and wake the event loop without end.
        m_notifier.setEnabled(isConnected());
    }

    void handle(const xcb_key_press_event_t& event) {
        // A key that is held repeats as a release and a press with one time stamp.
        const std::pair stroke(event.detail, event.time);
        // A held key may arrive as press at 100, release at 600, press at 600: the first press
        // runs the callback and the last equals the remembered release, so it is skipped. The mask
        // 0xFF keeps the modifiers and drops the pointer button bits.
        if (event.response_type == XCB_KEY_RELEASE) {
            m_lastRelease = stroke;
        } else if (const Grab* grab = grabFor(event.detail, event.state & 0xFF); grab && stroke != m_lastRelease) {
            const auto onKeyDown = grab->onKeyDown; // It may drop its own grab.
            onKeyDown();
        }
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection{nullptr, xcb_disconnect};
    // Declared after the connection and so destroyed before it, while the socket is still open.
    QSocketNotifier m_notifier{QSocketNotifier::Read};
    xcb_window_t m_root = 0;
    std::list<Grab> m_grabs;
    std::pair<xcb_keycode_t, xcb_timestamp_t> m_lastRelease;
};

} // namespace

std::unique_ptr<HotKeys> makeHotKeys() {
    return std::make_unique<X11HotKeys>();
}

} // namespace veltora
