// The resources page: the geo data files at home with their size, age and URL, and how often the core renews them.
#pragma once

#include "storage/settings/patch_clash_config.h"
#include "ui_kit/dialogs/validator.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct GeoFileRow {
    /// The name of the `GeoResource`.
    QString key;
    QString url;
    /// Size and age, or empty while the file is missing.
    QString details;
    bool isUpdating = false;
    bool operator==(const GeoFileRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(GeoFileRow, (), (key, url, details, isUpdating))

/// The message for a text that is no address of a file to fetch, and the empty text for one that is.
QString geoUrlError(const QString& text);
/// The message for a text that is no positive number of hours.
QString geoIntervalError(const QString& text);

class ResourcesModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* files READ files CONSTANT)
    Q_PROPERTY(bool autoUpdate READ autoUpdate WRITE setAutoUpdate NOTIFY changed)
    Q_PROPERTY(int updateInterval READ updateInterval NOTIFY changed)
    Q_PROPERTY(veltora::Validator* urlValidator READ urlValidator CONSTANT)
    Q_PROPERTY(veltora::Validator* intervalValidator READ intervalValidator CONSTANT)

public:
    KeyedListModel* files() { return &m_files; }
    bool autoUpdate() const;
    void setAutoUpdate(bool updates);
    int updateInterval() const;
    Validator* urlValidator() { return &m_urlValidator; }
    Validator* intervalValidator() { return &m_intervalValidator; }

    /// Each stores nothing for a text that its validator refuses.
    Q_INVOKABLE void setUrl(const QString& name, const QString& url);
    Q_INVOKABLE void setUpdateInterval(const QString& hours);
    Q_INVOKABLE void updateFile(const QString& name);

private:
    void start() override;
    void updateRows();
    Task<> fetch(GeoResource resource);

    KeyedList<GeoFileRow> m_files;
    Validator m_urlValidator{geoUrlError};
    Validator m_intervalValidator{geoIntervalError};
};

} // namespace veltora
