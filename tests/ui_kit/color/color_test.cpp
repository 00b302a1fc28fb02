// The tables beside this file hold reference values of the published HCT model at standard contrast.
#include "support/testing.h"
#include "ui_kit/theme/color/color_scheme.h"
#include "ui_kit/theme/color/contrast.h"
#include "ui_kit/theme/color/tonal_palettes.h"

#include <QFile>

namespace veltora::test {
namespace {

using Row = QHash<QString, QString>;

// Reads a comma-separated table whose first line names the columns, and returns one map from
// column name to cell for each later line. A line with too few cells gets empty strings for the
// rest. Cells can't be quoted, so a comma inside one would shift those after it.
QList<Row> rowsOf(const QString& name) {
    QFile file(VELTORA_SOURCE_DIR "/tests/ui_kit/color/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList columns = QString(file.readLine().trimmed()).split(',');
    QList<Row> rows;
    while (!file.atEnd()) {
        const QStringList cells = QString(file.readLine().trimmed()).split(',');
        Row& row = rows.emplaceBack();
        for (qsizetype column = 0; column < columns.size(); ++column) {
            row[columns[column]] = cells.value(column);
        }
    }
    // Callers loop over the rows, so an empty table would let them pass without comparing
    // anything.
    EXPECT_FALSE(rows.isEmpty());
    return rows;
}

QRgb rgbOf(const QString& hex) {
    return QColor('#' + hex).rgb();
}

// Gives the largest difference on red, green or blue: (10, 20, 30) and (11, 20, 28) are 2 apart.
// Alpha is left out.
int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

/// A grid over the RGB cube, with its corners and greys.
QList<QRgb> colorsEvery(int step) {
    // The step must divide 255 for white and the other corners to be reached. 15 gives 18 values a
    // channel and 5832 colours, 85 gives 4 values and 64 colours.
    QList<QRgb> colors;
    for (int red = 0; red < 256; red += step) {
        for (int green = 0; green < 256; green += step) {
            for (int blue = 0; blue < 256; blue += step) {
                colors << qRgb(red, green, blue);
            }
        }
    }
    return colors;
}

TEST(Hct, AgreesWithTheReferenceInBothDirections) {
    for (const Row& row : rowsOf("hct.csv")) {
        SCOPED_TRACE(qPrintable(row["rgb"]));
        // The hue, chroma and tone columns are what is asked for. The "actual" columns are what
        // the resulting 8-bit colour measures, which differs through rounding and where no such
        // colour exists in sRGB.
        const Hct solved(row["hue"].toDouble(), row["chroma"].toDouble(), row["tone"].toDouble());
        EXPECT_EQ(solved.rgb(), rgbOf(row["rgb"]));
        const Hct measured(rgbOf(row["rgb"]));
        EXPECT_NEAR(measured.hue(), row["actualHue"].toDouble(), 0.001);
        EXPECT_NEAR(measured.chroma(), row["actualChroma"].toDouble(), 0.001);
        EXPECT_NEAR(measured.tone(), row["actualTone"].toDouble(), 0.001);
    }
}

TEST(Hct, EveryColourIsFoundAgainFromItsOwnValues) {
    for (const QRgb rgb : colorsEvery(15)) {
        const Hct color(rgb);
        // Taking 360 off the hue makes it negative or zero, so this also checks that hues wrap
        // around. ASSERT stops at the first miss instead of reporting thousands.
        ASSERT_EQ(Hct(color.hue() - 360, color.chroma(), color.tone()).rgb(), rgb) << std::hex << rgb;
    }
}

TEST(ColorScheme, AgreesWithTheReferenceInEveryRole) {
    for (const Row& row : rowsOf("color-schemes.csv")) {
        SCOPED_TRACE(qPrintable(row["seed"] + ' ' + row["variant"] + ' ' + row["brightness"]));
        const ColorScheme scheme = schemeFromSeed(rgbOf(row["seed"]), fromWireForm<SchemeVariant>(row["variant"]),
                                                  fromWireForm<Brightness>(row["brightness"]));
        using Roles = boost::describe::describe_members<ColorScheme, boost::describe::mod_public>;
        // Walks the described public members, so each must have a column of the same name in the
        // table. One step of difference a channel is allowed.
        boost::mp11::mp_for_each<Roles>([&](auto role) {
            EXPECT_LE(channelDistance((scheme.*role.pointer).rgb(), rgbOf(row[role.name])), 1) << role.name;
        });
    }
}

TEST(ColorScheme, TextIsLegibleAndContainersStandApartForAnySeed) {
    const auto toneOf = [](const QColor& color) { return Hct(color.rgb()).tone(); };
    const auto check = [&](const QColor& accent, const QColor& onAccent, const QColor& container,
                           const QColor& onContainer) {
        // Tones are measured from colours already rounded to 8 bits, which moves them a little.
        // 4.45 lies just under the 4.5 to 1 that WCAG asks of normal text.
        EXPECT_GE(color::contrastOfTones(toneOf(accent), toneOf(onAccent)), 4.45);
        EXPECT_GE(color::contrastOfTones(toneOf(container), toneOf(onContainer)), 4.45);
        EXPECT_GE(std::abs(toneOf(accent) - toneOf(container)), 9.5);
    };
    for (const QRgb seed : colorsEvery(85)) {
        for (const SchemeVariant variant : valuesOf<SchemeVariant>()) {
            for (const Brightness brightness : valuesOf<Brightness>()) {
                SCOPED_TRACE(qPrintable(QColor(seed).name() + ' ' + nameOf(variant) + ' ' + nameOf(brightness)));
                const ColorScheme s = schemeFromSeed(seed, variant, brightness);
                check(s.primary, s.onPrimary, s.primaryContainer, s.onPrimaryContainer);
                check(s.secondary, s.onSecondary, s.secondaryContainer, s.onSecondaryContainer);
                check(s.tertiary, s.onTertiary, s.tertiaryContainer, s.onTertiaryContainer);
            }
        }
    }
}

TEST(ColorScheme, OnlyDarkYellowGreensAreLightened) {
    EXPECT_NEAR(color::fixIfDisliked(Hct(100, 30, 40)).tone(), 70, 0.4);
    // Each of these leaves the lightened case in one value: hue to either side, chroma down to 10,
    // or tone up to 67.
    for (const Hct& liked : {Hct(80, 30, 40), Hct(120, 30, 40), Hct(100, 10, 40), Hct(100, 30, 67)}) {
        EXPECT_EQ(color::fixIfDisliked(liked), liked);
    }
}

} // namespace
} // namespace veltora::test
