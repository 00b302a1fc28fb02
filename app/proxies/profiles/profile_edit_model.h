// The edit form of one profile: its name, address and automatic update, and new content for its file, which is
// checked and stored only by Save.
#pragma once

#include "storage/records/file_info.h"
#include "storage/records/profile.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// What the form changes of a profile. The interval is the text of its field, in minutes.
struct ProfileEdits {
    QString label;
    QString url;
    bool autoUpdate = true;
    QString interval;
};

/// The messages of the fields that the form refuses, by field name; empty when it may be saved.
QVariantMap profileEditErrors(const ProfileEdits& edits, bool hasUrl);

/// The profile as it is now, with the edits laid over it. A hidden interval that is empty keeps the stored one.
Profile withEdits(Profile profile, const ProfileEdits& edits);

class ProfileEditModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString url MEMBER m_url NOTIFY fieldsChanged)
    Q_PROPERTY(bool autoUpdate MEMBER m_autoUpdate NOTIFY fieldsChanged)
    Q_PROPERTY(QString interval MEMBER m_interval NOTIFY fieldsChanged)
    Q_PROPERTY(bool hasUrl READ hasUrl NOTIFY changed)
    /// Each is set by Save.
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString urlError READ urlError NOTIFY changed)
    Q_PROPERTY(QString intervalError READ intervalError NOTIFY changed)
    Q_PROPERTY(bool hasFileInfo READ hasFileInfo NOTIFY changed)
    Q_PROPERTY(QString fileInfoText READ fileInfoText NOTIFY changed)
    Q_PROPERTY(bool isSaving MEMBER m_isSaving NOTIFY changed)

public:
    bool hasUrl() const { return !m_opened.url.isEmpty(); }
    QString nameError() const { return m_errors.value("name").toString(); }
    QString urlError() const { return m_errors.value("url").toString(); }
    QString intervalError() const { return m_errors.value("interval").toString(); }
    bool hasFileInfo() const { return m_fileInfo.has_value(); }
    QString fileInfoText() const;

    Q_INVOKABLE void save();
    Q_INVOKABLE void editFile();
    Q_INVOKABLE void uploadFile();

signals:
    void fieldsChanged();

private:
    void start() override;
    ProfileEdits edits() const;
    Task<> readFileInfo();
    Task<> saveAndClose();
    Task<bool> store(QByteArray content, ProfileEdits edits);
    Task<> openFileEditor();
    Task<> pickUpload();
    Task<bool> mayLeave();
    void takeContent(QByteArray bytes);

    Profile m_opened;
    QString m_name;
    QString m_url;
    bool m_autoUpdate = true;
    QString m_interval;
    QVariantMap m_errors;
    std::optional<FileInfo> m_fileInfo;
    std::optional<QString> m_cachedText;
    std::optional<QByteArray> m_pending;
    bool m_isSaving = false;
};

} // namespace veltora
