#include "ui_kit/messages/message_manager.h"

#include "base/log.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/window_user_interface.h"

namespace veltora {

MessageManager* MessageManager::create(QQmlEngine* engine, QJSEngine* /*scripts*/) {
    MessageManager& manager = dynamic_cast<KitEngine&>(*engine).userInterface().messageManager();
    QQmlEngine::setObjectOwnership(&manager, QQmlEngine::CppOwnership);
    return &manager;
}

void MessageManager::show(CommonMessage message) {
    if (message.text.isEmpty()) {
        return;
    }
    writeLog("message: " + message.text);
    m_queue.push_back(std::move(message));
    if (m_queue.size() == 1) {
        showFirst();
    }
}

QString MessageManager::text() const {
    return m_queue.empty() ? QString() : m_queue.front().text;
}

QString MessageManager::actionText() const {
    return m_queue.empty() ? QString() : m_queue.front().actionText;
}

void MessageManager::dismiss() {
    if (!m_queue.empty()) {
        m_queue.pop_front();
        showFirst();
    }
}

void MessageManager::triggerAction() {
    if (const auto action = m_queue.empty() ? nullptr : m_queue.front().action) {
        dismiss();
        action();
    }
}

void MessageManager::showFirst() {
    m_timer = m_queue.empty() ? Subscription() : m_clock.after(m_queue.front().duration, [this] { dismiss(); });
    emit currentChanged();
}

} // namespace veltora
