// The override scripts: listed, added, edited, renamed and deleted, and, for a profile, the one that it runs.
#pragma once

#include "proxies/proxies_screens.h"
#include "storage/records/script.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct ScriptRow {
    Id key = 0;
    QString label;
    QString updated;
    bool isChosen = false;
    bool operator==(const ScriptRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(ScriptRow, (), (key, label, updated, isChosen))

/// What the code editor is asked for a script; none is a new one.
CodeEditorRequest scriptEditorRequest(Container* container, std::optional<Script> script);

class ScriptsModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// Empty when no profile chooses.
    Q_PROPERTY(QString profileId READ profileIdText WRITE setProfileId NOTIFY changed)
    Q_PROPERTY(veltora::KeyedListModel* scripts READ scripts CONSTANT)
    /// Until the stored scripts have been read, which the empty list is not to stand for.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)

public:
    KeyedListModel* scripts() { return &m_rows; }
    bool isLoading() const;
    QString profileIdText() const { return m_profileId; }
    void setProfileId(const QString& profileId);

    Q_INVOKABLE void add() { run(openEditor(std::nullopt)); }
    Q_INVOKABLE void edit(const QString& key);
    Q_INVOKABLE void rename(const QString& key);
    Q_INVOKABLE void remove(const QString& key);
    /// Choosing the chosen one again leaves the profile without a script.
    Q_INVOKABLE void choose(const QString& key);
    Q_INVOKABLE void openScriptsPage();

private:
    void start() override;
    void update();
    std::optional<Script> scriptOf(const QString& key) const;
    std::optional<Id> profileId() const;
    Task<> openEditor(std::optional<Script> script);
    Task<> askAndRename(Script script);
    Task<> askAndRemove(Script script);

    bool isStarted() const { return m_isStarted; }

    QString m_profileId;
    bool m_isStarted = false;
    KeyedList<ScriptRow> m_rows;
};

} // namespace veltora
