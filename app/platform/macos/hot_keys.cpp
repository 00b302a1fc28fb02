/*
 * Registers system-wide hot keys with Carbon and runs their callbacks. One event handler serves
 * them all: each registration gets a number of its own, under which its callback is stored, and a
 * press brings that number back. The subscription that is returned ends the registration and
 * forgets the callback.
 */
#include "platform/hot_keys.h"

#include "base/error.h"
#include "platform/key_codes.h"

#include <Carbon/Carbon.h>
#include <QHash>
#include <QPointer>

namespace veltora {

namespace {

constexpr OSType signature = 0x564C5452; // "VLTR"

UInt32 maskOf(KeyboardModifier modifier) {
    switch (modifier) {
    case KeyboardModifier::alt:
        return optionKey;
    case KeyboardModifier::capsLock:
        return alphaLock;
    case KeyboardModifier::control:
        return controlKey;
    case KeyboardModifier::fn:
        return kEventKeyModifierFnMask;
    case KeyboardModifier::meta:
        return cmdKey;
    case KeyboardModifier::shift:
        return shiftKey;
    }
    return 0;
}

class CarbonHotKeys final : public QObject, public HotKeys {
public:
    CarbonHotKeys() {
        const EventTypeSpec pressed{kEventClassKeyboard, kEventHotKeyPressed};
        // Carbon keeps the bare pointer to this object, so the destructor has to remove the
        // handler.
        InstallEventHandler(GetApplicationEventTarget(), &CarbonHotKeys::handle, 1, &pressed, this, &m_handler);
    }

    ~CarbonHotKeys() override { RemoveEventHandler(m_handler); }

    Subscription add(const HotKey& hotKey, std::function<void()> onKeyDown) override {
        const auto code = nativeKeyCodeOf(hotKey.key);
        UInt32 mask = 0;
        for (const KeyboardModifier modifier : hotKey.modifiers) {
            mask |= maskOf(modifier);
        }
        // Numbers count up and are not reused after a removal, so a late event cannot reach
        // another hot key's callback.
        const EventHotKeyID id{signature, ++m_lastId};
        EventHotKeyRef registration = nullptr;
        // The missing code is tested first, as the call would read it.
        if (!code || RegisterEventHotKey(*code, mask, id, GetApplicationEventTarget(), 0, &registration) != noErr) {
            throw Error("The system refused the hot key");
        }
        m_actions.insert(id.id, std::move(onKeyDown));
        return Subscription([self = QPointer(this), registration, id] {
            // The registration belongs to the application, so it is ended even when this object is
            // already gone.
            UnregisterEventHotKey(registration);
            if (self) {
                self->m_actions.remove(id.id);
            }
        });
    }

private:
    static OSStatus handle(EventHandlerCallRef /*next*/, EventRef event, void* self) {
        EventHotKeyID id{};
        GetEventParameter(event, kEventParamDirectObject, typeEventHotKeyID, nullptr, sizeof id, nullptr, &id);
        // A copy, so the callback may drop its own subscription while it runs. An unknown number
        // gives an empty function.
        const auto action = static_cast<CarbonHotKeys*>(self)->m_actions.value(id.id);
        if (id.signature != signature || !action) {
            // Leaves the event to other handlers.
            return eventNotHandledErr;
        }
        action();
        return noErr;
    }

    EventHandlerRef m_handler = nullptr;
    UInt32 m_lastId = 0;
    QHash<UInt32, std::function<void()>> m_actions;
};

} // namespace

std::unique_ptr<HotKeys> makeHotKeys() {
    return std::make_unique<CarbonHotKeys>();
}

} // namespace veltora
