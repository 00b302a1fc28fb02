// The knowledge base: every article of the panel, filtered by a search text, each fetched by id when its row opens
// without a body.
#pragma once

#include "panel/data/panel_records.h"
#include "panel/frame/lazy_entry_detail.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct ArticleRow {
    Id key = 0;
    QString title;
    QString category;
    bool operator==(const ArticleRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(ArticleRow, (), (key, title, category))

/// Every article matches an empty query; else its title, category and body hold the query, in any case.
bool matchesKnowledgeQuery(const KnowledgeArticle& article, const QString& query);

class KnowledgeModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::PanelViewState* state READ state CONSTANT)
    Q_PROPERTY(veltora::KeyedListModel* articles READ articles CONSTANT)
    /// Trimmed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)

public:
    PanelViewState* state() { return &m_state; }
    KeyedListModel* articles() { return &m_articles; }
    QString query() const { return m_query; }
    void setQuery(const QString& text);

    /// Lives as long as the page.
    Q_INVOKABLE veltora::LazyEntryDetail* detailOf(const QString& id);

private:
    void start() override;
    void update();
    QList<KnowledgeArticle> listed() const;

    PanelViewState m_state;
    KeyedList<ArticleRow> m_articles;
    QString m_query;
    QHash<qint64, LazyEntryDetail*> m_details;
};

} // namespace veltora
