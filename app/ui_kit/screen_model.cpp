/*
 * Connects a screen's model to its container, through which it runs its tasks and shows its
 * messages. On completion the container is stored and the language listener added before `start`
 * is called, so an override can use both.
 */
#include "ui_kit/screen_model.h"

#include "l10n/message_locale.h"
#include "state/user_interface.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/route.h"

namespace veltora {

Container& ScreenModel::container() const {
    // Before completion, each call looks the container up and stores nothing.
    return m_container != nullptr ? *m_container : containerOf(this);
}

Container& ScreenModel::program() const {
    return KitEngine::of(this).container();
}

void ScreenModel::runExclusively(bool& isRunning, const std::function<Task<>()>& operation) {
    if (!isRunning) {
        run(holdUp(&isRunning, operation));
    }
}

// `operation` is taken by value to live in the coroutine's frame: a reference could dangle while
// `co_await` is suspended.
Task<> ScreenModel::holdUp(bool* isRunning, std::function<Task<>()> operation) {
    const auto lower = finally(this, [this, isRunning] {
        *isRunning = false;
        emit changed();
    });
    *isRunning = true;
    emit changed();
    co_await operation();
}

void ScreenModel::showMessage(const QString& text) const {
    container().read(userInterfaceProvider).showMessage(text);
}

void ScreenModel::classBegin() {}

void ScreenModel::componentComplete() {
    m_container = &containerOf(this);
    // The texts that a model formats are in the current language.
    keep(onMessageLocaleChanged([this] { emit changed(); }));
    start();
}

} // namespace veltora
