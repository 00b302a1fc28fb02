#include "ui_kit/lists/filtered_list_model.h"

namespace veltora {

void FilteredListModel::setQuery(const QString& query) {
    if (std::exchange(m_query, query) != query) {
        updateRows();
    }
}

void FilteredListModel::setKeywords(const QStringList& keywords) {
    if (std::exchange(m_keywords, keywords) != keywords) {
        updateRows();
    }
}

void FilteredListModel::setAutoScrollToEnd(bool follows) {
    if (std::exchange(m_autoScrollToEnd, follows) != follows) {
        emit changed();
    }
}

void FilteredListModel::setShown(bool shown) {
    if (std::exchange(m_shown, shown) != shown) {
        onShownChanged();
        emit changed();
    }
}

} // namespace veltora
