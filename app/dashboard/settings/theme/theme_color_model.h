// The accent colours on offer: choosing one, adding and deleting them, the scheme variant and the reset.
#pragma once

#include "storage/settings/theme_props.h"
#include "ui_kit/screen_model.h"

#include <QColor>

namespace veltora {

class ThemeColorModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// The system's tile first, then the stored colours: each has a `color` (none for the system's), a `name`,
    /// `isSystem` and `isSelected`.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    /// The tile whose colour is being deleted, or -1 outside the delete mode.
    Q_PROPERTY(int deletingIndex READ deletingIndex NOTIFY changed)
    Q_PROPERTY(QString variantLabel READ variantLabel NOTIFY changed)
    Q_PROPERTY(bool isDefault READ isDefault NOTIFY changed)

public:
    QVariantList tiles() const;
    int deletingIndex() const;
    QString variantLabel() const;
    bool isDefault() const;

    /// Also leaves the delete mode.
    Q_INVOKABLE void select(int index);
    /// A long press: the delete mode for that colour, or none for the system's tile.
    Q_INVOKABLE void hold(int index);
    Q_INVOKABLE void cancelDelete();
    Q_INVOKABLE void addColor() { run(askForColor()); }
    Q_INVOKABLE void deleteColor() { run(confirmDelete()); }
    Q_INVOKABLE void reset() { run(confirmReset()); }
    Q_INVOKABLE void chooseVariant() { run(askVariant()); }

private:
    void start() override;
    void setDeleting(std::optional<Argb> color);
    Task<> askForColor();
    Task<> confirmDelete();
    Task<> confirmReset();
    Task<> askVariant();

    std::optional<Argb> m_deleting;
};

/// The label of a variant, such as "TonalSpot".
QString variantLabel(SchemeVariant variant);

/// The colours without the first of `color`, and what becomes the seed.
ThemeProps withoutColor(ThemeProps theme, Argb color);

} // namespace veltora
