// The model of a rich-content view: a notice or an article as blocks, parsed off the UI thread when it is long,
// and the rules for what its links and pictures may reach.
#pragma once

#include "panel/content/content_blocks.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class RichContentModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER m_source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Kind kind MEMBER m_kind WRITE setKind NOTIFY sourceChanged)
    Q_PROPERTY(veltora::KeyedListModel* blocks READ blocks CONSTANT)
    /// Whether there is nothing to show once the text is converted.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)

public:
    /// A notice keeps the pictures and links of its HTML and may embed pictures; an article's HTML is plain text,
    /// and it shows only web pictures.
    enum Kind { Notice, Article };
    Q_ENUM(Kind)

    KeyedListModel* blocks() { return &m_blocks; }
    bool isEmpty() const { return m_isEmpty; }
    void setSource(const QString& source);
    void setKind(Kind kind);

    /// `index` is the place of the link in the text.
    Q_INVOKABLE void openLink(int index);

signals:
    void sourceChanged();

private:
    void start() override;
    void render();
    Task<> renderInBackground(int generation, QString source, Kind kind, QString baseUrl);
    void show(RenderedContent content);
    QString baseUrl() const;

    QString m_source;
    Kind m_kind = Notice;
    bool m_isStarted = false;
    bool m_isEmpty = true;
    int m_generation = 0;
    QStringList m_links;
    KeyedList<ContentBlock> m_blocks;
};

/// The blocks of a notice or an article, with its links and pictures held to their rules. Blocking.
RenderedContent renderRichContent(const QString& source, RichContentModel::Kind kind, const QString& baseUrl);

/// Of a notice's start, what a preview takes: it shows a few lines.
inline constexpr qsizetype previewSourceLimit = 2000;

/// A notice as its own view reads it, without markup or pictures: the text of a preview. Blocking, but bounded.
QString noticePreviewText(const QString& content);

} // namespace veltora
