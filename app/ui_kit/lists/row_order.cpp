#include "ui_kit/lists/row_order.h"

namespace veltora {

void RowOrder::setView(QQuickItem* view) {
    if (m_view == view) {
        return;
    }
    if (m_content != nullptr) {
        disconnect(m_content, nullptr, this, nullptr);
    }
    m_view = view;
    m_content = view != nullptr ? view->property("contentItem").value<QQuickItem*>() : nullptr;
    if (m_content != nullptr) {
        connect(m_content, &QQuickItem::childrenChanged, this, &RowOrder::followRows);
        followRows();
    }
    emit viewChanged();
}

void RowOrder::followRows() {
    for (QQuickItem* row : m_content->childItems()) {
        connect(row, &QQuickItem::xChanged, this, &RowOrder::restackLater, Qt::UniqueConnection);
        connect(row, &QQuickItem::yChanged, this, &RowOrder::restackLater, Qt::UniqueConnection);
    }
    restackLater();
}

void RowOrder::restackLater() {
    if (!std::exchange(m_isPending, true)) {
        QMetaObject::invokeMethod(this, &RowOrder::restack, Qt::QueuedConnection);
    }
}

void RowOrder::restack() {
    m_isPending = false;
    if (m_content == nullptr) {
        return;
    }
    const QList<QQuickItem*> rows = m_content->childItems();
    QList<QQuickItem*> drawn = rows;
    std::ranges::sort(drawn, {}, [](const QQuickItem* row) { return std::pair(row->y(), row->x()); });
    if (drawn == rows) {
        return;
    }
    for (qsizetype index = 1; index < drawn.size(); ++index) {
        drawn[index]->stackAfter(drawn[index - 1]);
    }
}

} // namespace veltora
