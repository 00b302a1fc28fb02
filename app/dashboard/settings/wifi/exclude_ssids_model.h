// The Wi-Fi networks on which the core pauses, and the location permission that reading the network's name needs.
#pragma once

#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct SsidRow {
    QString key;
    bool isSelected = false;
    bool operator==(const SsidRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(SsidRow, (), (key, isSelected))

/// The list after the dialog has turned `edited` (none for a new entry) into `text`: without repeats, and with the
/// text at its end.
QStringList withSsidSaved(const QStringList& ssids, const std::optional<QString>& edited, const QString& text);

class ExcludeSsidsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY changed)
    Q_PROPERTY(bool isAuthorized READ isAuthorized NOTIFY changed)

public:
    KeyedListModel* rows() { return &m_rows; }
    bool isSelecting() const;
    bool isAuthorized() const;

    /// An empty `ssid` adds one.
    Q_INVOKABLE void edit(const QString& ssid) { run(editSsid(ssid.isEmpty() ? std::nullopt : std::optional(ssid))); }
    Q_INVOKABLE void toggleSelected(const QString& ssid);
    /// Clears the selection when everything is selected already.
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void authorize() { run(askForPermission()); }

private:
    void start() override;
    void refresh();
    QSet<QString> selection() const;
    void select(QSet<QString> ssids);
    Task<> editSsid(std::optional<QString> edited);
    Task<> askForPermission();

    /// The selection is this page's own, and so is its key.
    QString m_selectionKey = timeRandomId();
    KeyedList<SsidRow> m_rows;
};

} // namespace veltora
