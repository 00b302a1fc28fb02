#include "panel/knowledge/knowledge_model.h"

#include "panel/data/panel_providers.h"

namespace veltora {

bool matchesKnowledgeQuery(const KnowledgeArticle& article, const QString& query) {
    return query.isEmpty() ||
           (article.title + ' ' + article.category + ' ' + article.body).contains(query, Qt::CaseInsensitive);
}

void KnowledgeModel::setQuery(const QString& text) {
    if (const QString query = text.trimmed(); query != m_query) {
        m_query = query;
        update();
    }
}

LazyEntryDetail* KnowledgeModel::detailOf(const QString& id) {
    const qint64 number = id.toLongLong();
    if (LazyEntryDetail* detail = m_details.value(number)) {
        return detail;
    }
    const QList<KnowledgeArticle> articles = listed();
    const auto article = std::ranges::find(articles, number, &KnowledgeArticle::id);
    auto* detail = new LazyEntryDetail(article != articles.end() ? article->body : QString(),
                                       followDetail<KnowledgeArticle>(
                                           container(), knowledgeArticleProvider(number),
                                           [this, number] { knowledgeArticleProvider.invalidate(container(), number); },
                                           [](const KnowledgeArticle& fetched) { return fetched.body; }),
                                       this);
    m_details.insert(number, detail);
    return detail;
}

void KnowledgeModel::start() {
    // A panel without articles shows the search above the empty view as well, as one whose query finds none.
    m_state.follow(container(), knowledgeArticlesProvider(),
                   [this] { knowledgeArticlesProvider.invalidate(container()); });
    listen(knowledgeArticlesProvider(), [this] { update(); });
    update();
}

void KnowledgeModel::update() {
    QList<ArticleRow> rows;
    for (const KnowledgeArticle& article : listed()) {
        if (matchesKnowledgeQuery(article, m_query)) {
            rows << ArticleRow{.key = article.id, .title = article.title, .category = article.category};
        }
    }
    m_articles.setRows(rows);
    emit changed();
}

QList<KnowledgeArticle> KnowledgeModel::listed() const {
    return container().read(knowledgeArticlesProvider()).data.value_or(QList<KnowledgeArticle>());
}

} // namespace veltora
