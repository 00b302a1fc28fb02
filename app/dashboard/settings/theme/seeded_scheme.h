// The colours that a seed would give the current brightness and variant, for the previews of a colour.
#pragma once

#include "ui_kit/screen_model.h"
#include "ui_kit/theme/color/color_scheme.h"

namespace veltora {

// Holds one colour scheme in `m_scheme` and hands its roles to QML as read-only properties. The
// two inputs, `seed` and `followsSystem`, are the writable ones. All properties share the signal
// `changed`, so a single emission makes QML read every bound role again, and a preview takes its
// colours from one scheme. The getters compute nothing: whatever alters an input has to bring
// `m_scheme` up to date before it emits.
class SeededScheme : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// Unless `followsSystem`.
    Q_PROPERTY(QColor seed READ seed WRITE setSeed NOTIFY changed)
    /// The system's accent, whatever the user has chosen.
    Q_PROPERTY(bool followsSystem READ followsSystem WRITE setFollowsSystem NOTIFY changed)

    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY changed)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QColor onSecondary READ onSecondary NOTIFY changed)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY changed)
    Q_PROPERTY(QColor onTertiary READ onTertiary NOTIFY changed)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onTertiaryContainer READ onTertiaryContainer NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    Q_PROPERTY(QColor onError READ onError NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY changed)

public:
    // A default `QColor` is invalid, so this gives an invalid colour until a seed has been stored.
    QColor seed() const { return m_seed; }
    void setSeed(const QColor& seed);
    bool followsSystem() const { return m_followsSystem; }
    void setFollowsSystem(bool followsSystem);

    // From here on each getter copies a field of the stored scheme, so reading a role costs no new
    // derivation.
    QColor primary() const { return m_scheme.primary; }
    QColor onPrimary() const { return m_scheme.onPrimary; }
    QColor primaryContainer() const { return m_scheme.primaryContainer; }
    QColor onPrimaryContainer() const { return m_scheme.onPrimaryContainer; }
    QColor secondary() const { return m_scheme.secondary; }
    QColor onSecondary() const { return m_scheme.onSecondary; }
    QColor secondaryContainer() const { return m_scheme.secondaryContainer; }
    QColor onSecondaryContainer() const { return m_scheme.onSecondaryContainer; }
    QColor tertiary() const { return m_scheme.tertiary; }
    QColor onTertiary() const { return m_scheme.onTertiary; }
    QColor tertiaryContainer() const { return m_scheme.tertiaryContainer; }
    QColor onTertiaryContainer() const { return m_scheme.onTertiaryContainer; }
    QColor error() const { return m_scheme.error; }
    QColor onError() const { return m_scheme.onError; }
    QColor surface() const { return m_scheme.surface; }
    QColor onSurface() const { return m_scheme.onSurface; }

private:
    void start() override;
    void follow();

    QColor m_seed;
    // False at first, so a preview that sets only `seed` is not in the system mode.
    bool m_followsSystem = false;
    bool m_isStarted = false;
    // The single source of the role getters. Until it is first assigned they return what a default
    // `ColorScheme` holds.
    ColorScheme m_scheme;
    // Declared last and so destroyed first, while the scheme and the flags above still exist.
    Subscription m_onScheme;
};

} // namespace veltora
