/*
 * Lists the stored scripts with the profile's chosen one marked, and prepares the code editor in
 * which they are written. scriptEditorRequest bundles the editor's hooks for loading, saving and
 * closing; they share the text as it was loaded, so that closing can tell whether it has changed.
 * The model changes no row by hand: renaming, removing and choosing write to the store, and
 * update() rebuilds the rows when the scripts or the profiles change.
 */
#include "proxies/overrides/scripts/scripts_model.h"

#include "l10n/messages.h"
#include "l10n/relative_time.h"
#include "proxies/overrides/override_edits.h"
#include "state/profiles/overrides.h"
#include "state/profiles/profiles.h"
#include "state/services.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"

#include <QPointer>

namespace veltora {
namespace {

QString scriptNameError(const QString& text) {
    return text.trimmed().isEmpty() ? messages::pleaseEnterScriptName() : QString();
}

// The arguments are held by value because the save can outlast the editor; the QPointer turns null
// when the page is destroyed. A blank title throws before anything is written.
Task<> saveFromEditor(Container* container, Script script, QPointer<const QObject> page, QString title, QString text) {
    if (const QString error = scriptNameError(title); !error.isEmpty()) {
        throw Error(error);
    }
    script.label = title.trimmed();
    script.lastUpdateTime = container->read(clockProvider).now();
    co_await saveScript(container, script, text);
    // The script is saved even when the user has left the editor meanwhile.
    if (page) {
        closeRoute(page, text);
    }
}

// Besides returning the text, this leaves it in `opened`, where mayCloseEditor later finds what to
// compare with.
Task<QString> readRemembered(Container* container, Id scriptId, std::shared_ptr<QString> opened) {
    *opened = co_await readScriptText(container, scriptId);
    co_return *opened;
}

/// Leaving with a changed name or text asks whether to save them first. A save that fails keeps the editor open.
Task<bool> mayCloseEditor(Container* container, Script script, std::shared_ptr<const QString> opened,
                          QPointer<const QObject> page, QString title, QString text) {
    // An untouched new script has an empty label and an empty `opened`, so it closes without a
    // question. With the page gone there is nothing left to ask on.
    if (!page || (title == script.label && text == *opened)) {
        co_return true;
    }
    if (co_await showConfirmDialog(page, {.text = messages::saveChanges()}) != true) {
        co_return true;
    }
    // The false only holds back this attempt to close. The save runs on its own, and
    // saveFromEditor closes the page once the script is written.
    spawn(safeRun(container, saveFromEditor(container, std::move(script), page, std::move(title), std::move(text))));
    co_return false;
}

} // namespace

CodeEditorRequest scriptEditorRequest(Container* container, std::optional<Script> script) {
    // A new script gets its id here, once for the whole request, so a second try after a failed
    // save writes the same script and not another one.
    const Script edited = script.value_or(Script{.id = nextSnowflakeId()});
    CodeEditorRequest request{
        .title = edited.label, .languages = {Language::javaScript}, .importEnabled = true, .titleEditable = true};
    // Shared by the load and close hooks, which run after this function has returned. It stays
    // empty for a new script, which has nothing to load.
    const auto opened = std::make_shared<QString>();
    if (script) {
        request.load = [container, id = script->id, opened] { return readRemembered(container, id, opened); };
    } else {
        request.content = QString();
    }
    request.onSave = [container, edited](const QObject* page, QString title, QString text) {
        return saveFromEditor(container, edited, page, std::move(title), std::move(text));
    };
    request.onCloseRequest = [container, edited, opened](const QObject* page, QString title, QString text) {
        return mayCloseEditor(container, edited, opened, page, std::move(title), std::move(text));
    };
    return request;
}

void ScriptsModel::start() {
    m_isStarted = true;
    listen(scriptsProvider, [this] { update(); });
    listen(profilesProvider, [this] { update(); });
    update();
}

bool ScriptsModel::isLoading() const {
    return !container().read(scriptsProvider).data.has_value();
}

void ScriptsModel::setProfileId(const QString& profileId) {
    // The exchange stores the new id and hands back the old one to compare. Before the start the
    // id is merely kept, and start() builds the rows with it.
    if (std::exchange(m_profileId, profileId) != profileId && isStarted()) {
        update();
    }
}

std::optional<Id> ScriptsModel::profileId() const {
    // An empty text stands for no profile: no script is then marked as chosen, and choose() does
    // nothing.
    return m_profileId.isEmpty() ? std::nullopt : std::optional(m_profileId.toLongLong());
}

void ScriptsModel::update() {
    const std::optional<Profile> profile = container().read(profileProvider(profileId()));
    const std::optional<Id> chosen = profile ? profile->scriptId : std::nullopt;
    // Read once, so that the ages in all rows are measured from the same moment.
    const QDateTime now = container().read(clockProvider).now();
    m_rows.setRows(mapped(container().read(scriptsProvider).data.value_or(QList<Script>()), [&](const Script& script) {
        return ScriptRow{.key = script.id,
                         .label = script.label,
                         .updated =
                             script.lastUpdateTime.isValid() ? relativeTimeText(script.lastUpdateTime, now) : QString(),
                         .isChosen = chosen == script.id};
    }));
    emit changed();
}

std::optional<Script> ScriptsModel::scriptOf(const QString& key) const {
    return findBy(container().read(scriptsProvider).data.value_or(QList<Script>()), &Script::id, key.toLongLong());
}

void ScriptsModel::edit(const QString& key) {
    if (const std::optional<Script> script = scriptOf(key)) {
        run(openEditor(script));
    }
}

Task<> ScriptsModel::openEditor(std::optional<Script> script) {
    co_await openCodeEditor(this, scriptEditorRequest(&program(), std::move(script)));
}

void ScriptsModel::rename(const QString& key) {
    if (const std::optional<Script> script = scriptOf(key)) {
        run(askAndRename(*script));
    }
}

Task<> ScriptsModel::askAndRename(Script script) {
    const auto label = co_await showTextInputDialog(
        this,
        {.title = messages::rename(), .text = script.label, .label = messages::name(), .validator = scriptNameError});
    // Cancelling gives none. The validator is the editor's own check, so a label of spaces alone
    // is refused in the dialog and the trimmed one is not empty.
    if (label) {
        script.label = label->trimmed();
        // No text is passed, as only the label changes, and lastUpdateTime is not renewed here.
        co_await saveScript(&program(), script, std::nullopt);
    }
}

void ScriptsModel::remove(const QString& key) {
    if (const std::optional<Script> script = scriptOf(key)) {
        run(askAndRemove(*script));
    }
}

Task<> ScriptsModel::askAndRemove(Script script) {
    if (co_await showConfirmDialog(this, {.text = messages::deleteTip(messages::script())}) == true) {
        co_await deleteScript(&program(), script.id);
    }
}

void ScriptsModel::choose(const QString& key) {
    if (const std::optional<Id> id = profileId()) {
        const Id scriptId = key.toLongLong();
        run(updateProfileInList(&program(), *id, [scriptId](Profile& profile) {
            // Choosing the script that is already chosen takes it away again: with 7 set, choosing
            // 7 leaves none, while choosing 9 sets 9.
            profile.scriptId = profile.scriptId == scriptId ? std::nullopt : std::optional(scriptId);
        }));
    }
}

void ScriptsModel::openScriptsPage() {
    run(openScripts(this, profileId()));
}

} // namespace veltora
