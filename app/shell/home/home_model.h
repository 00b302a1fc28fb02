// The top-level pages: which there are, and which is shown.
#pragma once

#include "state/navigation.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// A page is named by its label's name, such as "dashboard".
class HomeModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// Those that there is a view for. Set once.
    Q_PROPERTY(QStringList knownPages MEMBER m_knownPages)
    Q_PROPERTY(QStringList pages MEMBER m_pages NOTIFY pagesChanged)
    /// By page: its `icon`, its `title` and whether to `keep` its state.
    Q_PROPERTY(QVariantMap items READ items NOTIFY changed)
    /// May be none of `pages`.
    Q_PROPERTY(QString currentPage READ currentPage NOTIFY changed)
    /// The last of `pages` that was current.
    Q_PROPERTY(int shownIndex MEMBER m_shownIndex NOTIFY changed)

public:
    QVariantMap items() const;
    QString currentPage() const;

    Q_INVOKABLE void setCurrentPageLabel(const QString& page);
    Q_INVOKABLE void setSideWidth(double width);

signals:
    void pagesChanged();
    void switchToPage(int index, bool isAnimated);
    /// In developer mode, for a page that no bar or rail offers.
    void extraPageRequested(const QString& page);

private:
    void start() override;
    void updatePages();
    void follow(PageLabel label, bool ignoreAnimation);

    QStringList m_knownPages;
    QStringList m_pages;
    int m_shownIndex = 0;
};

} // namespace veltora
