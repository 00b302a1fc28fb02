#include "ui_kit/theme/text_theme.h"

#include <QGuiApplication>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace veltora::test {
namespace {

/// The families that draw the text, sorted.
QStringList familiesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
    }
    families.sort();
    families.removeDuplicates();
    return families;
}

TEST(TextTheme, EachTextComesFromTheSmallestFontThatHasIt) {
    const struct {
        QString text;
        QString locale;
        QStringList families;
    } cases[] = {
        {"Connected", "en", {"Roboto"}},
        // The traffic line: the arrows must not bring in a CJK font of tens of megabytes.
        {"↑ 1.5KB/s", "en", {"DejaVu Sans", "Roboto"}},
        {"🇯🇵", "en", {"Noto Color Emoji"}},
        {"東京", "en", {"Noto Sans CJK SC"}},
    };
    for (const auto& [text, locale, families] : cases) {
        EXPECT_EQ(familiesDrawing(text, textThemeFor(1, locale).bodyMedium), families) << text.toStdString();
    }
}

} // namespace
} // namespace veltora::test
