/*
 * Runs the editor page for one request, which it reads from its scope. The text comes with the
 * request or from its loader, and both ways end in `showContent`, which fills the editor and
 * records the text that later changes are measured against. Edits of title or text then go through
 * `updateChanged`, and imports replace the editor's text. Saving and leaving hand the current
 * title and text to the request's callbacks.
 */
#include "proxies/editor/code_editor_model.h"

#include "base/async.h"
#include "base/http/http_request_service.h"
#include "base/text.h"
#include "l10n/messages.h"
#include "state/import_file.h"
#include "state/layout.h"
#include "state/services.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/guarded_pop_scope.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

// Has no usable default: reading it throws unless the page was pushed with an override, as
// `openCodeEditor` does.
const State<CodeEditorRequest> codeEditorRequestScope{
    "codeEditorRequestScope",
    [](Ref&) -> CodeEditorRequest { throw Error("The code editor is open without a request"); },
    {.lifetime = Lifetime::released}};

Task<QVariant> openCodeEditor(const QObject* context, CodeEditorRequest request) {
    co_return co_await pushPage(context, {.source = u"Proxies/editor/CodeEditorPage.qml"_qs,
                                          .overrides = {codeEditorRequestScope.overrideWith(std::move(request))}});
}

// An empty result means that the address is accepted.
QString validateImportUrl(const QString& text) {
    if (text.isEmpty()) {
        return messages::emptyTip(messages::value());
    }
    return isHttpOrFtpUrl(text) ? QString() : messages::urlTip(messages::value());
}

void CodeEditorModel::start() {
    m_request = container().read(codeEditorRequestScope);
    m_title = m_request.title;
    watch(isMobileViewProvider);
    // The guard lives as long as the model, and so does every question that it asks.
    new GuardedPopScope(this, [this] { return mayLeave(); });
    // An empty text that is present counts as content; only an absent one starts the loading.
    if (m_request.content) {
        showContent(*m_request.content);
    } else {
        m_isLoading = true;
        run(load());
    }
    emit requestChanged();
    emit titleChanged();
    emit changed();
}

void CodeEditorModel::setEditor(CodeEditor* editor) {
    if (m_editor == editor) {
        return;
    }
    // The former editor may live on, and its edits must no longer reach this model.
    if (m_editor) {
        disconnect(m_editor, nullptr, this, nullptr);
    }
    m_editor = editor;
    if (editor != nullptr) {
        connect(editor, &CodeEditor::textChanged, this, &CodeEditorModel::updateChanged);
    }
    emit changed();
}

void CodeEditorModel::setTitle(const QString& title) {
    // `exchange` returns the former title, so setting the same one again emits nothing, and a
    // field bound both ways comes to rest.
    if (std::exchange(m_title, title) != title) {
        updateChanged();
        emit titleChanged();
    }
}

QString CodeEditorModel::language() const {
    static const std::map<Language, QString> names{
        {Language::yaml, "yaml"}, {Language::javaScript, "javascript"}, {Language::json, "json"}};
    // Only the first of the request's languages counts. One without an entry in the map would make
    // `at` throw.
    return m_request.languages.isEmpty() ? QString() : names.at(m_request.languages.first());
}

bool CodeEditorModel::isMobileView() const {
    return container().read(isMobileViewProvider);
}

Task<> CodeEditorModel::load() {
    // The page shows its loading layer first.
    co_await nextTurn();
    QString content;
    try {
        // A request with neither content nor a loader opens with an empty text.
        content = m_request.load ? co_await m_request.load() : QString();
    } catch (const std::exception&) {
        // The failure is shown as a message; the page must not stay behind its loading layer.
        m_loadFailed = true;
        showContent({});
        throw;
    }
    showContent(content);
}

void CodeEditorModel::showContent(const QString& content) {
    if (m_editor) {
        // Undo never goes back to the empty text of the loading.
        m_editor->resetText(content);
        // Taken from the editor, not from `content`, so that the comparison in `updateChanged` is
        // with the text as the editor gives it back.
        m_initialText = m_editor->text();
    }
    // Lowered only after the initial text is set: until then, a `textChanged` during the loading
    // marks nothing as changed. `updateChanged` has to come after it, or it would still see the
    // loading.
    m_isLoading = false;
    updateChanged();
    emit changed();
}

// Compares with the opening state instead of noting that an edit took place, so typing a letter
// and deleting it again ends as unchanged. Saving does not move that state.
void CodeEditorModel::updateChanged() {
    const bool isChanged =
        !m_isLoading && m_editor && (m_title != m_request.title || !m_editor->hasText(m_initialText));
    if (std::exchange(m_isChanged, isChanged) != isChanged) {
        emit changed();
    }
}

void CodeEditorModel::save() {
    if (isReadOnly() || !m_editor) {
        return;
    }
    runExclusively(m_isSaving, [this] { return m_request.onSave(this, m_title, m_editor->text()); });
}

Task<bool> CodeEditorModel::mayLeave() {
    // Before the text has arrived, or after it failed to and nothing was typed, there is nothing to ask about, and
    // an opener that compared the empty text with its own could offer to save it over what it holds.
    if (!m_request.onCloseRequest || !m_editor || m_isLoading || (m_loadFailed && !m_isChanged)) {
        co_return true;
    }
    co_return co_await m_request.onCloseRequest(this, m_title, m_editor->text());
}

void CodeEditorModel::importFromUrl() {
    run(fetchUrl());
}

void CodeEditorModel::importFromFile() {
    run(readFile());
}

Task<> CodeEditorModel::fetchUrl() {
    const std::optional<QString> address = co_await showTextInputDialog(this, {.title = messages::import(),
                                                                               .label = messages::url(),
                                                                               .validator = validateImportUrl,
                                                                               .maximumLength = 2048,
                                                                               .isAddress = true});
    // The dialog was left without an address, which is no error.
    if (!address) {
        co_return;
    }
    const HttpResponse response =
        co_await container().read(httpRequestServiceProvider).generalClient().get(QUrl(*address));
    // The editor may have gone during the wait; the guarded pointer is then null and the answer is
    // dropped.
    if (m_editor) {
        m_editor->replaceText(QString::fromUtf8(response.body));
    }
}

Task<> CodeEditorModel::readFile() {
    const std::optional<ImportedFile> file = co_await pickImportFile(&container());
    if (!file) {
        co_return;
    }
    // Decoded before the editor is touched, so a file that is not UTF-8 leaves the present text as
    // it was.
    const std::optional<QString> text = decodeUtf8(file->bytes);
    if (!text) {
        throw Error(file->name + " is not UTF-8 text");
    }
    if (m_editor) {
        m_editor->replaceText(*text);
    }
}

} // namespace veltora
