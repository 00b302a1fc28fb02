// The gift card page: a code is checked, its preview shown, and then redeemed.
#pragma once

#include "panel/giftcard/gift_card.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class GiftCardsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// Any change drops the preview, which belongs to the code that was checked.
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(bool isBusy MEMBER m_isBusy NOTIFY changed)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(bool canRedeem READ canRedeem NOTIFY changed)
    /// "key: value", one a line.
    Q_PROPERTY(QStringList rewards READ rewards NOTIFY changed)

public:
    QString code() const { return m_code; }
    void setCode(const QString& code);
    bool hasPreview() const { return m_preview.has_value(); }
    QString title() const;
    QString description() const { return m_preview ? m_preview->description : QString(); }
    QString reason() const { return m_preview ? m_preview->reason : QString(); }
    bool canRedeem() const { return m_preview && m_preview->canRedeem; }
    QStringList rewards() const;

    /// Both do nothing while either runs, so that Enter cannot send a second request.
    Q_INVOKABLE void check();
    Q_INVOKABLE void redeem();

private:
    Task<> checkCode(QString code);
    Task<> redeemCode(QString code);
    /// Goes on when the page has closed, so that the user still learns what came of the card; `redeemed` is to reach
    /// the page only while it is there.
    static Task<> redeemAndTell(Container* container, QString code, std::function<void()> redeemed);

    QString m_code;
    std::optional<GiftCardPreview> m_preview;
    bool m_isBusy = false;
};

} // namespace veltora
