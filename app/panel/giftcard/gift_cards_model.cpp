#include "panel/giftcard/gift_cards_model.h"

#include "l10n/messages.h"
#include "panel/client/panel_json.h"
#include "panel/session/account_session.h"
#include "state/user_interface.h"

#include <QPointer>

namespace veltora {

void GiftCardsModel::setCode(const QString& code) {
    if (code != m_code) {
        m_code = code;
        m_preview.reset();
        emit changed();
    }
}

QString GiftCardsModel::title() const {
    return m_preview && !m_preview->name.isEmpty() ? m_preview->name : messages::giftCards();
}

QStringList GiftCardsModel::rewards() const {
    QStringList lines;
    for (const auto& [key, value] : m_preview ? m_preview->rewardPreview : json::object()) {
        lines << QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())) + ": " + textFormOf(value);
    }
    return lines;
}

void GiftCardsModel::check() {
    const QString code = m_code.trimmed();
    if (!code.isEmpty()) {
        runExclusively(m_isBusy, [this, code] { return checkCode(code); });
    }
}

Task<> GiftCardsModel::checkCode(QString code) {
    // The check is the program's, so that its failure is told though the page has closed meanwhile.
    std::optional<GiftCardPreview> preview = co_await safeRun(&program(), previewGiftCard(&program(), code));
    // A preview belongs to the code in the field: one typed over meanwhile gets none.
    if (preview && code == m_code.trimmed()) {
        m_preview = std::move(preview);
        emit changed();
    }
}

void GiftCardsModel::redeem() {
    if (canRedeem()) {
        runExclusively(m_isBusy, [this, code = m_preview->code] { return redeemCode(code); });
    }
}

Task<> GiftCardsModel::redeemCode(QString code) {
    co_await safeRun(&program(), redeemAndTell(&program(), code, [page = QPointer(this)] {
        if (page) {
            page->m_preview.reset();
            page->m_code.clear();
            emit page->changed();
        }
    }));
}

Task<> GiftCardsModel::redeemAndTell(Container* container, QString code, std::function<void()> redeemed) {
    UserInterface& userInterface = container->read(userInterfaceProvider);
    const QString message = co_await redeemGiftCardCode(container, code);
    userInterface.showMessage(message.isEmpty() ? messages::redeemSuccess() : message);
    redeemed();
    // The card is spent: a failure to show what it brought is a matter of its own.
    co_await container->read(accountSessionNotifierProvider).refreshAccountSession();
}

} // namespace veltora
