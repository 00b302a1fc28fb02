/*
 * Requires a distinct text in four languages for each failure the client can name, by walking the
 * enum, so a newly added value is covered without a change here.
 */
#include "l10n/network_error_text.h"
#include "support/l10n/scoped_locale.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

TEST(NetworkErrorText, EachFailureThatTheClientFindsHasWordsOfItsOwnInEveryLanguage) {
    QStringList english;
    for (const char* name : {"en", "ja", "ru", "zh_CN"}) {
        const ScopedLocale locale(name);
        QStringList told;
        for (const HttpFailure failure : valuesOf<HttpFailure>()) {
            if (failure == HttpFailure::none) {
                continue;
            }
            SCOPED_TRACE(std::string(name) + ' ' + nameOf(failure).toStdString());
            const auto text = toldFailureOf(HttpError(HttpErrorKind::unknown, "", true, failure));
            EXPECT_FALSE(text.value_or("").isEmpty());
            EXPECT_FALSE(told.contains(text.value_or(""))) << "said of another failure too";
            if (!english.isEmpty()) {
                // The size of the list is the index of the current failure, since its text is
                // appended only afterwards. English has to be the first language, as the others
                // are compared with it.
                EXPECT_NE(text, english.value(told.size())) << "left in English";
            }
            told << text.value_or("");
        }
        if (english.isEmpty()) {
            english = told;
        }
    }
    // Without a specific failure there is nothing to tell.
    EXPECT_EQ(toldFailureOf(HttpError(HttpErrorKind::connectionError, "", true)), std::nullopt);
}

} // namespace
} // namespace veltora::test
