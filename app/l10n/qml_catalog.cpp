#include "l10n/qml_catalog.h"

#include "l10n/message_locale.h"

#include <QJSEngine>

namespace veltora {

QmlCatalog::QmlCatalog()
    : m_localeChanges(onMessageLocaleChanged([this] {
          emit messageLocaleChanged();
          retranslate();
      })) {}

QString QmlCatalog::messageLocaleText() {
    return localeText(messageLocale());
}

void QmlCatalog::trackLocale() {
    // The engine records each property that is read through it while a binding runs.
    if (QJSEngine* engine = qjsEngine(this)) {
        engine->toScriptValue<QObject*>(this).property(QStringLiteral("messageLocale"));
    }
}

} // namespace veltora
