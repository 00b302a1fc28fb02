/*
 * Runs the generator script itself to see which message catalogs it accepts and what it says of
 * those it refuses. The helper writes four catalogs that pass together into a temporary folder,
 * with one swapped for the catalog under test, and turns the outcome of the run into a string.
 */
#include "support/testing.h"

#include <QProcess>

namespace veltora::test {
namespace {

/// What the generator says against sound catalogs in which one is replaced; empty when it accepts them.
QString complaintAbout(const QString& locale, const QByteArray& catalog) {
    const QByteArray withoutPlurals = R"({"age": "{0}", "tip": "{0}"})";
    QMap<QString, QByteArray> catalogs{
        {"en", R"({"age": {"one": "1", "other": "{0}"}, "tip": "{0}"})"},
        {"ja", withoutPlurals},
        {"ru", R"({"age": {"one": "{0}", "few": "{0}", "many": "{0}", "other": "{0}"}, "tip": "{0}"})"},
        {"zh_CN", withoutPlurals}};
    catalogs[locale] = catalog;

    const QTemporaryDir folder;
    for (const auto& [name, bytes] : catalogs.asKeyValueRange()) {
        QFile file(folder.filePath(name + ".json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QProcess generator;
    generator.start(VELTORA_SOURCE_DIR "/app/l10n/generate_messages.py", {folder.path(), folder.path(), "sample"});
    EXPECT_TRUE(generator.waitForFinished());
    // The exit code alone decides, so anything written to the error output of a successful run is
    // ignored.
    return generator.exitCode() == 0 ? QString() : QString(generator.readAllStandardError());
}

TEST(MessageGenerator, RefusesACatalogThatDiffersFromTheEnglishOne) {
    // Neither the order of the keys nor the text around a placeholder has to match the English
    // catalog.
    EXPECT_EQ(complaintAbout("ja", R"({"tip": "「{0}」", "age": "{0}日"})"), "");

    // The Russian "one" may not drop its placeholder as the English one does, because that form
    // also covers 21 and 101.
    const std::tuple<QString, QByteArray, QString> cases[] = {
        {"ja", R"({"age": "{0}"})", "tip is missing"},
        {"ja", R"({"age": "{0}", "tip": "{0}", "top": "x"})", "top is not in the English catalog"},
        {"ja", R"({"age": "{0}", "tip": "{0}", "tip": "{0}"})", "tip appears twice"},
        {"zh_CN", R"({"age": "{0}", "tip": "{1}"})", "tip must have the placeholders"},
        {"zh_CN", R"({"age": "{0}", "tip": "{0} {"})", "tip must have the placeholders"},
        {"ru", R"({"age": {"one": "{0}", "other": "{0}"}, "tip": "{0}"})", "age must have the forms"},
        {"ru", R"({"age": {"one": "1", "few": "{0}", "many": "{0}", "other": "{0}"}, "tip": "{0}"})",
         "age must have the placeholders"},
        {"en", R"({"tip": "{1}"})", "tip may only use"},
    };
    for (const auto& [locale, catalog, complaint] : cases) {
        EXPECT_THAT(complaintAbout(locale, catalog), HasText(locale + ".json: " + complaint));
    }
}

} // namespace
} // namespace veltora::test
