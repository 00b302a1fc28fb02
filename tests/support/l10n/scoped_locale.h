// Switches the language for one test.
#pragma once

#include "l10n/message_locale.h"

namespace veltora::test {

class ScopedLocale {
public:
    explicit ScopedLocale(const QString& name) { loadMessages(parseLocale(name).value()); }
    ~ScopedLocale() { loadMessages(m_previous); }
    Q_DISABLE_COPY_MOVE(ScopedLocale)

private:
    Locale m_previous = messageLocale();
};

} // namespace veltora::test
