// The page that shows and edits one text: a script, a profile's file, or the read-only preview of a configuration.
// It keeps nothing itself, and hands the title and the text to whoever opened it.
#pragma once

#include "proxies/proxies_screens.h"
#include "ui_kit/editor/code_editor.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// The request of the page that the scope belongs to.
extern const State<CodeEditorRequest> codeEditorRequestScope;

/// The message for the address field of the import; empty for an address that may be fetched.
QString validateImportUrl(const QString& text);

class CodeEditorModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::CodeEditor* editor READ editor WRITE setEditor NOTIFY changed)
    /// The title as the field holds it.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString initialTitle READ initialTitle NOTIFY requestChanged)
    Q_PROPERTY(bool isLoading MEMBER m_isLoading NOTIFY changed)
    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY changed)
    Q_PROPERTY(bool titleEditable READ titleEditable NOTIFY changed)
    Q_PROPERTY(bool importEnabled READ importEnabled NOTIFY changed)
    Q_PROPERTY(QString language READ language NOTIFY changed)
    /// Whether the title or the text differ from those that the page opened with.
    Q_PROPERTY(bool isChanged MEMBER m_isChanged NOTIFY changed)
    Q_PROPERTY(bool isMobileView READ isMobileView NOTIFY changed)

public:
    CodeEditor* editor() const { return m_editor; }
    void setEditor(CodeEditor* editor);
    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    const QString& initialTitle() const { return m_request.title; }
    bool isReadOnly() const { return !m_request.onSave; }
    bool titleEditable() const { return m_request.titleEditable; }
    bool importEnabled() const { return m_request.importEnabled && !isReadOnly(); }
    QString language() const;
    bool isMobileView() const;

    Q_INVOKABLE void save();
    Q_INVOKABLE void importFromUrl();
    Q_INVOKABLE void importFromFile();

signals:
    void titleChanged();
    /// Once, when the page starts.
    void requestChanged();

private:
    void start() override;
    void showContent(const QString& content);
    void updateChanged();
    Task<> load();
    Task<> fetchUrl();
    Task<> readFile();
    Task<bool> mayLeave();

    CodeEditorRequest m_request;
    QPointer<CodeEditor> m_editor;
    QString m_title;
    /// The text as the editor first held it.
    QString m_initialText;
    bool m_isLoading = false;
    bool m_loadFailed = false;
    bool m_isChanged = false;
    bool m_isSaving = false;
};

} // namespace veltora
