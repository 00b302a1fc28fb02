// The model of a page that lists what keeps arriving, through the page's filter: keywords that must all hold and a
// search text, with whether the list follows its newest row and whether the page is in view at all.
#pragma once

#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class FilteredListModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(veltora::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QList<QString> keywords READ keywords WRITE setKeywords NOTIFY changed)
    Q_PROPERTY(bool autoScrollToEnd READ autoScrollToEnd WRITE setAutoScrollToEnd NOTIFY changed)
    /// Whether the page is in view. A page out of view does no work for its list.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY changed)

public:
    virtual KeyedListModel* rows() = 0;
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    QStringList keywords() const { return m_keywords; }
    void setKeywords(const QStringList& keywords);
    bool autoScrollToEnd() const { return m_autoScrollToEnd; }
    void setAutoScrollToEnd(bool follows);
    bool shown() const { return m_shown; }
    void setShown(bool shown);

protected:
    /// Filters the items again: the query or the keywords have changed.
    virtual void updateRows() = 0;
    virtual void onShownChanged() {}

private:
    QString m_query;
    QStringList m_keywords;
    bool m_autoScrollToEnd = true;
    bool m_shown = false;
};

} // namespace veltora
