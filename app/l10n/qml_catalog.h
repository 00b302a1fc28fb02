// What the generated QML singletons have in common: every binding that uses one follows the language.
#pragma once

#include "base/subscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace veltora {

class QmlCatalog : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// "en", "ja", "ru" or "zh_CN".
    Q_PROPERTY(QString messageLocale READ messageLocaleText NOTIFY messageLocaleChanged FINAL)

public:
    QmlCatalog();

    static QString messageLocaleText();

signals:
    void messageLocaleChanged();

protected:
    /// Makes the binding that is being evaluated depend on the language, which calling a function alone would not.
    void trackLocale();

private:
    virtual void retranslate() = 0;

    Subscription m_localeChanges;
};

} // namespace veltora
