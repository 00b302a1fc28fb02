// The icon of a proxy group: an address typed or taken from those used before. The back button hands the typed text to
// the editor, a picked record is handed over at once, and any other way out hands over nothing.
#pragma once

#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct IconRecordRow {
    QString key;
    bool operator==(const IconRecordRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(IconRecordRow, (), (key))

class IconPickerModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initialIcon MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    /// Only an address of the web is fetched for the preview.
    Q_PROPERTY(QString previewUrl MEMBER m_previewUrl NOTIFY changed)
    Q_PROPERTY(veltora::KeyedListModel* records READ records CONSTANT)

public:
    QString text() const { return m_text; }
    void setText(const QString& text);
    KeyedListModel* records() { return &m_records; }

    Q_INVOKABLE void pick(const QString& url);
    Q_INVOKABLE void returnText();

private:
    void start() override;
    void refresh();
    Task<> searchIcons(QString text);

    QString m_text;
    QString m_previewUrl;
    KeyedList<IconRecordRow> m_records;
    /// Only the answer to the latest search is shown.
    int m_searches = 0;
};

} // namespace veltora
